// What the user sees is what the program acts on: the record in the boxes is the row the list
// has current, however it became current, and Edit, Update and Delete act on it; a greyed
// button does nothing, whatever clicked it before.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

struct ShownGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedActivity(db);
        // Categories no facility uses, which can be deleted.
        db.exec(QStringLiteral("insert into tblCategory (Category) values ('Cranes'), ('Spare');"));
    }
    static void prepare(Session& s) { s.logIn(); }
};

class ShownRecord : public GroupFixture<ShownGroup> {
  protected:
    void open(const QString& menu, const QString& window) {
        s().openFromExplorer(menu, window);
        s().waitUntil([&] { return s().grid(window)["rows"].toInt() >= 3; },
                      QStringLiteral("the grid's rows"));
    }

    // Holds a press on the grid's row showing `key` in its first column until it is current.
    void chooseRow(const QString& window, const QString& key) {
        const QJsonObject g = s().grid(window);
        for (const QJsonValue& r : g["shown"].toArray()) {
            if (r["cells"].toArray().first().toString() != key) continue;
            const int row = r["row"].toInt();
            s().pressUntil(
                {g["x"].toInt() + 40, (r["top"].toInt() + r["bottom"].toInt()) / 2},
                [&] { return s().grid(window)["row"].toInt() == row; },
                QStringLiteral("the row of ") + key);
            return;
        }
        throw StepFailure("no row shows " + key.toStdString());
    }

    QString caption(const QString& window, const QString& button) {
        return s().widget(window, button)["text"].toString();
    }

    // Clicks a shown, greyed control. Nothing may follow: a box that shows is answered with
    // its first button, so that what it would have done reaches the database for the case to
    // see, and the case fails.
    void clickGreyed(const QString& window, const QString& name) {
        const QJsonObject w = s().widget(window, name);
        ASSERT_TRUE(w["visible"].toBool()) << name.toStdString() << " is not shown";
        ASSERT_FALSE(w["enabled"].toBool()) << name.toStdString() << " is not greyed";
        s().click(centreOf(w));
        s().settle();
        for (int i = 0; i < 3 && !s().boxes().isEmpty(); ++i) {
            const QJsonObject box = s().waitForBox();
            s().shot(QStringLiteral("greyed-%1-answered").arg(name));
            ADD_FAILURE() << "the greyed " << name.toStdString() << " showed \""
                          << box["text"].toString().toStdString() << '"';
            s().answerBox(box["buttons"].toArray().first()["text"].toString().remove(u'&'));
            s().settle();
        }
    }

    // Leaves New or Edit mode, then the window.
    void close(const QString& window) {
        if (caption(window, QStringLiteral("vbExit")) == QLatin1String("Cancel")) {
            s().clickWidget(window, QStringLiteral("vbExit"));
            s().waitUntil(
                [&] { return caption(window, QStringLiteral("vbExit")) == QLatin1String("Exit"); },
                QStringLiteral("Cancel to become Exit"));
        }
        s().clickWidget(window, QStringLiteral("vbExit"));
        s().waitForWindowGone(window);
    }

    QString boxText(const QString& window, int index) {
        return s().widget(window, QStringLiteral("txtObject"), index)["text"].toString();
    }

    // Waits until the boxes show the record of the list's current row, which is returned.
    QString waitForShownCurrentRow(const QString& window) {
        QString current;
        if (!s().poll([&] {
                current = s().grid(window)["current"].toString();
                return !current.isEmpty() && boxText(window, 0) == current;
            })) {
            s().shot(QStringLiteral("boxes-not-current"));
            ADD_FAILURE() << "the boxes show " << boxText(window, 0).toStdString()
                          << ", the list's current row " << current.toStdString();
        }
        return current;
    }

    QList<QStringList> rows(const char* table) {
        return s().database()->rows(QStringLiteral("select * from %1").arg(QLatin1String(table)));
    }
};

// A row reached with the keyboard from the row clicked first, then Edit, the End key, typing
// and Update: the record shown is the one written.
struct KeyedRow {
    const char* name;
    const char* menu;
    const char* window;
    const char* table;
    const char* keyField;
    const char* field;
    int fieldBox;
    const char* clicked;  // the key of the row clicked first
    std::vector<const char*> keys;
    bool control;         // the keys with Control held
    const char* reached;  // the key of the row the keys reach
};

void PrintTo(const KeyedRow& c, std::ostream* os) {
    *os << c.name;
}

const KeyedRow kKeyedRows[] = {
    // clang-format off
    {"LocationsDown", "Locations", "frmLocation", "tblLocation", "Location_Id", "Location", 1,
     "1", {"Down"}, false, "2"},
    {"CategoryControlHome", "Equipment Category", "frmCategory", "tblCategory", "Category_Id",
     "Category", 1, "3", {"Home"}, true, "1"},
    {"DepartmentUpUpDown", "Department", "frmDepartment", "tblDepartment", "Department_Id",
     "Department", 1, "3", {"Up", "Up", "Down"}, false, "2"},
    {"FacilitiesControlEnd", "Facilities / Equipments", "frmEquipment", "tblFacility",
     "Facility_Id", "Facility_Description", 1, "1", {"End"}, true, "3"},
    // clang-format on
};

class ChosenRow : public ShownRecord, public ::testing::WithParamInterface<KeyedRow> {};

TEST_P(ChosenRow, EditUpdateWritesTheRowReachedWithTheKeyboard) {
    const KeyedRow& c = GetParam();
    const QString window = QLatin1String(c.window);
    open(QLatin1String(c.menu), window);
    chooseRow(window, QLatin1String(c.clicked));
    for (const char* key : c.keys)
        s().input().key(QLatin1String(key), false, c.control);
    s().waitUntil([&] { return s().grid(window)["current"].toString() == c.reached; },
                  QStringLiteral("the keys to reach row ") + c.reached);
    const QString key = waitForShownCurrentRow(window);
    ASSERT_EQ(key, QLatin1String(c.reached));
    s().shot(QStringLiteral("moved"));
    const QList<QStringList> before = rows(c.table);
    const auto fieldOf = [&](const QString& k) {
        return s().database()->value(
            QStringLiteral("select %1 from %2 where %3 = %4")
                .arg(QLatin1String(c.field), QLatin1String(c.table), QLatin1String(c.keyField), k));
    };
    const QString edited = fieldOf(key) + QStringLiteral(" East");

    s().clickWidget(window, QStringLiteral("vbEdit"));
    s().waitUntil([&] { return caption(window, QStringLiteral("vbEdit")) == "Update"; },
                  QStringLiteral("Edit to become Update"));
    s().clickWidget(window, QStringLiteral("txtObject"), c.fieldBox);
    s().input().key(QStringLiteral("End"));
    s().input().type(QStringLiteral(" East"));
    s().clickWidget(window, QStringLiteral("vbEdit"));
    EXPECT_EQ(s().waitForBox()["text"].toString(),
              QStringLiteral("Database Was Successfully Updated!"));
    s().answerBox(QStringLiteral("OK"));
    s().waitUntil([&] { return caption(window, QStringLiteral("vbEdit")) == "Edit"; },
                  QStringLiteral("Update to become Edit"));

    EXPECT_EQ(fieldOf(key), edited);
    const QList<QStringList> after = rows(c.table);
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (int i = 0; i < before.size(); ++i)
        changed += before[i] != after[i];
    EXPECT_EQ(changed, 1) << "a row the user did not choose changed";
    close(window);
}

INSTANTIATE_TEST_SUITE_P(Shown, ChosenRow, ::testing::ValuesIn(kKeyedRows),
                         [](const auto& test) { return std::string(test.param.name); });

// Down from the row clicked, then Delete: the record shown is the one deleted.
TEST_F(ShownRecord, DeleteRemovesTheCategoryReachedWithTheKeyboard) {
    const QString window = QStringLiteral("frmCategory");
    open(QStringLiteral("Equipment Category"), window);
    chooseRow(window, QStringLiteral("4"));
    s().input().key(QStringLiteral("Down"));
    s().waitUntil([&] { return s().grid(window)["current"].toString() == "5"; },
                  QStringLiteral("Down to reach the last category"));
    EXPECT_EQ(waitForShownCurrentRow(window), QStringLiteral("5"));
    QList<QStringList> expected = rows("tblCategory");
    expected.removeIf([](const QStringList& row) { return row.first() == "5"; });
    s().clickWidget(window, QStringLiteral("vbDelete"));
    s().answerBox(QStringLiteral("OK"));
    EXPECT_EQ(s().waitForBox()["text"].toString(),
              QStringLiteral("Record Was Successfully Deleted!"));
    s().answerBox(QStringLiteral("OK"));
    EXPECT_EQ(rows("tblCategory"), expected);
    close(window);
}

// A greyed button of a record window, clicked after the steps that grey it.
struct GreyedCase {
    const char* name;
    const char* menu;
    const char* window;
    const char* table;
    const char* key;  // the row chosen first; none when empty
    std::vector<const char*> steps;
    const char* greyed;
};

void PrintTo(const GreyedCase& c, std::ostream* os) {
    *os << c.name;
}

const GreyedCase kGreyedCases[] = {
    {"FrequencyTypeDeleteWhileEditing",
     "Frequency Type",
     "frmFrequencyType",
     "tblFrequency",
     "2",
     {"vbEdit"},
     "vbDelete"},
    {"FrequencyTypeNewWhileEditing",
     "Frequency Type",
     "frmFrequencyType",
     "tblFrequency",
     "2",
     {"vbEdit"},
     "vbNew"},
    {"StaffDeleteAfterNewAndCancel",
     "Staff",
     "frmStaff",
     "tblStaff",
     "S2/01/24",
     {"vbNew", "vbExit"},
     "vbDelete"},
    {"LocationEditAfterNewAndCancel",
     "Locations",
     "frmLocation",
     "tblLocation",
     "2",
     {"vbNew", "vbExit"},
     "vbEdit"},
    {"LocationDeleteWithNoRowChosen",
     "Locations",
     "frmLocation",
     "tblLocation",
     "",
     {},
     "vbDelete"},
};

class GreyedControls : public ShownRecord, public ::testing::WithParamInterface<GreyedCase> {};

TEST_P(GreyedControls, AGreyedButtonDoesNothing) {
    const GreyedCase& c = GetParam();
    const QString window = QLatin1String(c.window);
    open(QLatin1String(c.menu), window);
    if (*c.key) chooseRow(window, QLatin1String(c.key));
    for (const char* step : c.steps)
        s().clickWidget(window, QLatin1String(step));
    s().settle();
    const QList<QStringList> before = rows(c.table);
    QStringList captions;
    for (const char* button : {"vbNew", "vbEdit", "vbDelete", "vbExit"})
        captions << caption(window, QLatin1String(button));
    s().shot(QStringLiteral("before"));

    // Twice: a greyed Edit that acted would have become Update.
    clickGreyed(window, QLatin1String(c.greyed));
    clickGreyed(window, QLatin1String(c.greyed));
    s().shot(QStringLiteral("after"));

    EXPECT_EQ(rows(c.table), before);
    QStringList after;
    for (const char* button : {"vbNew", "vbEdit", "vbDelete", "vbExit"})
        after << caption(window, QLatin1String(button));
    EXPECT_EQ(after, captions);
    close(window);
}

INSTANTIATE_TEST_SUITE_P(Shown, GreyedControls, ::testing::ValuesIn(kGreyedCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The inspection wizard: Return from its last page greys Next until a facility is chosen.
TEST_F(ShownRecord, TheWizardsGreyedNextAfterReturnDoesNothing) {
    const QString wizard = QStringLiteral("frmInspect");
    open(QStringLiteral("Inspect Facilities"), wizard);
    chooseRow(wizard, QStringLiteral("1"));
    s().clickWidget(wizard, QStringLiteral("vbNext"));
    s().clickWidget(wizard, QStringLiteral("vbYes"));
    s().clickWidget(wizard, QStringLiteral("vbReturn"));
    s().waitUntil([&] { return s().widget(wizard, QStringLiteral("vbNext"))["visible"].toBool(); },
                  QStringLiteral("the facility page"));
    s().shot(QStringLiteral("returned"));
    clickGreyed(wizard, QStringLiteral("vbNext"));
    EXPECT_TRUE(s().widget(wizard, QStringLiteral("vbNext"))["visible"].toBool())
        << "the wizard left its facility page";
    s().clickWidget(wizard, QStringLiteral("vbExitx"));
    s().waitForWindowGone(wizard);
}

}  // namespace
}  // namespace e2e
