// The Inspect Facilities list, whose font is large: a long facility description wraps inside
// the list, in a row as tall as its lines, and every column lies within the list's width.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

// 50 characters, the longest description the facility table holds.
const QString kLongDescription =
    QStringLiteral("Main Switchboard Room Ventilation Fan Motor Unit W");

struct InspectListGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        db.exec(QStringLiteral("update tblFacility set Facility_Description = '%1'"
                               " where Facility_Description = 'Goods Lift'")
                    .arg(kLongDescription));
    }
    static void prepare(Session& s) { s.logIn(); }
};

class InspectList : public GroupFixture<InspectListGroup> {};

TEST_F(InspectList, ALongDescriptionWrapsInsideTheList) {
    s().openFromExplorer(QStringLiteral("Inspect Facilities"), kInspect);
    QJsonObject g;
    s().waitUntil([&] { return (g = s().grid(kInspect))["shown"].toArray().size() == 3; },
                  QStringLiteral("the three facilities listed"));
    s().shot(QStringLiteral("list"));
    const QRect list = rectOf(g);
    const QJsonArray columns = g["columns"].toArray();
    for (int c = 0; c < columns.size(); ++c)
        EXPECT_LE(columns[c]["right"].toInt(), list.right())
            << "column " << c << " ends past the list's right edge";
    // Taller than the rows of short descriptions: its text takes more lines.
    int longRow = 0, others = 0;
    for (const QJsonValue& row : g["shown"].toArray()) {
        const int height = row["bottom"].toInt() - row["top"].toInt() + 1;
        if (row["cells"].toArray().contains(kLongDescription))
            longRow = height;
        else
            others = std::max(others, height);
    }
    EXPECT_GT(longRow, others) << "the long description does not wrap";
    s().clickWidget(kInspect, QStringLiteral("vbExitx"));
    s().waitForWindowGone(kInspect);
}

}  // namespace
}  // namespace e2e
