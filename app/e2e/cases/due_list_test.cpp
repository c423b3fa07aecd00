// The due list that opens at log-in when an activity falls due, and the inspection wizard it
// starts, worked with the mouse from the first page to the maintenance log.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

// Seeds the registers and a due activity before the cases run, then logs in and waits for the due
// list, so each case starts with that list on the screen.
struct DueGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedDueActivity(db);
    }
    static void prepare(Session& s) {
        s.logIn();
        s.waitForWindow(kDue);
    }
};

class DueList : public GroupFixture<DueGroup> {
  protected:
    // Makes the first shown row of a window's list current with a real press. It serves both the
    // due list and the wizard's own list, and leaves row 0 as the current one.
    void chooseFirstRow(const QString& window) {
        QJsonObject g;
        // The condition keeps the grid it tested in `g`, so the row read below comes from the same
        // answer that was found not empty.
        s().waitUntil([&] { return !(g = s().grid(window))["shown"].toArray().isEmpty(); },
                      QStringLiteral("a row in ") + window);
        const QJsonObject row = g["shown"].toArray().first().toObject();
        // The point lies 40 to the right of the grid's x and halfway down the row: a row from 100
        // to 120 is pressed at 110. The grid's own current row tells whether the press arrived.
        s().pressUntil(
            {g["x"].toInt() + 40, (row["top"].toInt() + row["bottom"].toInt()) / 2},
            [&] { return s().grid(window)["row"].toInt() == 0; },
            QStringLiteral("the first row of ") + window);
    }

    // Needs the due list open with a row in it; returns once the wizard's window is there, with no
    // row chosen in it yet.
    void openWizard() {
        chooseFirstRow(kDue);
        s().clickWidget(kDue, QStringLiteral("vbInspect"));
        s().waitForWindow(kInspect);
    }

    // A wizard's button that answers with a box: the box shows once, a click on its OK closes
    // it, and a click elsewhere afterwards brings nothing more.
    void expectOneBox(const QString& button, const QString& text) {
        s().clickWidget(kInspect, button);
        EXPECT_EQ(s().waitForBox()["text"].toString(), text);
        s().shot(QStringLiteral("box"));
        s().answerBox(QStringLiteral("OK"));
        // The click and the settling give a box that would come back the time to do so; checked
        // straight after OK, its absence would prove little.
        s().click(s().blankPoint(kInspect));
        s().settle();
        s().shot(QStringLiteral("clicked-elsewhere"));
        EXPECT_TRUE(s().boxes().isEmpty()) << "the box came back";
    }

    // Counts in the database itself, not in what a window shows; an empty log gives 0.
    int logRows() {
        return s()
            .database()
            ->value(QStringLiteral("select count(*) from tblMaintainanceLog"))
            .toInt();
    }
};

TEST_F(DueList, OpensAtLogInWithTheDueActivity) {
    const QJsonObject g = s().grid(kDue);
    // Fatal, since the next check takes the first row shown.
    ASSERT_EQ(g["rows"].toInt(), 1);
    // A cell matches only when its whole text is the name, not when it merely contains it.
    EXPECT_TRUE(
        g["shown"].toArray().first()["cells"].toArray().contains(QStringLiteral("Water Pump")));
    s().shot(QStringLiteral("due-list"));
}

TEST_F(DueList, ReminderButtonSendsOnceAndAClickElsewhereSendsNothingMore) {
    chooseFirstRow(kDue);
    s().clickWidget(kDue, QStringLiteral("vbSendSMS"));
    const QJsonObject box = s().waitForBox();
    s().shot(QStringLiteral("reminder-box"));
    s().answerBox(QStringLiteral("OK"));
    s().click(s().blankPoint(kDue));
    s().settle();
    s().shot(QStringLiteral("clicked-elsewhere"));
    EXPECT_TRUE(s().boxes().isEmpty()) << "the reminders were sent again";
}

TEST_F(DueList, BeginInspectionOpensTheWizardOnceAndItsExitClosesIt) {
    chooseFirstRow(kDue);
    s().clickWidget(kDue, QStringLiteral("vbInspect"));
    s().waitForWindow(kInspect);
    s().clickWidget(kInspect, QStringLiteral("vbExitx"));
    s().waitForWindowGone(kInspect);
    s().click(s().blankPoint(kDue));
    s().settle();
    s().shot(QStringLiteral("clicked-elsewhere"));
    EXPECT_TRUE(s().window(kInspect).isEmpty()) << "the wizard came back";
    EXPECT_TRUE(s().boxes().isEmpty());
}

TEST_F(DueList, InspectionWizardWorkedWithTheMouseWritesTheLog) {
    chooseFirstRow(kDue);
    s().clickWidget(kDue, QStringLiteral("vbInspect"));
    s().waitForWindow(kInspect);
    s().shot(QStringLiteral("wizard"));
    // The wizard's first page has a list of its own, and a row is chosen there before going on.
    chooseFirstRow(kInspect);
    s().clickWidget(kInspect, QStringLiteral("vbNext"));
    // The label shows that the page has turned; the answer buttons are clicked only after that.
    s().waitUntil(
        [&] {
            return s().widget(kInspect, QStringLiteral("lblCheck"))["text"].toString() ==
                   QLatin1String("Check 1 Of 1");
        },
        QStringLiteral("the first check"));
    s().shot(QStringLiteral("check"));
    s().clickWidget(kInspect, QStringLiteral("vbNo"));
    s().clickWidget(kInspect, QStringLiteral("vbViewMaint"));
    s().clickWidget(kInspect, QStringLiteral("vbMaint"));
    // Two fields share the name txtObject, told apart by the last argument: 0 ends up in
    // maintained_by and 1 in maintainance_report, as the query below confirms.
    s().replaceText(kInspect, QStringLiteral("txtObject"), QStringLiteral("Ngozi"), 0);
    s().replaceText(kInspect, QStringLiteral("txtObject"), QStringLiteral("Seals replaced"), 1);
    // The click gives the combo box the keys, so Down and Return pick an entry in it.
    s().clickWidget(kInspect, QStringLiteral("Combo1"));
    s().input().key(QStringLiteral("Down"));
    s().input().key(QStringLiteral("Return"));
    // OK with no recommendation chosen is answered by a box instead of a log entry, so the choice
    // must have arrived first.
    s().waitUntil(
        [&] {
            return !s().widget(kInspect, QStringLiteral("Combo1"))["text"].toString().isEmpty();
        },
        QStringLiteral("a recommendation chosen"));
    s().shot(QStringLiteral("log-entry"));
    s().clickWidget(kInspect, QStringLiteral("vbOk"));
    // The quit button showing marks the last page; the log is read only then.
    s().waitUntil(
        [&] { return s().widget(kInspect, QStringLiteral("vbQuit"))["visible"].toBool(); },
        QStringLiteral("the last page"));
    const QList<QStringList> log = s().database()->rows(
        QStringLiteral("select maintained_by, maintainance_report from tblMaintainanceLog"));
    // Exactly one row also means that the log was empty before this case. Fatal, because `first()`
    // needs a row.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first(),
              (QStringList{QStringLiteral("Ngozi"), QStringLiteral("Seals replaced")}));
    s().clickWidget(kInspect, QStringLiteral("vbQuit"));
    s().waitForWindowGone(kInspect);
    s().settle();
    EXPECT_TRUE(s().window(kInspect).isEmpty()) << "the wizard came back";
}

TEST_F(DueList, LogEntryWithoutARecommendationSaysSoOnceAndWritesNothingUntilOneIsChosen) {
    // The log is compared with this count, so rows already in it do no harm.
    const int before = logRows();
    openWizard();
    chooseFirstRow(kInspect);
    for (const char* button : {"vbNext", "vbNo", "vbViewMaint", "vbMaint"})
        s().clickWidget(kInspect, QLatin1String(button));
    s().replaceText(kInspect, QStringLiteral("txtObject"), QStringLiteral("Ngozi"), 0);
    s().replaceText(kInspect, QStringLiteral("txtObject"), QStringLiteral("Seals checked"), 1);
    expectOneBox(QStringLiteral("vbOk"), QStringLiteral("Please select a recommendation."));
    EXPECT_EQ(logRows(), before);
    // Nothing is typed again: the entry page is still open after the refusal, and only the
    // recommendation is added.
    s().clickWidget(kInspect, QStringLiteral("Combo1"));
    s().input().key(QStringLiteral("Down"));
    s().input().key(QStringLiteral("Return"));
    s().clickWidget(kInspect, QStringLiteral("vbOk"));
    s().waitUntil(
        [&] { return s().widget(kInspect, QStringLiteral("vbQuit"))["visible"].toBool(); },
        QStringLiteral("the last page"));
    // The refused OK and the accepted one together add one row: from 1 the count goes to 2, not 3.
    EXPECT_EQ(logRows(), before + 1);
    s().clickWidget(kInspect, QStringLiteral("vbQuit"));
    s().waitForWindowGone(kInspect);
}

}  // namespace
}  // namespace e2e
