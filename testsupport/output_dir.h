#pragma once
// Where tests leave pictures for people to look at (BRANTISOL_TEST_OUTPUT, set by CTest
// to the build folder's test-output; the current folder otherwise).

#include <QString>

namespace testsupport {

// The folder, created when missing, followed by the file name.
QString outputPath(const QString& fileName);

}  // namespace testsupport
