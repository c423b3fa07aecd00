// Inspect Facilities draws its list in a large font. A long facility description wraps inside
// its cell, in a row as tall as its lines, and every column lies within the list's width; names
// without blanks (an equipment code, a Japanese name) wrap and fit the same way.

#include <gtest/gtest.h>

#include <QHash>
#include <QJsonDocument>
#include <string>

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

// Every column of the described list ends inside it.
void expectColumnsInside(const QJsonObject& list) {
    const int right = rectOf(list).right();
    const QJsonArray columns = list["columns"].toArray();
    for (int c = 0; c < columns.size(); ++c)
        EXPECT_LE(columns[c]["right"].toInt(), right)
            << "column " << c << " ends past the list's right edge";
}

class InspectList : public GroupFixture<InspectListGroup> {};

TEST_F(InspectList, ALongDescriptionWrapsInsideTheList) {
    s().openFromExplorer(QStringLiteral("Inspect Facilities"), kInspect);
    QJsonObject g;
    s().waitUntil([&] { return (g = s().grid(kInspect))["shown"].toArray().size() == 3; },
                  QStringLiteral("the three facilities listed"));
    s().shot(QStringLiteral("list"));
    expectColumnsInside(g);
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

// Names a reader breaks without blanks: after "-" and "/", between Japanese characters.
const QString kCode = QStringLiteral("HVAC-AHU-01/ROOF-NORTH-SUPPLY-FAN-MOTOR-ASSEMBLY-X");
const QString kJapanese = QStringLiteral("非常用ディーゼル発電機２号機 手術棟地下");

struct InspectNamesGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        db.exec(QStringLiteral("update tblFacility set Facility_Description = '%1'"
                               " where Facility_Description = 'Water Pump'")
                    .arg(kCode));
        db.exec(QStringLiteral("update tblFacility set Facility_Description = '%1'"
                               " where Facility_Description = 'Goods Lift'")
                    .arg(kJapanese));
    }
    static void prepare(Session& s) { s.logIn(); }
};

class InspectNames : public GroupFixture<InspectNamesGroup> {};

// The columns' edges on the screen, as text.
std::string edges(const QJsonArray& columns) {
    return QJsonDocument(columns).toJson(QJsonDocument::Compact).toStdString();
}

// Each wraps in its cell, in a row taller than a plain name's, with every column inside the
// list and no sideways scroll bar; going along the code's row to its last column and down to
// the last row, the list never scrolls sideways.
TEST_F(InspectNames, ACodeAndAJapaneseNameWrapInsideTheList) {
    s().openFromExplorer(QStringLiteral("Inspect Facilities"), kInspect);
    QJsonObject g;
    s().waitUntil([&] { return (g = s().grid(kInspect))["rows"].toInt() == 3; },
                  QStringLiteral("the three facilities listed"));
    s().shot(QStringLiteral("list"));
    expectColumnsInside(g);
    EXPECT_FALSE(g["sidewaysBar"].toBool()) << "the list scrolls sideways";
    const QJsonArray columns = g["columns"].toArray();
    // The rows' heights by their names, as they show.
    QHash<QString, int> heights;
    const auto readHeights = [&] {
        for (const QJsonValue& row : g["shown"].toArray())
            heights[row["cells"][1].toString()] = row["bottom"].toInt() - row["top"].toInt() + 1;
    };
    readHeights();
    const QJsonObject codeRow = g["shown"][0].toObject();
    ASSERT_EQ(codeRow["cells"][1].toString(), kCode);

    s().pressUntil(
        QPoint((columns[1]["left"].toInt() + columns[1]["right"].toInt()) / 2,
               (codeRow["top"].toInt() + codeRow["bottom"].toInt()) / 2),
        [&] { return s().grid(kInspect)["col"].toInt() == 1; }, QStringLiteral("the code's cell"));
    const int last = int(columns.size()) - 1;
    for (int c = 1; c < last; ++c)
        s().input().key(QStringLiteral("Right"));
    s().waitUntil([&] { return (g = s().grid(kInspect))["col"].toInt() == last; },
                  QStringLiteral("the last column reached"));
    EXPECT_EQ(edges(g["columns"].toArray()), edges(columns)) << "the list scrolled sideways";
    s().input().key(QStringLiteral("Down"));
    s().input().key(QStringLiteral("Down"));
    s().waitUntil([&] { return (g = s().grid(kInspect))["row"].toInt() == 2; },
                  QStringLiteral("the last row reached"));
    readHeights();
    s().shot(QStringLiteral("last row"));
    EXPECT_EQ(edges(g["columns"].toArray()), edges(columns)) << "the list scrolled sideways";
    EXPECT_FALSE(g["sidewaysBar"].toBool()) << "the list scrolls sideways";
    ASSERT_EQ(heights.size(), 3) << "a row never showed";
    EXPECT_GT(heights[kCode], heights[QStringLiteral("Steam Boiler")]) << "the code does not wrap";
    EXPECT_GT(heights[kJapanese], heights[QStringLiteral("Steam Boiler")])
        << "the Japanese name does not wrap";
    s().clickWidget(kInspect, QStringLiteral("vbExitx"));
    s().waitForWindowGone(kInspect);
}

}  // namespace
}  // namespace e2e
