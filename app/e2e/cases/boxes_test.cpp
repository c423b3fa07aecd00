// Every button that opens a message box or a modal window, worked with the mouse: the click
// opens it, a click on its button closes it, and a click elsewhere afterwards does nothing
// more (the button that opened it must not run again).

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

using Step = std::function<void(Session&)>;

// One button's scenario, run by the Boxes test: `open` brings up the window, `button` is clicked,
// the result is compared with `opens` and closed with `answer`, and `check` runs last.
struct BoxCase {
    const char* name;
    const char* window;            // the window holding the button
    Step open;                     // from the main window to that window, ready for the click
    const char* button;            // the button clicked
    // Its form picks the path through the test: empty means that the button closes its own window,
    // a text starting with "frm" names a modal window, and anything else is the exact text of a
    // message box.
    const char* opens;             // the box's text, or the name of the modal window it opens
    const char* answer;            // the box's button, or the modal window's button that closes it
    // Not run for a row whose `opens` is empty, because the test returns before it.
    Step check;                    // what must hold afterwards
    // Last and with a default, so that most rows can leave it out.
    const char* opener = nullptr;  // the window that opened `window`, closed at the end
};

// GoogleTest finds this by its name and the parameter's type, and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

const QString kUpdated = QStringLiteral("Database Was Successfully Updated!");

// The returned step keeps the pointers, not the characters, and runs long after this call. Callers
// must therefore pass string literals, which holds for the other step builders too.
Step fromExplorer(const char* caption, const char* window) {
    return [=](Session& s) { s.openFromExplorer(QLatin1String(caption), QLatin1String(window)); };
}

Step fromRibbon(const char* tab, const char* caption, const char* window) {
    return [=](Session& s) {
        s.openFromRibbon(QLatin1String(tab), QLatin1String(caption), QLatin1String(window));
    };
}

// Copies both steps into the new one, so nested calls can pass temporaries. Longer sequences are
// built by nesting: then(a, then(b, c)).
Step then(const Step& first, const Step& second) {
    return [=](Session& s) {
        first(s);
        second(s);
    };
}

Step clickButton(const char* window, const char* button) {
    return [=](Session& s) { s.clickWidget(QLatin1String(window), QLatin1String(button)); };
}

// A point inside the first row the window's list shows, once it shows one.
QPoint firstShownRow(Session& s, const char* window) {
    // Filled inside the wait, so that the code below uses the very reply in which a row was first
    // seen.
    QJsonObject g;
    s.waitUntil([&] { return !(g = s.grid(QLatin1String(window)))["shown"].toArray().isEmpty(); },
                QStringLiteral("a row in ") + QLatin1String(window));
    const QJsonObject row = g["shown"].toArray().first().toObject();
    // 40 pixels in from the grid's left edge and halfway down the row: with x 200, top 100 and
    // bottom 120 the point is (240, 110).
    return {g["x"].toInt() + 40, (row["top"].toInt() + row["bottom"].toInt()) / 2};
}

Step clickFirstRow(const char* window) {
    return [=](Session& s) {
        // Done only when the grid itself reports row 0 as current, so that a following click on
        // Edit or Delete acts on that row.
        s.pressUntil(
            firstShownRow(s, window),
            [&] { return s.grid(QLatin1String(window))["row"].toInt() == 0; },
            QStringLiteral("the first row chosen"));
    };
}

Step typeInBox(const char* window, int index, const char* text) {
    return [=](Session& s) {
        // Several boxes share the name txtObject, and the index picks one of them.
        s.replaceText(QLatin1String(window), QStringLiteral("txtObject"), QLatin1String(text),
                      index);
    };
}

Step captionIs(const char* window, const char* button, const char* caption) {
    return [=](Session& s) {
        EXPECT_EQ(s.widget(QLatin1String(window), QLatin1String(button))["text"].toString(),
                  QLatin1String(caption));
    };
}

Step rowCount(const char* table, int count) {
    return [=](Session& s) {
        // Asks the database and not the window, so it shows what was really written.
        EXPECT_EQ(
            s.database()->value(QStringLiteral("select count(*) from ") + QLatin1String(table)),
            QString::number(count));
    };
}

// Shows a page of a window's tab deck from the keyboard: a click on the first tab, then
// Ctrl+Page Down.
Step showDeckPage(const char* window, int page, const char* controlOnPage) {
    return [=](Session& s) {
        const QRect deck = rectOf(s.widget(QLatin1String(window), QStringLiteral("TabDeck1")));
        // Lands on the first tab, which gives the deck the keyboard and a known starting page.
        // From there `page` counts key presses, so 2 means the third page.
        s.click(deck.topLeft() + QPoint(20, 10));
        for (int i = 0; i < page; ++i)
            s.input().key(QStringLiteral("Next"), false, true);
        // The keys only ask for the page. A control on it being in view proves that it has come
        // up, so a click on that control can follow.
        s.waitUntil(
            [&] {
                return s.widget(QLatin1String(window), QLatin1String(controlOnPage))["inView"]
                    .toBool();
            },
            QStringLiteral("the page of ") + QLatin1String(controlOnPage));
    };
}

// Double-clicks the first row of the window's list and waits for the window that opens.
Step openFirstRow(const char* window, const char* opens) {
    return [=](Session& s) {
        s.input().doubleClick(firstShownRow(s, window));
        s.waitForWindow(QLatin1String(opens));
    };
}

// For rows with nothing to check. An empty Step would throw when called.
Step nothing() {
    return [](Session&) {};
}

// The order of the rows matters, as they work on one database: Save brings tblLocation to 4 rows,
// and Delete, answered with Cancel, expects the same 4. A new row that saves a location changes
// the counts after it. Where a record is added, the first click on vbNew belongs to `open` and
// starts the record, and the second is the click under test, which saves it and turns the caption
// back to "New".
const BoxCase kBoxCases[] = {
    {"Save", "frmLocation",
     then(fromExplorer("Locations", "frmLocation"),
          then(clickButton("frmLocation", "vbNew"), typeInBox("frmLocation", 1, "West Wing"))),
     "vbNew", "Database Was Successfully Updated!", "OK",
     then(captionIs("frmLocation", "vbNew", "New"), rowCount("tblLocation", 4))},
    {"Update", "frmLocation",
     then(fromExplorer("Locations", "frmLocation"),
          then(clickFirstRow("frmLocation"), then(clickButton("frmLocation", "vbEdit"),
                                                  typeInBox("frmLocation", 1, "North Block")))),
     "vbEdit", "Database Was Successfully Updated!", "OK",
     captionIs("frmLocation", "vbEdit", "Edit")},
    {"Delete", "frmLocation",
     then(fromExplorer("Locations", "frmLocation"), clickFirstRow("frmLocation")), "vbDelete",
     "Records deleted cannot be recovered, sure to delete this and all it related records?",
     "Cancel", rowCount("tblLocation", 4)},
    {"Search", "frmLocation", fromExplorer("Locations", "frmLocation"), "vbSearch", "frmSearch",
     "vbExit", nothing()},
    {"Exit", "frmLocation", fromExplorer("Locations", "frmLocation"), "vbExit", "", "", nothing()},
    {"SaveFrequencyType", "frmFrequencyType",
     then(fromExplorer("Frequency Type", "frmFrequencyType"),
          then(clickButton("frmFrequencyType", "vbNew"),
               typeInBox("frmFrequencyType", 1, "Every Other Day"))),
     "vbNew", "Database Was Successfully Updated!", "OK",
     then(captionIs("frmFrequencyType", "vbNew", "New"),
          then(rowCount("tblFrequency", 4), rowCount("tblFreqDetail", 4)))},
    {"AddRule", "frmFrequencyType",
     then(fromExplorer("Frequency Type", "frmFrequencyType"),
          then(clickButton("frmFrequencyType", "vbNew"),
               then(showDeckPage("frmFrequencyType", 2, "Add"),
                    clickButton("frmFrequencyType", "Add")))),
     "Add", "This Frequency date has already been added!", "OK", nothing()},
    {"SaveComplaintCost", "frmAdmComplaint",
     then(fromExplorer("View User Complaints", "frmViewComplaints"),
          openFirstRow("frmViewComplaints", "frmAdmComplaint")),
     "StyledButton1", "The maintenance cost was successfully saved.", "OK", nothing(),
     "frmViewComplaints"},
    {"SendSms", "frmSendSMS", fromRibbon("SMS", "Send SMS", "frmSendSMS"), "vbSendSMS",
     "Enter at least a mobile phone number.", "OK", nothing()},
    {"SendSmsPicker", "frmSendSMS", fromRibbon("SMS", "Send SMS", "frmSendSMS"), "vbSelect",
     "frmSelectStaff", "vbCancel", nothing()},
    {"SystemInfo", "frmAbout", fromRibbon("Help", "About", "frmAbout"), "vbSysInfo",
     "System Information Is Unavailable At This Time", "OK", nothing()},
};

struct BoxGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        // Gives the complaints window a row to double-click. Without one SaveComplaintCost would
        // wait for a row that never appears.
        db.exec(QStringLiteral(
            "insert into tblComplaints (department_responsible, complaint_by, complaint_date,"
            " complaint, Facility_Id, Maintenance_Cost, Verified1, Verified2, Verified3) values"
            " (1, 'Ngozi', '2026-01-05 00:00:00', 'The pump leaks', 1, 1000, 0, 0, 0);"));
    }
    static void prepare(Session& s) { s.logIn(); }
};

// GroupFixture takes the parameterised base as its second argument, which is what makes GetParam
// available to the cases.
class Boxes : public GroupFixture<BoxGroup, ::testing::TestWithParam<BoxCase>> {};

TEST_P(Boxes, ButtonOpensOneBoxThatAClickClosesAndAClickElsewhereDoesNothingMore) {
    const BoxCase& c = GetParam();
    const QString window = QLatin1String(c.window);
    const QString opens = QLatin1String(c.opens);
    // Window names in the table start with "frm", and no box text there does.
    const bool modalWindow = opens.startsWith(QLatin1String("frm"));
    c.open(s());
    s().shot(QStringLiteral("before"));
    s().clickWidget(window, QLatin1String(c.button));
    // Returns early, because the steps below need a window that is still open: a blank point in it
    // to click, and an exit button to close it.
    if (opens.isEmpty()) {
        // The button closes its window: a click on the main window then does nothing.
        s().waitForWindowGone(window);
        s().click(centreOf(s().widget(QStringLiteral("frmMain"), QStringLiteral("imgBackground"))));
        // Leaves time for a late box or window to turn up before its absence is checked.
        s().settle();
        EXPECT_TRUE(s().boxes().isEmpty());
        EXPECT_TRUE(s().window(window).isEmpty()) << "the window came back";
        return;
    }
    if (modalWindow) {
        s().waitForWindow(opens);
        s().shot(QStringLiteral("opened"));
        s().clickWidget(opens, QLatin1String(c.answer));
        s().waitForWindowGone(opens);
    } else {
        // Compares the whole text, so a different box, such as an error, fails here before it is
        // answered.
        EXPECT_EQ(s().waitForBox()["text"].toString(), opens);
        s().shot(QStringLiteral("opened"));
        s().answerBox(QLatin1String(c.answer));
    }
    // The spot holds no control, so whatever opens now was set off by the earlier click on the
    // button.
    s().click(s().blankPoint(window));
    s().settle();
    s().shot(QStringLiteral("clicked-elsewhere"));
    EXPECT_TRUE(s().boxes().isEmpty()) << "a box came back";
    if (modalWindow) {
        EXPECT_TRUE(s().window(opens).isEmpty()) << "the window came back";
    }
    // Runs after the click elsewhere, so a row count also shows that the button did not save a
    // second time.
    c.check(s());
    // Back to the main window for the next case.
    for (const char* exitButton : {"vbExit", "vbOk"}) {
        // Windows close with vbExit or with vbOk, so the first of the two that exists and is
        // visible is used.
        const QJsonObject b = s().widget(window, QLatin1String(exitButton));
        if (!b["found"].toBool() || !b["visible"].toBool()) continue;
        // While a record is being added the button reads "Cancel", and one click only abandons the
        // record. AddRule ends in that state, so a second click is needed to close the window.
        if (b["text"].toString() == QLatin1String("Cancel"))
            s().clickWidget(window, QLatin1String(exitButton));
        s().clickWidget(window, QLatin1String(exitButton));
        // The window is closing, so the other button must not be looked for in it.
        break;
    }
    s().waitForWindowGone(window);
    // The opener stayed open behind the window, and the next case starts from the main window.
    if (c.opener) {
        s().clickWidget(QLatin1String(c.opener), QStringLiteral("vbExit"));
        s().waitForWindowGone(QLatin1String(c.opener));
    }
}

// The print preview is listed among the session's boxes and recognised by its class, so these
// helpers look it up there and not by a window name.
class Preview : public GroupFixture<BoxGroup> {
  protected:
    QJsonObject preview() {
        // Asks again at each call, so that the waits below see the current state. An empty object
        // means that no preview is open.
        for (const QJsonValue b : s().boxes())
            if (b["class"].toString().contains(QLatin1String("Preview"))) return b.toObject();
        return {};
    }
    QPoint button(const QString& text) {
        for (const QJsonValue b : preview()["buttons"].toArray())
            if (b["text"].toString() == text) return centreOf(b.toObject());
        // Failing here names the missing button. A default point would send the click to some
        // other place on the screen.
        throw StepFailure("the preview has no button " + text.toStdString());
    }
};

TEST_F(Preview, PrintShowsTheReportThatTheMouseZoomsAndCloses) {
    const QString window = QStringLiteral("frmLocation");
    s().openFromExplorer(QStringLiteral("Locations"), window);
    s().clickWidget(window, QStringLiteral("vbPrint"));
    s().waitUntil([&] { return preview()["active"].toBool(); },
                  QStringLiteral("the print preview"));
    // Taken once, so that the pictures before and after zooming cover the same part of the screen.
    const QRect page = rectOf(preview());
    s().shot(QStringLiteral("preview"));
    const QImage before = s().screen(page);
    s().click(button(QStringLiteral("Zoom in")));
    // A difference anywhere in that area ends the wait, so this shows that the drawing changed and
    // not by how much.
    s().waitUntil([&] { return s().screen(page) != before; },
                  QStringLiteral("the page drawn larger"), 5000);
    s().shot(QStringLiteral("zoomed"));
    // Closed from the window manager's title bar, as a user closes it.
    const QRect frame = rectOf(preview()["frame"].toObject());
    // 8 pixels in from the frame's top right corner, where the title bar has its close button.
    s().click(QPoint(frame.right() - 8, frame.top() + 8));
    s().waitUntil([&] { return preview().isEmpty(); }, QStringLiteral("the preview to close"));
    s().click(s().blankPoint(window));
    s().settle();
    s().shot(QStringLiteral("clicked-elsewhere"));
    EXPECT_TRUE(preview().isEmpty()) << "the preview came back";
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().waitForWindowGone(window);
}

class StaffPicker : public GroupFixture<BoxGroup> {};

// The numbers are read only after the picker has gone, when its choice has been handed to the
// window that opened it.
TEST_F(StaffPicker, CheckAllThenOkPutsEveryStaffNumberInTheToBox) {
    const QString window = QStringLiteral("frmSendSMS");
    const QString picker = QStringLiteral("frmSelectStaff");
    s().openFromRibbon(QStringLiteral("SMS"), QStringLiteral("Send SMS"), window);
    s().clickWidget(window, QStringLiteral("vbSelect"));
    s().waitForWindow(picker);
    s().clickWidget(picker, QStringLiteral("vbSelectAll"));
    s().shot(QStringLiteral("all-checked"));
    s().clickWidget(picker, QStringLiteral("vbOk"));
    s().waitForWindowGone(picker);
    const QString to = s().widget(window, QStringLiteral("txtTo"))["text"].toString();
    // Looks for each number on its own, so the order and the separators in the box are left open.
    for (const char* number : {"2348030000001", "2348030000002", "2348030000003"})
        EXPECT_TRUE(to.contains(QLatin1String(number))) << to.toStdString();
    s().shot(QStringLiteral("numbers"));
    s().clickWidget(window, QStringLiteral("vbExit"));
    s().waitForWindowGone(window);
}

// The name of a row becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(RecordAndToolWindows, Boxes, ::testing::ValuesIn(kBoxCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace e2e
