// Every button that opens a message box or a modal window, worked with the mouse: the click
// opens it, a click on its button closes it, and a click elsewhere afterwards does nothing
// more (the button that opened it must not run again).

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"

namespace e2e {
namespace {

using Step = std::function<void(Session&)>;

struct BoxCase {
    const char* name;
    const char* window;  // the window holding the button
    Step open;           // from the main window to that window, ready for the click
    const char* button;  // the button clicked
    const char* opens;   // the box's text, or the name of the modal window it opens
    const char* answer;  // the box's button, or the modal window's button that closes it
    Step check;          // what must hold afterwards
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

const QString kUpdated = QStringLiteral("Database Was Successfully Updated!");

Step fromExplorer(const char* caption, const char* window) {
    return [=](Session& s) { s.openFromExplorer(QLatin1String(caption), QLatin1String(window)); };
}

Step fromRibbon(const char* tab, const char* caption, const char* window) {
    return [=](Session& s) {
        s.openFromRibbon(QLatin1String(tab), QLatin1String(caption), QLatin1String(window));
    };
}

Step then(Step first, Step second) {
    return [=](Session& s) {
        first(s);
        second(s);
    };
}

Step clickButton(const char* window, const char* button) {
    return [=](Session& s) { s.clickWidget(QLatin1String(window), QLatin1String(button)); };
}

Step clickFirstRow(const char* window) {
    return [=](Session& s) {
        QJsonObject g;
        s.waitUntil(
            [&] { return !(g = s.grid(QLatin1String(window)))["shown"].toArray().isEmpty(); },
            QStringLiteral("a row in ") + QLatin1String(window));
        const QJsonObject row = g["shown"].toArray().first().toObject();
        s.pressUntil(
            {g["x"].toInt() + 40, (row["top"].toInt() + row["bottom"].toInt()) / 2},
            [&] { return s.grid(QLatin1String(window))["row"].toInt() == 0; },
            QStringLiteral("the first row chosen"));
    };
}

Step typeInBox(const char* window, int index, const char* text) {
    return [=](Session& s) {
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
        EXPECT_EQ(
            s.database()->value(QStringLiteral("select count(*) from ") + QLatin1String(table)),
            QString::number(count));
    };
}

Step nothing() {
    return [](Session&) {};
}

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
    {"SendSms", "frmSendSMS", fromRibbon("SMS", "Send SMS", "frmSendSMS"), "vbSendSMS",
     "Enter at least a mobile phone number.", "OK", nothing()},
    {"SendSmsPicker", "frmSendSMS", fromRibbon("SMS", "Send SMS", "frmSendSMS"), "vbSelect",
     "frmSelectStaff", "vbCancel", nothing()},
    {"SystemInfo", "frmAbout", fromRibbon("Help", "About", "frmAbout"), "vbSysInfo",
     "System Information Is Unavailable At This Time", "OK", nothing()},
};

struct BoxGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

class Boxes : public GroupFixture<BoxGroup, ::testing::TestWithParam<BoxCase>> {};

TEST_P(Boxes, ButtonOpensOneBoxThatAClickClosesAndAClickElsewhereDoesNothingMore) {
    const BoxCase& c = GetParam();
    const QString window = QLatin1String(c.window);
    const QString opens = QLatin1String(c.opens);
    const bool modalWindow = opens.startsWith(QLatin1String("frm"));
    c.open(s());
    s().shot(QStringLiteral("before"));
    s().clickWidget(window, QLatin1String(c.button));
    if (modalWindow) {
        s().waitForWindow(opens);
        s().shot(QStringLiteral("opened"));
        s().clickWidget(opens, QLatin1String(c.answer));
        s().waitForWindowGone(opens);
    } else {
        EXPECT_EQ(s().waitForBox()["text"].toString(), opens);
        s().shot(QStringLiteral("opened"));
        s().answerBox(QLatin1String(c.answer));
    }
    s().click(s().blankPoint(window));
    s().settle();
    s().shot(QStringLiteral("clicked-elsewhere"));
    EXPECT_TRUE(s().boxes().isEmpty()) << "a box came back";
    if (modalWindow) {
        EXPECT_TRUE(s().window(opens).isEmpty()) << "the window came back";
    }
    c.check(s());
    // Back to the main window for the next case.
    for (const char* exitButton : {"vbExit", "vbOk"}) {
        const QJsonObject b = s().widget(window, QLatin1String(exitButton));
        if (!b["found"].toBool() || !b["visible"].toBool()) continue;
        if (b["text"].toString() == QLatin1String("Cancel"))
            s().clickWidget(window, QLatin1String(exitButton));
        s().clickWidget(window, QLatin1String(exitButton));
        break;
    }
    s().waitForWindowGone(window);
}

INSTANTIATE_TEST_SUITE_P(RecordAndToolWindows, Boxes, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
