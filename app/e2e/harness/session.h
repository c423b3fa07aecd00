#pragma once
// One run of the program for a group of cases: its own X server and window manager, the
// program on a fresh database, logged in as root. Cases act through XInput and look through
// the probe; every wait polls a condition with a time limit (stretched by the machine's load,
// see load_clock.h), and fails at once when the program ended or showed an unexpected run-time
// error box. A failed step throws, with a
// picture of the screen.

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "harness/probe_client.h"
#include "harness/program.h"
#include "harness/test_database.h"
#include "harness/x_display.h"
#include "harness/x_input.h"

// Texts in the cases' messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace e2e {

struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Seed = std::function<void(TestDatabase&)>;

// A test-only host program of the controls, run instead of the program.
struct HostProgram {
    QString path;
};

QRect rectOf(const QJsonObject& described);
QPoint centreOf(const QJsonObject& described);

class Session : private InputWitness {
  public:
    explicit Session(const Seed& seed = {});
    explicit Session(const HostProgram& host);
    ~Session();

    XInput& input() { return *inputDevice_; }
    // The X server of the session, for input sent without waiting for the program to read it.
    XDisplay& display() { return *display_; }
    Program& program() { return *program_; }
    // A fresh connection to the program's database file.
    std::unique_ptr<TestDatabase> database() const;
    // The probe's answer; empty when none came within `ms` (the program is busy).
    QJsonObject ask(const QJsonObject& question, int ms = 5000);

    // ---- Waiting (every wait also checks the program's health).
    void waitUntil(const std::function<bool()>& condition, const QString& what, int ms = 15000);
    // The same, answering false on time-out instead of failing.
    bool poll(const std::function<bool()>& condition, int ms = 5000);
    // Fails when the program ended or shows a run-time error box (unless expected).
    void checkHealthy();
    void setRunTimeErrorExpected(bool expected) { runTimeErrorExpected_ = expected; }
    // Lets a moment pass in which nothing should happen, checking that nothing did.
    void settle(int ms = 400);

    // ---- What is shown.
    QJsonArray windows();
    // The shown top-level window of that name; an empty object when there is none.
    QJsonObject window(const QString& name);
    QJsonObject waitForWindow(const QString& name);
    void waitForWindowGone(const QString& name);
    QJsonObject widget(const QString& window, const QString& name, int index = -1);
    // A shown control with that caption or text ("&File" reads "File"), of that name if given.
    QJsonObject widgetWithText(const QString& window, const QString& text,
                               const QString& name = {});
    QJsonObject grid(const QString& window, const QString& name = QStringLiteral("LedgerGrid1"));
    // A data grid: "rows", each an array of its cells (place and text).
    QJsonObject dataGrid(const QString& window, const QString& name);
    QJsonArray boxes();
    // The one box shown, waited for; fails when another number of boxes shows.
    QJsonObject waitForBox();
    QJsonObject focus();
    // The program's windows by name as the window manager stacks them, the lowest first.
    QStringList stacking();
    // A window's property of 32-bit items as the X server holds it (`window` as windows()
    // describes it); empty once the window has gone.
    std::vector<unsigned long> xProperty(const QJsonObject& window, const char* name);
    QJsonObject pointer();
    QPoint blankPoint(const QString& window);

    // ---- Acting as a user.
    void click(QPoint at, bool quick = false);
    // A slow click that holds the button until the program shows it handled the press.
    void pressUntil(QPoint at, const std::function<bool()>& pressHandled, const QString& what);
    void clickWidget(const QString& window, const QString& name, int index = -1,
                     bool quick = false);
    void clickText(const QString& window, const QString& text, const QString& name = {});
    // Clicks the box's button of that text and waits until the box has gone.
    void answerBox(const QString& button);
    // The same for a box already found (one of several shown: a file box's own question).
    void answerBox(const QJsonObject& box, const QString& button);
    // Names a file in the file box that has come up, as a user types its path, and takes it.
    void answerFileBox(const QString& path);
    void typeInto(const QString& window, const QString& name, const QString& text, int index = -1);
    // Clicks into the box, selects all it holds and types `text` over it.
    void replaceText(const QString& window, const QString& name, const QString& text,
                     int index = -1);

    // Picks the item that begins with `name` from pick list `list` (dcmbObject) as a user does:
    // the list's button, the name's first letters typed into the list that drops down, Enter;
    // waits until the box beside the list (txtObject of the same index) holds the item's key.
    void pickItem(const QString& window, int list, const QString& name, const QString& key);

    // Chooses the field in the Search Engine's Search By list, which takes no typing, as a user
    // does: its list dropped down with the arrow, the arrow keys, Enter.
    void chooseSearchField(const QString& field);

    // Presses the record list's row that shows `key` first and waits until its record shows,
    // `key` in box `keyBox` of txtObject.
    void chooseRow(const QString& window, const QString& key, int keyBox);

    // ---- The program's shell.
    // As that user, whose password the seed made the root's.
    void logIn(const QString& userName = QStringLiteral("root"));
    // The same without waiting for the main window: a box of the due check may take the focus
    // before the main window has it.
    void submitLogIn(const QString& userName = QStringLiteral("root"));
    // The explorer bar's item of that caption, once its group is open.
    QJsonObject explorerItem(const QString& caption);
    void clickExplorerItem(const QString& caption);
    // Opens a window from the explorer bar's item of that caption.
    QJsonObject openFromExplorer(const QString& caption, const QString& window);

    // Opens a window from the ribbon: its tab, then its button.
    QJsonObject openFromRibbon(const QString& tab, const QString& caption, const QString& window);

    // Brings a window back as a task bar would: asks the window manager to activate it.
    void activateFromTaskBar(const QString& window);

    // A picture of the whole screen for this step of the running case.
    void shot(const QString& step);
    QImage screen(QRect area = {});

  private:
    void startDisplay();
    // Waits until the program's probe answers.
    void connectToProgram();
    QRect screenRect() const;
    Reading reading(QPoint pointer) override;
    void waitUntilRead(qint64 count) override;
    // Clicks the arrow at the right of the list box `area` of `window` and waits until the list
    // that drops down has the focus.
    void dropDown(const QString& window, const QRect& area, const QString& what);

    std::unique_ptr<XDisplay> display_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<ProbeClient> probe_;
    std::unique_ptr<XInput> inputDevice_;
    bool runTimeErrorExpected_ = false;
    int shots_ = 0;
};

}  // namespace e2e
