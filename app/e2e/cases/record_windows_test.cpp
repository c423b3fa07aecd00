// Every record window as a user works it with the mouse: a quick click (press and release
// read together) and a slow click on a row load that row into the boxes, and Edit, Update
// write the chosen row and no other.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

struct RecordWindow {
    const char* menu;    // the explorer bar's item that opens it
    const char* window;  // its name
    const char* table;
    const char* key;    // the key field, shown in the grid's first column
    int keyBox;         // the txtObject showing the key
    const char* field;  // a field the case edits
    int fieldBox;       // the txtObject showing that field
};

void PrintTo(const RecordWindow& w, std::ostream* os) {
    *os << w.window;
}

const RecordWindow kRecordWindows[] = {
    {"Locations", "frmLocation", "tblLocation", "Location_Id", 0, "Location", 1},
    {"Department", "frmDepartment", "tblDepartment", "Department_Id", 0, "Department", 1},
    {"Equipment Category", "frmCategory", "tblCategory", "Category_Id", 0, "Category", 1},
    {"Services", "frmServices", "tblServices", "Service_Id", 0, "Managed_By", 3},
    {"Facilities / Equipments", "frmEquipment", "tblFacility", "Facility_Id", 0,
     "Facility_Description", 1},
    // Last: their records are more than their boxes (see RecordUpdates).
    {"Staff", "frmStaff", "tblStaff", "Staff_Id", 11, "Last_Name", 1},
    {"Frequency Type", "frmFrequencyType", "tblFrequency", "Frequency_Id", 0, "Frequency_Name", 1},
};

struct RecordGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

class RecordWindows : public GroupFixture<RecordGroup, ::testing::TestWithParam<RecordWindow>> {
  protected:
    QString window() const { return QLatin1String(GetParam().window); }

    QJsonObject open() {
        s().openFromExplorer(QLatin1String(GetParam().menu), window());
        QJsonObject g;
        s().waitUntil([&] { return (g = s().grid(window()))["rows"].toInt() >= 3; },
                      QStringLiteral("the grid's rows"));
        return g;
    }

    void close() {
        s().clickWidget(window(), QStringLiteral("vbExit"));
        s().waitForWindowGone(window());
    }

    QString boxText(int index) {
        return s().widget(window(), QStringLiteral("txtObject"), index)["text"].toString();
    }

    // The shown row's place and its key.
    struct ShownRow {
        QPoint at;
        QString key;
    };
    ShownRow shownRow(int row) {
        const QJsonObject g = s().grid(window());
        for (const QJsonValue& r : g["shown"].toArray())
            if (r["row"].toInt() == row)
                return {QPoint(g["x"].toInt() + 40, (r["top"].toInt() + r["bottom"].toInt()) / 2),
                        r["cells"].toArray().first().toString()};
        throw StepFailure("row " + std::to_string(row) + " is not shown");
    }

    QString fieldOf(const QString& key) {
        const RecordWindow& w = GetParam();
        return s().database()->value(
            QStringLiteral("select %1 from %2 where %3 = '%4'")
                .arg(QLatin1String(w.field), QLatin1String(w.table), QLatin1String(w.key), key));
    }

    // Clicks a row and checks that its record is the one loaded. A slow click holds the
    // button until the grid has moved to the row, as a hand does; a quick click sends press
    // and release together.
    void clickRow(int row, bool quick) {
        const ShownRow r = shownRow(row);
        if (quick)
            s().click(r.at, true);
        else
            s().pressUntil(
                r.at, [&] { return s().grid(window())["row"].toInt() == row; },
                QStringLiteral("the grid to row %1").arg(row));
        const int keyBox = GetParam().keyBox;
        if (!s().poll([&] { return boxText(keyBox) == r.key; })) {
            s().shot(QStringLiteral("row-%1-wrong").arg(row));
            FAIL() << "a " << (quick ? "quick" : "slow") << " click on row " << row
                   << " loaded the key " << boxText(keyBox).toStdString() << " instead of "
                   << r.key.toStdString();
        }
        EXPECT_EQ(boxText(GetParam().fieldBox), fieldOf(r.key)) << "row " << row;
        EXPECT_EQ(s().grid(window())["row"].toInt(), row);
        s().shot(QStringLiteral("row-%1-%2").arg(row).arg(quick ? "quick" : "slow"));
    }

    QList<QStringList> tableRows() {
        const RecordWindow& w = GetParam();
        return s().database()->rows(QStringLiteral("select * from %1 order by %2")
                                        .arg(QLatin1String(w.table), QLatin1String(w.key)));
    }
};

TEST_P(RecordWindows, SlowClicksOnRowsLoadThoseRows) {
    open();
    for (int row : {0, 2, 1, 0}) {
        clickRow(row, false);
        if (HasFatalFailure()) return;
    }
    close();
}

TEST_P(RecordWindows, QuickClicksOnRowsLoadThoseRows) {
    open();
    clickRow(0, false);
    for (int row : {2, 1, 0}) {
        clickRow(row, true);
        if (HasFatalFailure()) return;
    }
    close();
}

// The windows whose record is their boxes alone: not staff (a password and privileges given on
// its second page) nor frequency types (the rules given on its tab pages).
class RecordUpdates : public RecordWindows {};

TEST_P(RecordUpdates, EditUpdateChangesTheChosenRowOnly) {
    open();
    clickRow(0, false);
    clickRow(1, true);
    if (HasFatalFailure()) return;
    const QString key = shownRow(1).key;
    const QList<QStringList> before = tableRows();

    s().clickWidget(window(), QStringLiteral("vbEdit"));
    s().waitUntil(
        [&] {
            return s().widget(window(), QStringLiteral("vbEdit"))["text"].toString() ==
                   QLatin1String("Update");
        },
        QStringLiteral("Edit to become Update"));
    const QString edited = QStringLiteral("Edited %1").arg(key.left(2));
    s().replaceText(window(), QStringLiteral("txtObject"), edited, GetParam().fieldBox);
    s().shot(QStringLiteral("edited"));
    s().clickWidget(window(), QStringLiteral("vbEdit"));
    EXPECT_EQ(s().waitForBox()["text"].toString(),
              QStringLiteral("Database Was Successfully Updated!"));
    s().answerBox(QStringLiteral("OK"));

    const QList<QStringList> after = tableRows();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        if (before[i].first() != key) {
            EXPECT_EQ(after[i], before[i]) << "a row the user did not choose changed";
            continue;
        }
        EXPECT_EQ(fieldOf(key), edited);
        int changed = 0;
        for (int f = 0; f < before[i].size(); ++f)
            if (after[i][f] != before[i][f]) ++changed;
        EXPECT_EQ(changed, 1) << "fields of the chosen row other than the edited one changed: "
                              << before[i].join(u'|').toStdString() << " -> "
                              << after[i].join(u'|').toStdString();
    }
    close();
}

INSTANTIATE_TEST_SUITE_P(Registers, RecordWindows, ::testing::ValuesIn(kRecordWindows),
                         [](const auto& test) { return std::string(test.param.window); });
INSTANTIATE_TEST_SUITE_P(Registers, RecordUpdates,
                         ::testing::ValuesIn(kRecordWindows, kRecordWindows + 5),
                         [](const auto& test) { return std::string(test.param.window); });

}  // namespace
}  // namespace e2e
