// What the user waits for on a real display at a real site's scale (the generated site:
// 10 000 facilities, 30 000 activities, 2 000 frequency types, 100 000 log rows). The real
// program runs on an X server of its own and is worked through XTest; each action is timed
// from its input to the last paint of the window it changes (a report: to its preview's first
// paint, which shows the first page while the others are composed). Beside each, taking turns
// with it in the same benchmark, the least a window can do for the same rows: their raw SQLite
// rows in a QTableView (the report: on a page's view) in a window of the same size, shown by
// this process on an X server of its own, timed from its start to the same paint the same way
// (the counter minimal_ms).
//
// Log-in is timed from Return in the password box to the due list's last paint; the manual
// time reported is the work beyond the main window's one-second timer and the password check
// (an Argon2id verification: the program's own, from Return to its log-in window hidden; the
// minimal side's, timed inside its own run), both given apart as counters.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "core/due_rules/due_list_range.h"
#include "core/due_rules/next_due_engine.h"
#include "core/shell/login_password.h"
#include "harness/x_display.h"
#include "maintenance/due/due_queries.h"
#include "probe/paint_clock.h"
#include "program/site_database.h"
#include "reports/report_catalog.h"
#include "screen/last_paint.h"
#include "screen/minimal_windows.h"
#include "screen/program_on_screen.h"
#include "support/failed_repetitions.h"

namespace {

using bench::SiteDatabase;
using screen::lastPaintOf;

constexpr qint64 kDueTimerNs = 1'000'000'000;  // the main window's timer before the due check

probe::PaintClock* ownPaints = nullptr;

// A side's time is the median of its repetitions: one slow moment of the shared machine in one
// repetition then moves neither side's figure, nor so the ratio.
void repeated(benchmark::internal::Benchmark* b, int iterations, int repetitions) {
    b->Iterations(iterations)
        ->Repetitions(repetitions)
        ->DisplayAggregatesOnly()
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
// Fifteen openings, each a repetition of its own. Five to a repetition, averaged, a slow one
// (the first of its window in the program, the first after the other side's benchmark, one the
// machine held up) moved its repetition by a fifth of its delay, and the median of three such
// repetitions followed it: the same code read 0.77 to 1.24 from run to run.
void fifteenOpenings(benchmark::internal::Benchmark* b) {
    repeated(b, 1, 15);
}
void nineLogIns(benchmark::internal::Benchmark* b) {
    repeated(b, 1, 9);
}
// One opening a repetition, each of a new program: the median of five first openings.
void fiveFirstOpenings(benchmark::internal::Benchmark* b) {
    repeated(b, 1, 5);
}

// The repetition of the benchmark running, from 0: what a side prepares for its openings (the
// site as they need it) is prepared in the first, once for all of them.
int& repetition() {
    static int index = 0;
    return index;
}
bool firstRepetition() {
    return repetition() == 0;
}

double seconds(qint64 ns) {
    return double(ns) / 1e9;
}

// One measurement of a side of a pair, in nanoseconds; it sets its own counters (the minimal
// side's named "minimal_...").
using Side = std::function<qint64()>;

// The two sides of a pair take turns, one measurement of each a repetition, the side going
// first alternating from one repetition to the next: the machine's speed changes in the course
// of a run (a shared machine's load comes and goes), and a pair measured one side after the
// other had that change decide its ratio (the program's fifteen openings of Facilities read
// 37-42 ms six times, then 48-106 ms). The benchmark's time is the program's; the minimal
// window's is its counter minimal_ms. The program goes first in the first repetition: the
// minimal window takes the size the program's window had.
//
// Each side is measured in the state a user meets: after a pause longer than the program's
// quiet moment, its memory return ended. Measured right after the other side, the program
// opened a window either just after its own window closed or after its return, as the turns
// fell, and the return's cost went into every other repetition (Facilities at 10x: 130-145 ms
// against 252-267 ms). What the return ran on past the pause is the counter return_over_ms.
void takeTurns(benchmark::State& state, const Side& program, const Side& minimal) {
    double returnOver = 0;
    const auto paused = [&](const Side& side) {
        returnOver = std::max(returnOver, screen::pauseAsAUser());
        return side();
    };
    for ([[maybe_unused]] auto _ : state) {
        qint64 programNs = 0;
        qint64 minimalNs = 0;
        if (repetition() % 2 == 0) {
            programNs = paused(program);
            minimalNs = paused(minimal);
        } else {
            minimalNs = paused(minimal);
            programNs = paused(program);
        }
        state.SetIterationTime(seconds(programNs));
        state.counters["minimal_ms"] = double(minimalNs) / 1e6;
        state.counters["return_over_ms"] = returnOver;
    }
}

// The size each program window had, for its minimal counterpart.
QHash<QString, QSize>& sizes() {
    static QHash<QString, QSize> known;
    return known;
}

QSize sizeOf(const QString& window) {
    return sizes().value(window, QSize(1000, 700));
}

qint64 lastOwnPaint(qint64 since) {
    return screen::waitForLastPaint([] { return ownPaints->lastPaint(screen::kMinimalWindow); },
                                    screen::runEventsForAMoment, since, screen::kMinimalWindow);
}

// The paint an action is timed to, the same on both sides of a pair: the last one, once the
// window has settled, or the first after it showed (what the user saw first).
enum class Until { LastPaint, FirstPaint };

// Shows this process's window and returns how long it took to that paint.
qint64 timeMinimal(const std::function<std::unique_ptr<QWidget>()>& show,
                   Until until = Until::LastPaint) {
    const qint64 start = probe::monotonicNs();
    std::unique_ptr<QWidget> window = show();
    qint64 end = lastOwnPaint(start);
    if (until == Until::FirstPaint) end = ownPaints->firstPaint(screen::kMinimalWindow);
    if (end <= start) throw std::runtime_error("the minimal window had no first paint");
    window.reset();
    screen::runEventsForAMoment();
    return end - start;
}

// What a minimal table shows, beside what the program's window shows.
void countRows(benchmark::State& state, const QWidget& table) {
    state.counters["minimal_rows"] = static_cast<const QTableView&>(table).model()->rowCount();
}

// ---- Log-in to the due list

const QString kStaffRow = QStringLiteral(
    "select title || ' ' || last_name || ' ' || first_name as full_name, password, staff_id, "
    "priviledges from tblStaff where user_name='staff1'");

// The password check alone, as the log-in makes it.
qint64 timePasswordCheck() {
    screen::RawRows staff(screen::site().raw(), kStaffRow);
    const qint64 start = probe::monotonicNs();
    const bool matched =
        shell::MatchPassword(staff.cell(0, 1).toString(), SiteDatabase::staffPassword()) !=
        shell::PasswordMatch::No;
    const qint64 took = probe::monotonicNs() - start;
    if (!matched) throw std::runtime_error("the site's password did not match");
    return took;
}

// The work beyond the timer and the password check; the whole and the check as counters, with
// the side's prefix.
qint64 reportLogIn(benchmark::State& state, const std::string& side, qint64 total,
                   qint64 password) {
    state.counters[side + "total_ms"] = double(total) / 1e6;
    state.counters[side + "password_ms"] = double(password) / 1e6;
    state.counters["timer_ms"] = double(kDueTimerNs) / 1e6;
    return total - kDueTimerNs - password;
}

// The program's own check, from Return to its log-in window hidden: the key's way in, the
// staff row's read and the password check. A check timed apart, in this process, would differ
// from the program's by the check's own spread (tens of milliseconds from run to run).
qint64 programsCheck(e2e::Session& s, qint64 returnPressed) {
    const qint64 hidden =
        s.ask({{"q", "painted"}, {"window", QStringLiteral("frmLogin")}})["hidden"].toInteger();
    if (hidden <= returnPressed) throw std::runtime_error("the log-in window was not hidden");
    return hidden - returnPressed;
}

qint64 programLogIn(benchmark::State& state) {
    const QString due = QStringLiteral("frmMaintainanceDue");
    std::unique_ptr<e2e::Session> s = screen::startOnSite();
    screen::typeLogIn(*s);
    const qint64 start = screen::keyTimed(*s, QStringLiteral("Return"));
    const qint64 total = lastPaintOf(*s, due, start) - start;
    sizes()[due] = screen::clientSize(*s, due);
    state.counters["rows"] = s->grid(due)["rows"].toInt();
    return reportLogIn(state, "", total, programsCheck(*s, start));
}

void execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Every overdue rule's next date from now, written by one statement prepared once.
void rollOverdueRules(sqlite3* db, const QDateTime& now) {
    screen::RawRows overdue(
        db,
        QStringLiteral("select freqdetail_id, Detail from tblFreqDetail where nextdue_date < '") +
            now.date().toString(Qt::ISODate) + QLatin1Char('\''));
    const maintenance::NextDueEngine engine;
    execute(db, "begin");
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "update tblFreqDetail set nextdue_date=? where freqdetail_id=?", -1,
                       &update, nullptr);
    for (int row = 0; row < overdue.rowCount(); ++row) {
        const maintenance::NextDue next =
            engine.NextDueDate(overdue.cell(row, 1).toString(), now, now);
        if (!next.computed()) continue;
        const QByteArray date = QDate::fromString(next.text, engine.DisplayDateFormat())
                                    .toString(Qt::ISODate)
                                    .toUtf8() +
                                " 00:00:00";
        sqlite3_bind_text(update, 1, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 2, overdue.cell(row, 0).toLongLong());
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    execute(db, "commit");
}

void waitForTheTimer() {
    QEventLoop loop;
    QTimer::singleShot(int(kDueTimerNs / 1'000'000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The same steps with nothing around them: the staff row, the password check, the timer, the
// roll, whether rows are due, the due list's rows in a table.
qint64 minimalLogIn(benchmark::State& state) {
    SiteDatabase& site = screen::site();
    site.restore();
    qint64 password = 0;
    const qint64 total = timeMinimal([&] {
        password = timePasswordCheck();
        waitForTheTimer();
        const QDateTime now = QDateTime::currentDateTime();
        rollOverdueRules(site.raw(), now);
        const QString dueList = due::dueListSql(now, now.addDays(7));
        site.rawRead(QStringLiteral("select exists (") + dueList + QLatin1Char(')'));
        std::unique_ptr<QWidget> table =
            screen::showTable(site.raw(), dueList, sizeOf(QStringLiteral("frmMaintainanceDue")));
        countRows(state, *table);
        return table;
    });
    return reportLogIn(state, "minimal_", total, password);
}

void BM_Screen_LogIn(benchmark::State& state) {
    takeTurns(
        state, [&] { return programLogIn(state); }, [&] { return minimalLogIn(state); });
}

// ---- Windows opened from the explorer bar

struct Opening {
    const char* caption;  // the explorer bar's item
    const char* window;
};

const Opening kDueListOpening{"Facilties Due For Maintainance", "frmMaintainanceDue"};
const Opening kFacilitiesOpening{"Facilities / Equipments", "frmEquipment"};
const Opening kFrequencyTypeOpening{"Frequency Type", "frmFrequencyType"};
const Opening kLifeSpanOpening{"Facility Life Span", "frmLifeSpan"};

// Opens the window by its item in the logged-in program: its time to its last paint.
qint64 timeOneOpening(benchmark::State& state, const Opening& o) {
    const QString window = QLatin1String(o.window);
    e2e::Session& s = screen::loggedInProgram();
    const QPoint item = e2e::centreOf(s.explorerItem(QLatin1String(o.caption)));
    const qint64 start = screen::releaseAt(s, item);
    const qint64 took = lastPaintOf(s, window, start) - start;
    sizes()[window] = screen::clientSize(s, window);
    state.counters["rows"] = s.grid(window)["rows"].toInt();
    return took;
}

// Opens the window by its item, times it to its last paint, closes it.
qint64 timeOpening(benchmark::State& state, const Opening& o) {
    const qint64 took = timeOneOpening(state, o);
    screen::closeWindow(screen::loggedInProgram(), QLatin1String(o.window));
    return took;
}

// The due lists open after log-in, whose roll has moved every overdue rule to its next date:
// most of the rows they show come from that roll, so their minimal windows read the site as
// the log-in leaves it.
enum class SiteState { AsGenerated, RolledAtLogIn };

// The minimal's table of the query, shown once in the window's size: its time to the last paint.
qint64 timeMinimalTableShown(benchmark::State& state, SiteDatabase& site, const QString& window,
                             const QString& sql) {
    return timeMinimal([&] {
        std::unique_ptr<QWidget> table = screen::showTable(site.raw(), sql, sizeOf(window));
        countRows(state, *table);
        return table;
    });
}

// The table a minimal window shows in place of each of the program's windows.
struct MinimalTable {
    QString window;
    QString sql;
    SiteState siteState = SiteState::AsGenerated;
};

MinimalTable dueListWeekTable() {
    const QDateTime now = QDateTime::currentDateTime();
    return {QStringLiteral("frmMaintainanceDue"), due::dueListSql(now, now.addDays(7)),
            SiteState::RolledAtLogIn};
}

MinimalTable facilitiesTable() {
    return {QStringLiteral("frmEquipment"), QStringLiteral("select * from QryFacility")};
}

MinimalTable frequencyTypeTable() {
    return {QStringLiteral("frmFrequencyType"), QStringLiteral("select * from tblFrequency")};
}

MinimalTable lifeSpanTable() {
    return {QStringLiteral("frmLifeSpan"), due::lifeSpanSql()};
}

// The site as the table needs it is made in the benchmark's first repetition.
qint64 timeMinimalTable(benchmark::State& state, const MinimalTable& table) {
    SiteDatabase& site = screen::site();
    if (firstRepetition()) {
        site.restore();
        if (table.siteState == SiteState::RolledAtLogIn)
            rollOverdueRules(site.raw(), QDateTime::currentDateTime());
    }
    return timeMinimalTableShown(state, site, table.window, table.sql);
}

// The program's opening and the minimal table take turns.
void timeOpeningPair(benchmark::State& state, const Opening& o, const MinimalTable& table) {
    takeTurns(
        state, [&] { return timeOpening(state, o); },
        [&] { return timeMinimalTable(state, table); });
}

void BM_Screen_DueListWeek(benchmark::State& state) {
    timeOpeningPair(state, kDueListOpening, dueListWeekTable());
}

// Beside each opening after the pause, the program's side opens Facilities again right after
// it closed, with the memory it let go still kept (its counter right_after_close_ms): the
// return must cost the next opening nothing it would not cost without it.
void BM_Screen_Facilities(benchmark::State& state) {
    const MinimalTable table = facilitiesTable();
    takeTurns(
        state,
        [&] {
            const qint64 took = timeOpening(state, kFacilitiesOpening);
            state.counters["right_after_close_ms"] =
                double(timeOpening(state, kFacilitiesOpening)) / 1e6;
            return took;
        },
        [&] { return timeMinimalTable(state, table); });
}

void BM_Screen_FrequencyType(benchmark::State& state) {
    timeOpeningPair(state, kFrequencyTypeOpening, frequencyTypeTable());
}

void BM_Screen_LifeSpan(benchmark::State& state) {
    timeOpeningPair(state, kLifeSpanOpening, lifeSpanTable());
}

// ---- First openings

// A window's first opening after log-in, the one a user meets: a new program logged in (the
// windows of its due check closed, the pause after them), the window opened once to its last
// paint. The program is
// ended after it: the next benchmark starts one of its own.
qint64 timeFirstOpening(benchmark::State& state, const Opening& o) {
    screen::endProgram();
    screen::loggedInProgram();
    screen::pauseAsAUser();
    const qint64 took = timeOneOpening(state, o);
    screen::endProgram();
    return took;
}

// The minimal's first opening: a new connection to the site, whose page cache is as empty as
// a new program's, and the table shown once.
qint64 timeMinimalFirstTable(benchmark::State& state, const MinimalTable& table) {
    SiteDatabase& site = screen::site();
    site.restore();
    if (table.siteState == SiteState::RolledAtLogIn) {
        rollOverdueRules(site.raw(), QDateTime::currentDateTime());
        site.reopen();
    }
    return timeMinimalTableShown(state, site, table.window, table.sql);
}

void timeFirstOpeningPair(benchmark::State& state, const Opening& o, const MinimalTable& table) {
    takeTurns(
        state, [&] { return timeFirstOpening(state, o); },
        [&] { return timeMinimalFirstTable(state, table); });
}

void BM_Screen_FirstDueListWeek(benchmark::State& state) {
    timeFirstOpeningPair(state, kDueListOpening, dueListWeekTable());
}

void BM_Screen_FirstFacilities(benchmark::State& state) {
    timeFirstOpeningPair(state, kFacilitiesOpening, facilitiesTable());
}

void BM_Screen_FirstFrequencyType(benchmark::State& state) {
    timeFirstOpeningPair(state, kFrequencyTypeOpening, frequencyTypeTable());
}

void BM_Screen_FirstLifeSpan(benchmark::State& state) {
    timeFirstOpeningPair(state, kLifeSpanOpening, lifeSpanTable());
}

// ---- The due list for a month

const QString kDueList = QStringLiteral("frmMaintainanceDue");

// Opens the window by its item and waits until it has drawn all it draws.
void openSettled(e2e::Session& s, const QString& caption, const QString& window) {
    const qint64 start = screen::releaseAt(s, e2e::centreOf(s.explorerItem(caption)));
    lastPaintOf(s, window, start);
}

// The list runs to a week ahead; its end date's calendar steps a month on with Page Down,
// which sets the date, and the list reloads.
qint64 programDueListMonth(benchmark::State& state) {
    e2e::Session& s = screen::loggedInProgram();
    openSettled(s, QStringLiteral("Facilties Due For Maintainance"), kDueList);
    const QRect picker = e2e::rectOf(s.widget(kDueList, QStringLiteral("dtpObject"), 0));
    s.click({picker.right() - 6, picker.center().y()});
    s.waitUntil([&] { return !screen::clientSize(s, QStringLiteral("QCalendarPopup")).isEmpty(); },
                QStringLiteral("the calendar"));
    const qint64 start = screen::keyTimed(s, QStringLiteral("Page_Down"));
    const qint64 took = lastPaintOf(s, kDueList, start) - start;
    state.counters["rows"] = s.grid(kDueList)["rows"].toInt();
    s.input().key(QStringLiteral("Return"));
    screen::closeWindow(s, kDueList);
    return took;
}

void BM_Screen_DueListMonth(benchmark::State& state) {
    const QDateTime now = QDateTime::currentDateTime();
    const MinimalTable month{kDueList, due::dueListSql(now, now.addDays(7).addMonths(1)),
                             SiteState::RolledAtLogIn};
    takeTurns(
        state, [&] { return programDueListMonth(state); },
        [&] { return timeMinimalTable(state, month); });
}

// ---- A facility's activities and log

const QString kFacilities = QStringLiteral("frmEquipment");

QString& chosenFacility() {
    static QString id = QStringLiteral("1");
    return id;
}

// The middle of the first row the window's list shows.
QPoint firstShownRow(e2e::Session& s, const QString& window) {
    const QJsonObject grid = s.grid(window);
    const QJsonObject row = grid["shown"].toArray().first().toObject();
    return {grid["x"].toInt() + 40, (row["top"].toInt() + row["bottom"].toInt()) / 2};
}

// Opens the facilities and chooses the first, whose id the minimal windows then read.
void openFirstFacility(e2e::Session& s) {
    openSettled(s, QStringLiteral("Facilities / Equipments"), kFacilities);
    s.pressUntil(
        firstShownRow(s, kFacilities), [&] { return s.grid(kFacilities)["row"].toInt() == 0; },
        QStringLiteral("the first facility"));
    chosenFacility() = s.widget(kFacilities, QStringLiteral("txtObject"), 0)["text"].toString();
}

// Where the deck's tab of that number lies: the strip along its top, in equal parts.
QPoint tabAt(e2e::Session& s, int tab) {
    const QRect deck = e2e::rectOf(s.widget(kFacilities, QStringLiteral("TabDeck1")));
    constexpr int kTabs = 3;
    return {deck.left() + deck.width() * (2 * tab + 1) / (2 * kTabs), deck.top() + 10};
}

// From whichever tab shows: the window's Exit is on its first.
void closeFacilities(e2e::Session& s) {
    lastPaintOf(s, kFacilities, screen::pressAt(s, tabAt(s, 0)));
    screen::closeWindow(s, kFacilities);
}

// Chooses the first facility, then times its activities' tab and its log's tab, each to its
// last paint.
qint64 programActivitiesAndLog(benchmark::State& state) {
    e2e::Session& s = screen::loggedInProgram();
    openFirstFacility(s);
    qint64 took = 0;
    for (int tab : {1, 2}) {
        const qint64 start = screen::pressAt(s, tabAt(s, tab));
        took += lastPaintOf(s, kFacilities, start) - start;
    }
    // What the tabs showed: none would mean they were not reached.
    state.counters["activities"] =
        s.grid(kFacilities, QStringLiteral("LedgerGrid2"))["rows"].toInt();
    state.counters["log_rows"] = s.grid(kFacilities, QStringLiteral("LedgerGrid3"))["rows"].toInt();
    closeFacilities(s);
    return took;
}

// The facility's rows shown in a table already on screen, as its tabs show them.
qint64 minimalActivitiesAndLog() {
    SiteDatabase& site = screen::site();
    if (firstRepetition()) site.restore();
    const QString id = chosenFacility();
    std::unique_ptr<QWidget> window = screen::showTable(
        site.raw(), QStringLiteral("select * from QryFacility"), sizeOf(kFacilities));
    auto& table = static_cast<QTableView&>(*window);
    lastOwnPaint(0);
    qint64 took = 0;
    for (const QString& sql :
         {QStringLiteral("select * from tblMaintainance where Facility_Id=") + id,
          QStringLiteral("select * from qrymLog where Facility_Id=") + id}) {
        const qint64 start = probe::monotonicNs();
        screen::showRowsIn(table, site.raw(), sql);
        took += lastOwnPaint(start) - start;
    }
    window.reset();
    screen::runEventsForAMoment();
    return took;
}

void BM_Screen_FacilityActivitiesAndLog(benchmark::State& state) {
    takeTurns(
        state, [&] { return programActivitiesAndLog(state); },
        [] { return minimalActivitiesAndLog(); });
}

// ---- The reports' first pages

const QString kPreview = QStringLiteral("ReportPreview");

// From the window manager's title bar, as a user closes it: a key might go to no window while
// the window manager has not yet given the preview the focus.
void closePreview(e2e::Session& s) {
    QRect frame;
    for (const QJsonValue& w : s.windows())
        if (w["name"].toString() == kPreview) frame = e2e::rectOf(w["frame"].toObject());
    s.click(QPoint(frame.right() - 8, frame.top() + 8));
    s.waitUntil([&] { return screen::clientSize(s, kPreview).isEmpty(); },
                QStringLiteral("the preview to close"));
}

// Where a report is printed from: the window (and page) whose Print button prints it, reached
// from a program just logged in; the Print button; closing what was opened.
struct ReportPrint {
    std::function<void(e2e::Session&)> open;
    QString window;
    QString print;
    std::function<void(e2e::Session&)> close;
};

// Times the press on Print to the preview's first page painted. Beside it, the most the
// program held from the press until the preview had composed every page, and what it held just
// after log-in.
qint64 timeReport(benchmark::State& state, const ReportPrint& print) {
    state.counters["loggedIn_mb"] = screen::loggedInMb();
    e2e::Session& s = screen::loggedInProgram();
    print.open(s);
    screen::resetPeakMemory(s);
    const qint64 start = screen::pressAt(s, e2e::centreOf(s.widget(print.window, print.print)));
    // Its first paint shows the first page; the others are composed after it, while the page
    // count it shows grows.
    lastPaintOf(s, kPreview, start);
    const qint64 took = screen::firstPaintOf(s, kPreview) - start;
    state.counters["peak_mb"] = screen::peakMb(s);
    sizes()[kPreview] = screen::clientSize(s, kPreview);
    closePreview(s);
    print.close(s);
    return took;
}

// The first page of the report's rows as a plain page shows them: as many as fit, only those
// read. Timed to its first paint, as the preview is: the page is whole in it.
qint64 timeMinimalPage(const QString& sql) {
    SiteDatabase& site = screen::site();
    if (firstRepetition()) site.restore();
    return timeMinimal([&] { return screen::showFirstPage(site.raw(), sql, sizeOf(kPreview)); },
                       Until::FirstPaint);
}

// The report printed by the program and the first page of its rows take turns. The rows are
// named once the program has gone first: a facility's report reads the facility it chose.
void timeReportPair(benchmark::State& state, const ReportPrint& print,
                    const std::function<QString()>& rows) {
    takeTurns(
        state, [&] { return timeReport(state, print); }, [&] { return timeMinimalPage(rows()); });
}

const reports::RegisterReport& reportOf(const char* layout) {
    return *reports::FindRegisterReport(QLatin1String(layout));
}

// The chosen facility's rows of a grouped report, in its order.
QString rowsOfChosenFacility(const char* layout) {
    return reports::DetailQuery(reportOf(layout), chosenFacility().toLongLong());
}

void BM_Screen_FacilityReport(benchmark::State& state) {
    timeReportPair(state,
                   {[](e2e::Session& s) {
                        openSettled(s, QStringLiteral("Facilities / Equipments"), kFacilities);
                    },
                    kFacilities, QStringLiteral("vbPrint"), closeFacilities},
                   [] { return reports::TopQuery(reportOf("rptFacility"), {}); });
}

// The first facility's report printed from its tab of that number by its Print button.
ReportPrint fromFacilityTab(int tab, const QString& print) {
    return {[tab](e2e::Session& s) {
                openFirstFacility(s);
                lastPaintOf(s, kFacilities, screen::pressAt(s, tabAt(s, tab)));
            },
            kFacilities, print, closeFacilities};
}

// One facility's log.
void BM_Screen_MaintLogReport(benchmark::State& state) {
    timeReportPair(state, fromFacilityTab(2, QStringLiteral("vbPrintX")),
                   [] { return rowsOfChosenFacility("rptMaintLog"); });
}

// One facility's activities.
void BM_Screen_MaintainanceReport(benchmark::State& state) {
    timeReportPair(state, fromFacilityTab(1, QStringLiteral("vbPrint")),
                   [] { return rowsOfChosenFacility("rptMaintainance"); });
}

const QString kFrequencyType = QStringLiteral("frmFrequencyType");

// Beside it, the frequency types a page can show, each with its rules.
void BM_Screen_FrequencyReport(benchmark::State& state) {
    timeReportPair(
        state,
        {[](e2e::Session& s) { openSettled(s, QStringLiteral("Frequency Type"), kFrequencyType); },
         kFrequencyType, QStringLiteral("vbPrint"),
         [](e2e::Session& s) { screen::closeWindow(s, kFrequencyType); }},
        [] {
            return QStringLiteral(
                "select * from (select * from tblFrequency order by Frequency_Id limit 60) f left "
                "join tblFreqDetail d on d.frequency_id = f.Frequency_Id order by f.Frequency_Id, "
                "d.freqdetail_id");
        });
}

const QString kComplaints = QStringLiteral("frmViewComplaints");
const QString kComplaint = QStringLiteral("frmAdmComplaint");

// The complaint list's first complaint opened; its window prints the list's complaints.
void BM_Screen_ComplaintsReport(benchmark::State& state) {
    timeReportPair(state,
                   {[](e2e::Session& s) {
                        openSettled(s, QStringLiteral("View User Complaints"), kComplaints);
                        s.input().doubleClick(firstShownRow(s, kComplaints));
                        s.waitForWindow(kComplaint);
                        lastPaintOf(s, kComplaint, 0);
                    },
                    kComplaint, QStringLiteral("vbPrint"),
                    [](e2e::Session& s) {
                        screen::closeWindow(s, kComplaint);
                        screen::closeWindow(s, kComplaints);
                    }},
                   [] { return reports::TopQuery(reportOf("rptComplaints"), {}); });
}

// ---- Memory once the windows have closed

// Each window of the measured actions opened to its last paint and closed again, the report's
// preview too.
void openAndCloseEachWindow(e2e::Session& s) {
    for (const auto& [caption, window] :
         {std::pair{"Facilties Due For Maintainance", "frmMaintainanceDue"},
          std::pair{"Frequency Type", "frmFrequencyType"},
          std::pair{"Facility Life Span", "frmLifeSpan"},
          std::pair{"Facilities / Equipments", "frmEquipment"}}) {
        openSettled(s, QLatin1String(caption), QLatin1String(window));
        if (QLatin1String(window) == kFacilities) {
            const qint64 pressed =
                screen::pressAt(s, e2e::centreOf(s.widget(kFacilities, QStringLiteral("vbPrint"))));
            lastPaintOf(s, kPreview, pressed);
            closePreview(s);
        }
        screen::closeWindow(s, QLatin1String(window));
    }
}

// What the program holds in RAM once quiet: windows are destroyed once their closing handlers
// have returned, and the memory they let go comes back once the program has been quiet for a
// moment.
double quietResidentMb(e2e::Session& s) {
    screen::pauseAsAUser();
    return screen::residentMb(s);
}

// A program just logged in (the windows of its due check closed) opens and closes every
// window twice. The first round fills what is kept for the next opening (the database's page
// cache, the fonts' glyphs); after the second, what stayed in RAM beyond what the first left is
// held against what the windows took: their peak beyond it, or, where the memory the first
// round's return touched again held them, what they let go of the heap as they closed. A
// window that leaks what it showed leaves it in both: a leaked due list is most of what stays. Held
// against the memory after log-in instead, a leak of the whole due list at ten times the site (17.7
// MB) read 1.22, below a goal of 1.5. The manual time is that of the second round's openings, and
// tells nothing.
void BM_Screen_MemoryAfterClosing(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        screen::endProgram();
        e2e::Session& s = screen::loggedInProgram();
        const double loggedIn = quietResidentMb(s);
        openAndCloseEachWindow(s);
        const double before = quietResidentMb(s);
        screen::resetPeakMemory(s);
        const qint64 start = probe::monotonicNs();
        openAndCloseEachWindow(s);
        state.SetIterationTime(seconds(probe::monotonicNs() - start));
        const double peak = screen::peakMb(s);
        const double closed = quietResidentMb(s);
        const double letGo = screen::letGoMb(s);
        state.counters["loggedIn_mb"] = loggedIn;
        state.counters["before_mb"] = before;
        state.counters["peak_mb"] = peak;
        state.counters["closed_mb"] = closed;
        state.counters["letGo_mb"] = letGo;
        state.counters["stayed_mb"] = closed - before;
        state.counters["took_mb"] = std::max(peak - before, letGo);
    }
}

void onePass(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Every pair on the generated site, then on one ten times its size (named /1x and /10x), so
// that what grows with the site shows.
void registerPairs() {
    struct Entry {
        const char* name;
        void (*run)(benchmark::State&);
        void (*apply)(benchmark::internal::Benchmark*);
    };
    static const Entry entries[] = {
        {"BM_Screen_MemoryAfterClosing", BM_Screen_MemoryAfterClosing, onePass},
        {"BM_Screen_LogIn", BM_Screen_LogIn, nineLogIns},
        {"BM_Screen_DueListWeek", BM_Screen_DueListWeek, fifteenOpenings},
        {"BM_Screen_Facilities", BM_Screen_Facilities, fifteenOpenings},
        {"BM_Screen_FrequencyType", BM_Screen_FrequencyType, fifteenOpenings},
        {"BM_Screen_LifeSpan", BM_Screen_LifeSpan, fifteenOpenings},
        {"BM_Screen_FirstDueListWeek", BM_Screen_FirstDueListWeek, fiveFirstOpenings},
        {"BM_Screen_FirstFacilities", BM_Screen_FirstFacilities, fiveFirstOpenings},
        {"BM_Screen_FirstFrequencyType", BM_Screen_FirstFrequencyType, fiveFirstOpenings},
        {"BM_Screen_FirstLifeSpan", BM_Screen_FirstLifeSpan, fiveFirstOpenings},
        {"BM_Screen_DueListMonth", BM_Screen_DueListMonth, fifteenOpenings},
        {"BM_Screen_FacilityActivitiesAndLog", BM_Screen_FacilityActivitiesAndLog, fifteenOpenings},
        {"BM_Screen_FacilityReport", BM_Screen_FacilityReport, fifteenOpenings},
        {"BM_Screen_MaintLogReport", BM_Screen_MaintLogReport, fifteenOpenings},
        {"BM_Screen_MaintainanceReport", BM_Screen_MaintainanceReport, fifteenOpenings},
        {"BM_Screen_FrequencyReport", BM_Screen_FrequencyReport, fifteenOpenings},
        {"BM_Screen_ComplaintsReport", BM_Screen_ComplaintsReport, fifteenOpenings},
    };
    // A failed step throws (support/failed_repetitions.h). It may leave the program anywhere:
    // the next benchmark starts another.
    for (const int scale : {1, 10})
        for (const Entry& e : entries)
            bench::registerBenchmark(
                std::string(e.name) + "/" + std::to_string(scale) + "x",
                [e, scale, runs = std::make_shared<int>(0)](benchmark::State& state) {
                    try {
                        screen::measureOnSite(scale);
                        repetition() = (*runs)++;
                        e.run(state);
                    } catch (...) {
                        screen::endProgram();
                        throw;
                    }
                })
                ->Apply(e.apply);
}

}  // namespace

// The benchmark's own windows go to an X server of its own, as the program's do; without
// Xvfb there is nothing to measure, which is said and is no failure.
int main(int argc, char** argv) {
    for (const char* tool : {"Xvfb", "openbox"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf(
                "bench_screen: %s is not installed; the on-screen benchmarks were not run\n", tool);
            return 0;
        }
    }
    // Pictures of a failed step go beside the benchmark, never into the source tree.
    if (qEnvironmentVariableIsEmpty("BRANTISOL_TEST_OUTPUT"))
        qputenv("BRANTISOL_TEST_OUTPUT",
                QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() +
                                  QStringLiteral("/screen-output")));
    auto display = std::make_unique<e2e::XDisplay>(1280, 1024);
    qputenv("DISPLAY", display->name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QGuiApplication::styleHints()->setCursorFlashTime(0);  // as in the program, watched
    probe::PaintClock paints(&app);
    ownPaints = &paints;
    registerPairs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    screen::endProgram();
    return 0;
}
