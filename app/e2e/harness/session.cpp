/*
 * Drives one run of the program as a user would and reads the result back as JSON from its probe.
 * A constructor starts the X server, then the program on it, then connects the probe, and only
 * then lets the input device ask this session whether input was read. Most actions first wait for
 * their target through waitUntil, take its place from the probe's answer and click or type there.
 * The waits run checkHealthy on every round, so an ended program or an unexpected error box stops
 * a case at once with a StepFailure instead of a time-out.
 */
#include "harness/session.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include "harness/group_fixture.h"
#include "harness/load_clock.h"
#include "harness/screen_image.h"

// X11 last: its macros (Bool, Status) would break the Qt headers.
#include <X11/Xlib.h>

namespace e2e {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// The pause between two rounds of waitUntil and poll; settle uses twice as much. Waiting for input
// to be read has its own shorter pause, kReadPollMs.
constexpr int kPollMs = 40;
constexpr int kReadMs = 15000;
constexpr int kReadPollMs = 5;

// The pictures' folder: under the one the tests' environment names (CTest names the build's
// test-output), else under the current folder; never a path built into the suite, which a
// copied build would share.
QString outputFolder() {
    QString base = qEnvironmentVariable("BRANTISOL_TEST_OUTPUT");
    if (base.isEmpty()) base = QDir::currentPath();
    QString folder = QDir(base).filePath(QStringLiteral("e2e"));
    QDir().mkpath(folder);
    return folder;
}

// Outside a running case, as in a group's set-up, there is no test info and the name is "setup".
// Parameterised names hold slashes, which would read as folders in the picture's path:
// "All/Menu.Opens/0" becomes "All_Menu.Opens_0".
QString currentCaseName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return QStringLiteral("setup");
    QString name = QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') +
                   QString::fromLatin1(info->name());
    return name.replace(QLatin1Char('/'), QLatin1Char('_'));
}

}  // namespace

// The list is built on first use, so code that runs during static initialisation can already add
// to it.
std::vector<std::function<void()>>& sessionEnds() {
    static std::vector<std::function<void()>> ends;
    return ends;
}

// Runs the ends in the order they were added and leaves the list as it is, so a second call runs
// them again. An end must not add to the list, which would invalidate the loop's iterators.
void endAllSessions() {
    for (const auto& end : sessionEnds())
        end();
}

// A missing member reads as 0, so an empty answer gives a null rectangle at the screen's corner.
// Callers that click must check "found" first.
QRect rectOf(const QJsonObject& d) {
    return {d["x"].toInt(), d["y"].toInt(), d["w"].toInt(), d["h"].toInt()};
}

// QRect's right edge is x + w - 1, and the centre rounds down: x 100 and w 50 span 100 to 149 and
// give 124.
QPoint centreOf(const QJsonObject& d) {
    return rectOf(d).center();
}

Session::Session(const Seed& seed) {
    startDisplay();
    program_ = std::make_unique<Program>(display_->name(), seed);
    connectToProgram();
}

Session::Session(const HostProgram& host) {
    startDisplay();
    program_ = std::make_unique<Program>(display_->name(), host.path);
    connectToProgram();
}

void Session::startDisplay() {
    display_ = std::make_unique<XDisplay>(kScreenWidth, kScreenHeight);
    inputDevice_ = std::make_unique<XInput>(display_->connection());
    // The pointer starts in a corner, away from every window.
    inputDevice_->move({kScreenWidth - 2, kScreenHeight - 2});
}

// Each failed attempt is followed by a look at the exit status, so a program that dies at start
// fails the session at once with its whole log. The witness is set last because its answers come
// through the probe, which must be connected by then.
void Session::connectToProgram() {
    probe_ = std::make_unique<ProbeClient>(program_->probeSocket());
    const LoadClock limit(30000);
    while (!probe_->connect(500)) {
        if (program_->exitStatus() || limit.passed())
            throw StepFailure("the program did not start: " + program_->log().toStdString());
    }
    inputDevice_->setWitness(this);
}

// Members go in reverse order of declaration: the input device and the probe first, then the
// program, and the display last. The input device uses the display's connection, so the display
// must stay declared first.
Session::~Session() = default;

std::unique_ptr<TestDatabase> Session::database() const {
    return std::make_unique<TestDatabase>(program_->databasePath());
}

QJsonObject Session::ask(const QJsonObject& question, int ms) {
    return probe_->ask(question, ms);
}

// The values must stay in the order of Reading's fields, since the braces match them by position.
// The count is read as a 64-bit integer.
InputWitness::Reading Session::reading(QPoint pointer) {
    const QJsonObject r = ask({{"q", "input"}, {"x", pointer.x()}, {"y", pointer.y()}});
    return {r["read"].toInteger(), r["press"].toBool(), r["held"].toBool(), r["keys"].toBool()};
}

// An input that ended the program counts as read: the case goes on to see the end.
void Session::waitUntilRead(qint64 count) {
    // An answer that does not come in time is empty and its "read" counts as 0, so a busy program
    // is simply asked again. The exit status is tested before each question.
    const LoadClock limit(kReadMs);
    while (!program_->exitStatus() && ask({{"q", "input"}})["read"].toInteger() < count) {
        if (limit.passed()) {
            // An error box may be what keeps the input unread; checking here first reports that
            // cause rather than the time-out.
            checkHealthy();
            shot(QStringLiteral("unread"));
            throw StepFailure("timed out waiting for the program to read the input sent");
        }
        QThread::msleep(kReadPollMs);
    }
}

// The exit status comes first, because an ended program can no longer say which boxes it shows.
// With a run-time error expected, only the exit is checked. Otherwise a box fails the case only if
// its text contains "Run-time error"; other boxes are left to the case.
void Session::checkHealthy() {
    if (const auto status = program_->exitStatus()) {
        throw StepFailure("the program ended with status " + std::to_string(*status) + ": " +
                          program_->log().right(2000).toStdString());
    }
    if (runTimeErrorExpected_) return;
    const QJsonArray shown = ask({{"q", "boxes"}})["boxes"].toArray();
    for (const QJsonValue& box : shown) {
        const QString text = box["text"].toString();
        if (text.contains(QLatin1String("Run-time error"))) {
            shot(QStringLiteral("run-time-error"));
            throw StepFailure("unexpected run-time error box: " + text.toStdString());
        }
    }
}

// The condition is tested before the limit, so it gets at least one try, and one more after a long
// sleep that used up the time. It runs again on every round and should therefore only look, not
// act.
void Session::waitUntil(const std::function<bool()>& condition, const QString& what, int ms) {
    const LoadClock limit(ms);
    for (;;) {
        checkHealthy();
        if (condition()) return;
        if (limit.passed()) {
            shot(QStringLiteral("timeout"));
            throw StepFailure("timed out waiting for " + what.toStdString());
        }
        QThread::msleep(kPollMs);
    }
}

// Only the time-out is answered with false; an ended program or an unexpected error box still
// throws from checkHealthy.
bool Session::poll(const std::function<bool()>& condition, int ms) {
    const LoadClock limit(ms);
    for (;;) {
        checkHealthy();
        if (condition()) return true;
        if (limit.passed()) return false;
        QThread::msleep(kPollMs);
    }
}

// Uses a plain timer, not LoadClock, as this is a fixed stretch of time rather than a limit. With
// the default 400 ms and 80 ms pauses it checks about five times.
void Session::settle(int ms) {
    input().sync();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        checkHealthy();
        QThread::msleep(kPollMs * 2);
    }
}

QJsonArray Session::windows() {
    return ask({{"q", "windows"}})["windows"].toArray();
}

// A window that exists but is hidden is passed over, so waitForWindowGone also takes hiding as
// closing.
QJsonObject Session::window(const QString& name) {
    for (const QJsonValue& w : windows())
        if (w["name"].toString() == name && w["visible"].toBool()) return w.toObject();
    return {};
}

QJsonObject Session::waitForWindow(const QString& name) {
    // Shown, active, and where the window manager and the program finally put it.
    QJsonObject found, previous;
    // The first round that finds the window has no earlier frame to match, so at least two rounds
    // in a row must report the same frame before the wait ends. A window still being moved
    // restarts that comparison.
    waitUntil(
        [&] {
            previous = found;
            found = window(name);
            return !found.isEmpty() && found["active"].toBool() &&
                   found["frame"] == previous["frame"];
        },
        QStringLiteral("the window ") + name);
    return found;
}

void Session::waitForWindowGone(const QString& name) {
    waitUntil([&] { return window(name).isEmpty(); },
              QStringLiteral("the window ") + name + QStringLiteral(" to close"));
}

// An empty window name leaves "window" out of the question altogether, so the search is not tied
// to one window.
QJsonObject Session::widget(const QString& window, const QString& name, int index) {
    QJsonObject q{{"q", "widget"}, {"name", name}, {"index", index}};
    if (!window.isEmpty()) q["window"] = window;
    return ask(q);
}

QJsonObject Session::widgetWithText(const QString& window, const QString& text,
                                    const QString& name) {
    QJsonObject q{{"q", "text"}, {"text", text}, {"name", name}};
    if (!window.isEmpty()) q["window"] = window;
    return ask(q);
}

QJsonObject Session::grid(const QString& window, const QString& name) {
    return ask({{"q", "grid"}, {"window", window}, {"name", name}});
}

QJsonObject Session::dataGrid(const QString& window, const QString& name) {
    return ask({{"q", "dataGrid"}, {"window", window}, {"name", name}});
}

QJsonArray Session::boxes() {
    return ask({{"q", "boxes"}})["boxes"].toArray();
}

QJsonObject Session::waitForBox() {
    QJsonArray shown, previous;
    // The same box must be reported unchanged in two rounds, so its buttons have stopped moving
    // before anyone clicks at their places.
    waitUntil(
        [&] {
            previous = shown;
            shown = boxes();
            return shown.size() == 1 && shown.first()["active"].toBool() && shown == previous;
        },
        QStringLiteral("a message box"));
    if (shown.size() != 1) {
        shot(QStringLiteral("boxes"));
        throw StepFailure("more than one box shows");
    }
    return shown.first().toObject();
}

QJsonObject Session::focus() {
    return ask({{"q", "focus"}});
}

QJsonObject Session::pointer() {
    return ask({{"q", "pointer"}});
}

QPoint Session::blankPoint(const QString& window) {
    const QJsonObject p = ask({{"q", "blank"}, {"window", window}});
    if (!p["found"].toBool()) throw StepFailure("no blank place in " + window.toStdString());
    return {p["x"].toInt(), p["y"].toInt()};
}

void Session::click(QPoint at, bool quick) {
    checkHealthy();
    if (quick)
        input().quickClick(at);
    else
        input().slowClick(at);
}

// Holds the button for as long as the program needs to show its response, up to poll's default
// limit. The release comes before the throw, so a press that had no effect does not leave the
// button down.
void Session::pressUntil(QPoint at, const std::function<bool()>& pressHandled,
                         const QString& what) {
    checkHealthy();
    input().move(at);
    input().press();
    const bool handled = poll(pressHandled);
    input().release();
    if (!handled) throw StepFailure("a held press did not bring " + what.toStdString());
}

// The place to click is taken from the same answer that showed the control visible and enabled, so
// it is the latest one known.
void Session::clickWidget(const QString& window, const QString& name, int index, bool quick) {
    QJsonObject w;
    waitUntil(
        [&] {
            w = widget(window, name, index);
            return w["found"].toBool() && w["visible"].toBool() && w["enabled"].toBool();
        },
        QStringLiteral("%1.%2 to be shown and enabled").arg(window, name));
    click(centreOf(w), quick);
}

void Session::clickText(const QString& window, const QString& text, const QString& name) {
    QJsonObject w;
    waitUntil(
        [&] {
            w = widgetWithText(window, text, name);
            return w["found"].toBool() && w["enabled"].toBool();
        },
        QStringLiteral("\"%1\" in %2").arg(text, window));
    click(centreOf(w));
}

void Session::answerBox(const QString& button) {
    answerBox(waitForBox(), button);
}

// Button texts are compared without their mnemonic mark, so "&Yes" answers to "Yes". The wait ends
// when no box with this text shows, which lets a following box with another text come up without
// holding it back.
void Session::answerBox(const QJsonObject& box, const QString& button) {
    for (const QJsonValue& b : box["buttons"].toArray()) {
        if (b["text"].toString().remove(QLatin1Char('&')) != button) continue;
        click(centreOf(b.toObject()));
        const QString text = box["text"].toString();
        waitUntil(
            [&] {
                for (const QJsonValue& shown : boxes())
                    if (shown["text"].toString() == text) return false;
                return true;
            },
            QStringLiteral("the box \"%1\" to close").arg(text));
        return;
    }
    shot(QStringLiteral("no-such-button"));
    throw StepFailure("the box \"" + box["text"].toString().toStdString() + "\" has no button " +
                      button.toStdString());
}

// The file box is recognised by its class and must be active, since the keys go to whatever has
// the focus. The shortcut selects the name already there, so the path replaces it. It returns
// after Return is sent, without waiting for the box to close.
void Session::answerFileBox(const QString& path) {
    waitUntil(
        [&] {
            for (const QJsonValue& w : windows())
                if (w["class"].toString() == QLatin1String("QFileDialog") && w["active"].toBool())
                    return true;
            return false;
        },
        QStringLiteral("the file box"));
    input().key(QStringLiteral("a"), false, true);
    input().type(path);
    input().key(QStringLiteral("Return"));
}

void Session::typeInto(const QString& window, const QString& name, const QString& text, int index) {
    clickWidget(window, name, index);
    // Typing goes to the focused control, so the click alone is not enough: keys sent before the
    // focus arrives could land elsewhere.
    waitUntil([&] { return widget(window, name, index)["focus"].toBool(); },
              QStringLiteral("the focus in ") + name);
    input().type(text);
}

void Session::replaceText(const QString& window, const QString& name, const QString& text,
                          int index) {
    // An empty text makes typeInto only click and wait for the focus; the selection and the real
    // text follow.
    typeInto(window, name, QString(), index);
    input().key(QStringLiteral("a"), false, true);
    input().type(text);
}

// Aims 6 pixels inside the right edge: a list at x 100 and 120 wide ends at 219 and is clicked at
// 213. The list counts as dropped once the focus is in a window other than `window`.
void Session::dropDown(const QString& window, const QRect& area, const QString& what) {
    click({area.right() - 6, area.center().y()});
    waitUntil(
        [&] {
            const QJsonObject f = focus();
            return f["found"].toBool() && f["window"].toString() != window;
        },
        what);
}

// The key box is compared after trimming, so padding around the key does not matter. Waiting for
// it proves that the intended item was taken, not just that the list closed.
void Session::pickItem(const QString& window, int list, const QString& name, const QString& key) {
    dropDown(window, rectOf(widget(window, QStringLiteral("dcmbObject"), list)),
             QStringLiteral("the list to drop down with the focus"));
    input().type(name);
    input().key(QStringLiteral("Return"));
    waitUntil(
        [&] {
            return widget(window, QStringLiteral("txtObject"), list)["text"].toString().trimmed() ==
                   key;
        },
        QStringLiteral("the key of %1 in the box").arg(name));
}

// Only rows now on show are searched, by their first cell; nothing is scrolled. If several carry
// the key, the last one is used. The press is aimed 40 pixels into the grid at half the row's
// height: top 100 and bottom 117 give 108.
void Session::chooseRow(const QString& window, const QString& key, int keyBox) {
    QJsonObject g;
    waitUntil([&] { return !(g = grid(window))["shown"].toArray().isEmpty(); },
              QStringLiteral("the grid's rows"));
    int row = -1;
    QPoint at;
    for (const QJsonValue& r : g["shown"].toArray())
        if (r["cells"].toArray().first().toString() == key) {
            row = r["row"].toInt();
            at = {g["x"].toInt() + 40, (r["top"].toInt() + r["bottom"].toInt()) / 2};
        }
    if (row < 0) throw StepFailure("no row shows " + key.toStdString());
    pressUntil(
        at, [&] { return grid(window)["row"].toInt() == row; }, QStringLiteral("the row"));
    // The grid marks the row before its record need be loaded, so the key box is waited for
    // separately.
    waitUntil([&] { return widget(window, QStringLiteral("txtObject"), keyBox)["text"] == key; },
              QStringLiteral("the row's record loaded"));
}

// Tries one, two and then three presses of Down, each time in a freshly opened list, and stops as
// soon as the wanted field shows. If it shows already, nothing is pressed. Each try waits for the
// focus to return to the search window, so the next click does not meet an open list.
void Session::chooseSearchField(const QString& field) {
    const QString search = QStringLiteral("frmSearch");
    const QString list = QStringLiteral("cmbObject");
    const auto chosen = [&] { return widget(search, list)["text"].toString(); };
    const QRect area = rectOf(widget(search, list));
    for (int downs = 1; downs <= 3 && chosen() != field; ++downs) {
        dropDown(search, area, QStringLiteral("the field list to drop down"));
        for (int i = 0; i < downs; ++i)
            input().key(QStringLiteral("Down"));
        input().key(QStringLiteral("Return"));
        waitUntil([&] { return focus()["window"].toString() == search; },
                  QStringLiteral("the field list to close"));
    }
    if (chosen() != field)
        throw StepFailure("the Search By list shows " + chosen().toStdString() + ", not " +
                          field.toStdString());
}

void Session::submitLogIn(const QString& userName) {
    waitForWindow(QStringLiteral("frmLogin"));
    typeInto(QStringLiteral("frmLogin"), QStringLiteral("txtLogin"), userName);
    typeInto(QStringLiteral("frmLogin"), QStringLiteral("txtPassword"), Program::rootPassword());
    shot(QStringLiteral("login"));
    clickWidget(QStringLiteral("frmLogin"), QStringLiteral("vbLogin"));
    waitForWindowGone(QStringLiteral("frmLogin"));
}

void Session::logIn(const QString& userName) {
    submitLogIn(userName);
    // Shown, placed by the window manager and given the focus; or, on a busy machine, already
    // behind a modal window it opened at log-in (the due list) before it was seen active.
    waitUntil(
        [&] {
            // The main window must be visible in either case. The check for an empty active name
            // matters: with no active and no modal window both names are empty and would otherwise
            // count as equal.
            const QJsonObject shown = ask({{"q", "windows"}});
            const QString active = shown["active"].toString();
            return !window(QStringLiteral("frmMain")).isEmpty() &&
                   (active == QLatin1String("frmMain") ||
                    (!active.isEmpty() && active == shown["modal"].toString()));
        },
        QStringLiteral("the main window to be active"));
}

// An item in a group whose panel is closed does not count, so this waits for the group to open but
// does not open it.
QJsonObject Session::explorerItem(const QString& caption) {
    QJsonObject item;
    waitUntil(
        [&] {
            const QJsonObject bar =
                ask({{"q", "explorer"}, {"window", "frmMain"}, {"name", "Ebar"}});
            for (const QJsonValue& g : bar["groups"].toArray())
                for (const QJsonValue& i : g["items"].toArray())
                    if (i["caption"].toString() == caption && g["panelVisible"].toBool()) {
                        item = i.toObject();
                        return true;
                    }
            return false;
        },
        QStringLiteral("the explorer bar's item ") + caption);
    return item;
}

void Session::clickExplorerItem(const QString& caption) {
    click(centreOf(explorerItem(caption)));
}

QJsonObject Session::openFromExplorer(const QString& caption, const QString& window) {
    clickExplorerItem(caption);
    return waitForWindow(window);
}

// The control names limit the search by text, so the same words elsewhere in the main window are
// not clicked. The tab goes first because the button is waited for as a shown control.
QJsonObject Session::openFromRibbon(const QString& tab, const QString& caption,
                                    const QString& window) {
    clickText(QStringLiteral("frmMain"), tab, QStringLiteral("Tab_caption"));
    clickText(QStringLiteral("frmMain"), caption, QStringLiteral("Button_Caption"));
    return waitForWindow(window);
}

// Searches windows() directly, without window()'s test for visibility, so a window that is not
// showing can be brought back as well.
void Session::activateFromTaskBar(const QString& name) {
    QString xid;
    for (const QJsonValue& w : windows())
        if (w["name"].toString() == name) xid = w["xid"].toString();
    if (xid.isEmpty()) throw StepFailure("no window " + name.toStdString());
    Display* d = display_->connection();
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(xid.toULongLong());
    e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // from a pager or task bar
    e.xclient.data.l[1] = CurrentTime;
    // The request goes to the root window with the masks that a window manager listens on, as the
    // window manager conventions ask. Xlib buffers requests, hence the flush. Nothing here waits
    // for the activation; the caller does.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    XFlush(d);
}

// The order comes from the window manager's list; the probe only supplies names. Windows of the
// list that the probe does not know are left out.
QStringList Session::stacking() {
    const QJsonArray shown = windows();
    QStringList names;
    for (unsigned long xid : display_->property(0, "_NET_CLIENT_LIST_STACKING"))
        for (const QJsonValue& w : shown)
            if (w["xid"].toString() == QString::number(xid)) names.append(w["name"].toString());
    return names;
}

// A description without an xid reads as 0 and throws, which keeps a wrong argument apart from the
// empty result of a window that has since closed.
std::vector<unsigned long> Session::xProperty(const QJsonObject& window, const char* property) {
    const unsigned long xid = window["xid"].toString().toULong();
    if (!xid) throw StepFailure("no window to read " + std::string(property) + " of");
    return display_->property(xid, property);
}

QRect Session::screenRect() const {
    return {0, 0, display_->width(), display_->height()};
}

// A null area means the whole screen. Others are clipped: on a screen 1280 wide, x 1200 with width
// 200 leaves 80 columns, so the image can be smaller than asked.
QImage Session::screen(QRect area) {
    input().sync();
    // The server refuses to read outside the screen; a window partly off it shows its rest.
    return grabScreen(display_->connection(),
                      area.isNull() ? screenRect() : area.intersected(screenRect()));
}

// The counter runs through the whole session, not per case, and is padded to two digits, as in
// "Suite.Case-03-login.png". Pictures of one session thus sort in the order they were taken.
void Session::shot(const QString& step) {
    const QString file = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(outputFolder(), currentCaseName())
                             .arg(++shots_, 2, 10, QLatin1Char('0'))
                             .arg(step);
    screen().save(file);
}

}  // namespace e2e
