// Edit then Update in the record windows whose records are more than their boxes: a staff
// row carries a stored password and privileges, a frequency type its rule rows. The update
// changes the edited field of the chosen row and nothing else, in that row, in its rules or
// in any other row.

#include <gtest/gtest.h>

#include <QDate>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

struct RulesGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        // Stored passwords and privileges, and rules written as the program writes them (the
        // count with a leading blank), the monthly ones not yet due.
        db.exec(QStringLiteral(
            "update tblStaff set Password = '$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$' ||"
            " Staff_Id, Priviledges = 'Setup' || char(13, 10) || 'Locations' || char(13, 10)"
            " || 'Department' || char(13, 10) where Staff_Id <> 'ROOTUSER';"
            "update tblFreqDetail set Detail = 'Every  1 Day(s)' where frequency_id = 1;"
            "update tblFreqDetail set Detail = 'Every  2 Week(s) On Monday' where frequency_id = 2;"
            "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values"
            " (2, 'Every  2 Week(s) On Thursday', '2020-01-01 00:00:00', '2999-01-01 00:00:00');"
            "update tblFreqDetail set Detail = 'Every 1 Month(s), On Day 1',"
            " start_date = '2030-03-05 00:00:00', nextdue_date = '2030-04-01 00:00:00'"
            " where frequency_id = 3;"
            "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values"
            " (3, 'Every 1 Month(s), On The Last Friday', '2030-03-05 00:00:00',"
            " '2030-03-29 00:00:00');"));
    }
    static void prepare(Session& s) { s.logIn(); }
};

// Opens the window, chooses the grid's row showing `key` first, turns Edit into Update,
// types `edited` over box `box` and clicks Update, answering the success box.
void editAndUpdate(Session& s, const QString& menu, const QString& window, const QString& key,
                   int keyBox, int box, const QString& edited) {
    s.openFromExplorer(menu, window);
    s.chooseRow(window, key, keyBox);
    s.clickWidget(window, QStringLiteral("vbEdit"));
    s.waitUntil(
        [&] {
            return s.widget(window, QStringLiteral("vbEdit"))["text"].toString() ==
                   QLatin1String("Update");
        },
        QStringLiteral("Edit to become Update"));
    s.replaceText(window, QStringLiteral("txtObject"), edited, box);
    s.shot(QStringLiteral("edited"));
    s.clickWidget(window, QStringLiteral("vbEdit"));
    EXPECT_EQ(s.waitForBox()["text"].toString(),
              QStringLiteral("Database Was Successfully Updated!"));
    s.shot(QStringLiteral("updated"));
    s.answerBox(QStringLiteral("OK"));
}

void close(Session& s, const QString& window) {
    s.clickWidget(window, QStringLiteral("vbExit"));
    s.waitForWindowGone(window);
}

class StaffUpdate : public GroupFixture<RulesGroup> {};

TEST_F(StaffUpdate, ChangesTheEditedFieldOnlyAndKeepsPasswordAndPrivileges) {
    const QString window = QStringLiteral("frmStaff");
    const QString key = QStringLiteral("S2/01/24");
    // Every field but the photograph, which every update writes anew (the placeholder
    // picture when none was given).
    const QString all = QStringLiteral(
        "select First_Name, Last_Name, Sex, Department, Address, Mobile_Phone, EMail, Notes,"
        " User_Name, Password, Priviledges, Staff_Id, Title from tblStaff order by Staff_Id");
    const QList<QStringList> before = s().database()->rows(all);
    editAndUpdate(s(), QStringLiteral("Staff"), window, key, 11, 1, QStringLiteral("Sanusi"));
    const QList<QStringList> after = s().database()->rows(all);
    ASSERT_EQ(after.size(), before.size());
    const int lastName = 1;
    const int staffId = 11;
    for (int i = 0; i < before.size(); ++i) {
        QStringList expected = before[i];
        if (expected[staffId] == key) expected[lastName] = QStringLiteral("Sanusi");
        EXPECT_EQ(after[i], expected) << "row " << before[i][staffId].toStdString();
    }
    close(s(), window);
}

struct FrequencyEdit {
    const char* name;
    const char* id;
    const char* edited;
    bool rulesRestart;  // daily and weekly rules start afresh at an update
};

void PrintTo(const FrequencyEdit& e, std::ostream* os) {
    *os << e.name;
}

const FrequencyEdit kFrequencyEdits[] = {
    {"Daily", "1", "Each Day", true},
    {"Weekly", "2", "Fortnightly Mon Thu", true},
    {"Monthly", "3", "Month Start And End", false},
};

class FrequencyTypeUpdate
    : public GroupFixture<RulesGroup, ::testing::TestWithParam<FrequencyEdit>> {
  protected:
    QList<QStringList> rules(const QString& where) {
        return s().database()->rows(
            QStringLiteral("select frequency_id, Detail, start_date, nextdue_date from"
                           " tblFreqDetail where %1 order by frequency_id, Detail")
                .arg(where));
    }
};

TEST_P(FrequencyTypeUpdate, ChangesTheNameOnlyAndKeepsTheRules) {
    const FrequencyEdit& e = GetParam();
    const QString window = QStringLiteral("frmFrequencyType");
    const QString id = QLatin1String(e.id);
    const QString types = QStringLiteral("select * from tblFrequency order by Frequency_Id");
    const QString chosen = QStringLiteral("frequency_id = ") + id;
    const QString others = QStringLiteral("frequency_id <> ") + id;
    const QList<QStringList> typesBefore = s().database()->rows(types);
    const QList<QStringList> rulesBefore = rules(chosen);
    const QList<QStringList> othersBefore = rules(others);

    editAndUpdate(s(), QStringLiteral("Frequency Type"), window, id, 0, 1, QLatin1String(e.edited));

    QList<QStringList> typesExpected = typesBefore;
    for (QStringList& row : typesExpected)
        if (row[0] == id) row[1] = QLatin1String(e.edited);
    EXPECT_EQ(s().database()->rows(types), typesExpected);
    EXPECT_EQ(rules(others), othersBefore) << "rules of a frequency type not chosen changed";
    const QList<QStringList> rulesAfter = rules(chosen);
    ASSERT_EQ(rulesAfter.size(), rulesBefore.size());
    for (int i = 0; i < rulesBefore.size(); ++i) {
        EXPECT_EQ(rulesAfter[i][1], rulesBefore[i][1]) << "the rule changed";
        if (e.rulesRestart) {
            EXPECT_FALSE(rulesAfter[i][2].isEmpty());
            EXPECT_FALSE(rulesAfter[i][3].isEmpty()) << "a rule without its next due date";
        } else {
            EXPECT_EQ(rulesAfter[i], rulesBefore[i]) << "the rule's dates changed";
        }
    }
    close(s(), window);
}

INSTANTIATE_TEST_SUITE_P(Types, FrequencyTypeUpdate, ::testing::ValuesIn(kFrequencyEdits),
                         [](const auto& test) { return std::string(test.param.name); });

class YearlyRuleAdd : public GroupFixture<RulesGroup> {};

// A box that takes digits only, emptied from its end with Backspace, then typed into.
void retype(Session& s, const QString& window, const QString& box, const QString& text) {
    s.clickWidget(window, box);
    s.input().key(QStringLiteral("End"));
    for (int i = 0; i < 4; ++i)
        s.input().key(QStringLiteral("BackSpace"));
    s.input().type(text);
    s.waitUntil([&] { return s.widget(window, box)["text"].toString() == text; },
                QStringLiteral("the text typed into ") + box);
}

// "February 29" in a year whose turn is a common year: the Add shows the "Exception" box and
// adds no row, so that the save that follows finds the yearly list empty.
TEST_F(YearlyRuleAdd, OfFebruary29InACommonYearIsRefused) {
    const QString window = QStringLiteral("frmFrequencyType");
    const int thisYear = QDate::currentDate().year();
    const int years = QDate::isLeapYear(thisYear + 1) ? 2 : 1;
    s().openFromExplorer(QStringLiteral("Frequency Type"), window);
    s().clickWidget(window, QStringLiteral("vbNew"));
    // The yearly page of the tab deck, from the keyboard.
    const QRect deck = rectOf(s().widget(window, QStringLiteral("TabDeck1")));
    s().click(deck.topLeft() + QPoint(20, 10));
    for (int i = 0; i < 3; ++i)
        s().input().key(QStringLiteral("Next"), false, true);
    s().waitUntil([&] { return s().widget(window, QStringLiteral("vbAddY"))["inView"].toBool(); },
                  QStringLiteral("the yearly page"));
    retype(s(), window, QStringLiteral("txtYear"), QString::number(years));
    // The month from its list, dropped down with its arrow: January, then one down.
    const QRect months = rectOf(s().widget(window, QStringLiteral("cmbMonths"), 1));
    s().click({months.right() - 6, months.center().y()});
    s().settle();
    s().input().key(QStringLiteral("Down"));
    s().input().key(QStringLiteral("Return"));
    s().waitUntil(
        [&] {
            return s().widget(window, QStringLiteral("cmbMonths"), 1)["text"].toString() ==
                   QLatin1String("February");
        },
        QStringLiteral("February in the month list"));
    retype(s(), window, QStringLiteral("txtYrDay"), QStringLiteral("29"));
    s().clickWidget(window, QStringLiteral("vbAddY"));
    const QJsonObject box = s().waitForBox();
    s().shot(QStringLiteral("refused"));
    EXPECT_EQ(box["text"].toString(),
              QStringLiteral("Please enter a valid date for the specified month!"));
    EXPECT_EQ(box["title"].toString(), QStringLiteral("Exception"));
    s().answerBox(QStringLiteral("OK"));
    s().clickWidget(window, QStringLiteral("vbNew"));
    EXPECT_EQ(s().waitForBox()["text"].toString(),
              QStringLiteral("Please add at least one frequency type."));
    s().answerBox(QStringLiteral("OK"));
    s().clickWidget(window, QStringLiteral("vbExit"));  // Cancel
    close(s(), window);
}

}  // namespace
}  // namespace e2e
