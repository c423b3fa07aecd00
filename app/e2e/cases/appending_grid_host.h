#pragma once
// The test-only host of the grid that keeps one empty row at the end of its list, started in
// place of the program, for the groups that work its grid by real input.

#include <QString>

#include "harness/group_fixture.h"

namespace e2e {

inline const QString kAppendingGridHostWindow = QStringLiteral("GridHost");

struct AppendingGridHost {
    static QString hostProgram() { return QStringLiteral(BRANTISOL_E2E_APPENDING_GRID_HOST); }
    static void prepare(Session& s) { s.waitForWindow(kAppendingGridHostWindow); }
};

}  // namespace e2e
