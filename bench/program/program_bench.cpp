// The program at a real site's scale (the generated site: 10 000 facilities, 30 000
// activities, 2 000 frequency rules of which about half are overdue, 100 000 log rows), each
// measurement beside the raw SQLite read of the rows it shows, in the same run:
//   1. log-in: from the Login click to the due list shown, with the due check's roll-forward
//      of every overdue rule (run at once instead of after the main window's one-second timer);
//   2. the due check alone;
//   3. opening Facilities (10 000 rows, styled and sized as the window does), then a
//      facility's activities and log;
//   4. a Contains search over the 30 000 activities, and its sort by the search field;
//   5. the due list for a month, and the report of all facilities up to its preview shown.
// The raw reads (BM_Raw_*) step the same queries with SQLite alone: the floor no window can
// beat. Times are wall-clock for what the user waits for (manual time).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>

#include "activex/text_box.h"
#include "activex/timer.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/mod_db.h"
#include "core/shell/due_check.h"
#include "core/shell/frm_login.h"
#include "core/shell/frm_main.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/date_picker.h"
#include "forms/form.h"
#include "forms/form_registry.h"
#include "forms/freed_memory.h"
#include "grid/ledger_grid.h"
#include "maintenance/due/due_queries.h"
#include "maintenance/due/frm_maintainance_due.h"
#include "maintenance/facility/frm_equipment.h"
#include "maintenance/frequency/frm_frequency_type.h"
#include "report/preview.h"
#include "reports/show_report.h"
#include "runtime/clock.h"
#include "search/frm_search.h"
#include "search/search_engine.h"
#include "search/search_handover.h"
#include "search/search_query.h"
#include "site_database.h"
#include "support/failed_repetitions.h"
#include "tabs/tab_deck.h"

namespace {

using bench::SiteDatabase;

// Runs what is queued, paints included, until nothing is left.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Calls the action once, from the event loop, as soon as a window of that name is shown
// (a modal window is handled from inside its own loop).
class WhenShown final : public QObject {
  public:
    WhenShown(QString name, std::function<void(QWidget*)> action)
        : name_(std::move(name)), action_(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WhenShown() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == name_ &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    if (window) action_(window);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QString name_;
    std::function<void(QWidget*)> action_;
};

void closeForm(QWidget* window) {
    if (auto* form = qobject_cast<forms::Form*>(window)) form->Unload();
}

// A box during a measurement means the path measured was not the one intended: the
// repetition fails (support/failed_repetitions.h).
void failOnBox() {
    const QString prompt = SiteDatabase::instance().boxes().takePrompt();
    if (!prompt.isEmpty())
        throw std::runtime_error(("a message box showed: " + prompt).toStdString());
}

double seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

// A benchmark of the program, its failures its own (support/failed_repetitions.h). A failed
// step may leave windows open and the site changed or grown: they are closed, and the site as
// generated put back, for the benchmarks after it.
benchmark::internal::Benchmark* measured(const std::string& name, const bench::Body& run) {
    return bench::registerBenchmark(name, [run](benchmark::State& state) {
        try {
            run(state);
        } catch (...) {
            forms::Forms::unloadAll();
            settle();
            SiteDatabase::instance().restore();
            throw;
        }
    });
}

#define PROGRAM_BENCHMARK(function)                                                 \
    [[maybe_unused]] benchmark::internal::Benchmark* const function##Registration = \
        measured(#function, function)

// On the generated site and on one ten times its size, each a benchmark of its own named as
// Google Benchmark names an argument ("/scale:10"): a failure at one leaves the other to run.
bool measuredAtEachScale(const std::string& name, void (*run)(benchmark::State&, int scale),
                         void (*apply)(benchmark::internal::Benchmark*)) {
    for (const int scale : {1, 10})
        measured(name + "/scale:" + std::to_string(scale), [run, scale](benchmark::State& state) {
            run(state, scale);
        })->Apply(apply);
    return true;
}

// Times a window from its opening to its list filled and drawn, closes it and counts the rows
// its list showed. `open` shows the window and returns that list.
// The raw rows of one query on the site as generated, read once an iteration.
void readRawRows(benchmark::State& state, const QString& query) {
    SiteDatabase& site = SiteDatabase::instance();
    site.restore();
    for ([[maybe_unused]] auto _ : state)
        site.rawRead(query);
}

template <class Open>
void timeWindowOpening(benchmark::State& state, Open open) {
    SiteDatabase::instance().restore();
    int64_t rows = 0;
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        grid::LedgerGrid* list = open();
        settle();
        state.SetIterationTime(seconds(timer));
        rows = list->Rows();
        forms::Forms::unloadAll();
        settle();
        failOnBox();
    }
    state.counters["rows"] = double(rows);
}

// ---- 1. Log-in

const QString kStaffRow = QStringLiteral(
    "select title || ' ' || last_name || ' ' || first_name as full_name, password, staff_id, "
    "priviledges from tblStaff where user_name='staff1'");
const QString kOverdueRules =
    QStringLiteral("select * from tblFreqDetail where date('now','localtime') > nextdue_date");
const QString kDueWithinAWeek = QStringLiteral(
    "select * from qryMaintFreqDetail where nextdue_date < datetime('now','localtime','+7 days')");
const QString kBeyondLifeSpan =
    QStringLiteral("select * from qryMaint where current_life_span_utilised > percentage");

QString dueListWeek() {
    const QDateTime now = rt::Now();
    return due::dueListSql(now, now.addDays(7));
}

QString dueListMonth() {
    const QDateTime now = rt::Now();
    return due::dueListSql(now, now.addDays(30));
}

void BM_Program_LogIn(benchmark::State& state) {
    SiteDatabase& site = SiteDatabase::instance();
    int64_t dueRows = 0;
    double mainShown = 0;
    for ([[maybe_unused]] auto _ : state) {
        site.restore();
        auto* login = static_cast<shell::frmLogin*>(forms::Forms::get(QStringLiteral("frmLogin")));
        login->Show();
        login->txtLogin->setText(SiteDatabase::staffUser());
        login->txtPassword->setText(SiteDatabase::staffPassword());
        settle();

        QElapsedTimer timer;
        double dueListShown = 0;
        WhenShown dueList(QStringLiteral("frmMaintainanceDue"), [&](QWidget* window) {
            dueListShown = seconds(timer);
            dueRows = static_cast<due::frmMaintainanceDue*>(window)->LedgerGrid1->Rows();
            closeForm(window);
        });
        WhenShown lifeSpan(QStringLiteral("frmLifeSpan"), closeForm);
        timer.start();
        emit login->vbLogin->Click();
        auto* main = static_cast<shell::frmMain*>(forms::Forms::get(QStringLiteral("frmMain")));
        settle();
        mainShown = seconds(timer);
        // The due check the main window's timer starts a second after it shows.
        main->tmrMDue->setEnabled(false);
        main->CheckMaintainanceDue();
        state.SetIterationTime(dueListShown);
        forms::Forms::unloadAll();
        settle();
        failOnBox();
        if (dueListShown == 0) throw std::runtime_error("the due list did not show");
    }
    state.counters["main_shown_ms"] = mainShown * 1000;
    state.counters["due_rows"] = double(dueRows);
}
PROGRAM_BENCHMARK(BM_Program_LogIn)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Raw_LogIn(benchmark::State& state) {
    SiteDatabase& site = SiteDatabase::instance();
    site.restore();
    for ([[maybe_unused]] auto _ : state) {
        site.rawRead(kStaffRow);
        site.rawRead(kOverdueRules);
        site.rawRead(kDueWithinAWeek);
        site.rawRead(kBeyondLifeSpan);
        site.rawRead(dueListWeek());
    }
}
PROGRAM_BENCHMARK(BM_Raw_LogIn)->Unit(benchmark::kMillisecond);

// ---- 2. The due check

void BM_Program_DueCheck(benchmark::State& state) {
    SiteDatabase& site = SiteDatabase::instance();
    int64_t overdue = 0;
    for ([[maybe_unused]] auto _ : state) {
        site.restore();
        overdue = site.rawRead(kOverdueRules);
        int opened = 0;
        QElapsedTimer timer;
        timer.start();
        shell::CheckMaintainanceDue([&](const QString&) { ++opened; });
        state.SetIterationTime(seconds(timer));
        failOnBox();
        if (site.rawRead(kOverdueRules) != 0) throw std::runtime_error("overdue rules were left");
    }
    state.counters["overdue_rules"] = double(overdue);
}
PROGRAM_BENCHMARK(BM_Program_DueCheck)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Raw_DueCheck(benchmark::State& state) {
    SiteDatabase& site = SiteDatabase::instance();
    site.restore();
    for ([[maybe_unused]] auto _ : state) {
        site.rawRead(kOverdueRules);
        site.rawRead(kDueWithinAWeek);
        site.rawRead(kBeyondLifeSpan);
    }
}
PROGRAM_BENCHMARK(BM_Raw_DueCheck)->Unit(benchmark::kMillisecond);

// ---- 3. Facilities

const QString kFacilities = QStringLiteral("select * from QryFacility");

maintenance::frmEquipment* facilityWindow() {
    return static_cast<maintenance::frmEquipment*>(
        forms::Forms::get(QStringLiteral("frmEquipment")));
}

void BM_Program_OpenFacilities(benchmark::State& state) {
    timeWindowOpening(state, [] {
        maintenance::frmEquipment* window = facilityWindow();
        window->Show();
        return window->LedgerGrid1;
    });
}
PROGRAM_BENCHMARK(BM_Program_OpenFacilities)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Raw_OpenFacilities(benchmark::State& state) {
    readRawRows(state, kFacilities);
}
PROGRAM_BENCHMARK(BM_Raw_OpenFacilities)->Unit(benchmark::kMillisecond);

// A window of many controls over a short list: its five rule pages are built with it.
void BM_Program_OpenFrequencyType(benchmark::State& state) {
    timeWindowOpening(state, [] {
        auto* window = static_cast<maintenance::frmFrequencyType*>(
            forms::Forms::get(QStringLiteral("frmFrequencyType")));
        window->Show();
        return window->LedgerGrid1;
    });
}
PROGRAM_BENCHMARK(BM_Program_OpenFrequencyType)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Raw_OpenFrequencyType(benchmark::State& state) {
    readRawRows(state, QStringLiteral("select * from tblFrequency"));
}
PROGRAM_BENCHMARK(BM_Raw_OpenFrequencyType)->Unit(benchmark::kMillisecond);

// The facilities whose pages are opened in turn, spread over the list.
int facilityRow(int64_t iteration) {
    return int(iteration * 997 % 10000);
}

void BM_Program_FacilityActivitiesAndLog(benchmark::State& state) {
    SiteDatabase::instance().restore();
    maintenance::frmEquipment* window = facilityWindow();
    window->Show();
    settle();
    int64_t iteration = 0;
    int64_t logRows = 0;
    for ([[maybe_unused]] auto _ : state) {
        const int row = facilityRow(iteration++);
        QElapsedTimer timer;
        timer.start();
        static_cast<void>(window->LedgerGrid1->model().RowColSet(row, -1));
        emit window->LedgerGrid1->Click();
        window->TabDeck1->setActiveTab(1);
        settle();
        window->TabDeck1->setActiveTab(2);
        settle();
        state.SetIterationTime(seconds(timer));
        logRows = window->LedgerGrid3->Rows();
        window->TabDeck1->setActiveTab(0);
        settle();
        failOnBox();
    }
    state.counters["log_rows"] = double(logRows);
    forms::Forms::unloadAll();
    settle();
}
PROGRAM_BENCHMARK(BM_Program_FacilityActivitiesAndLog)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Raw_FacilityActivitiesAndLog(benchmark::State& state) {
    SiteDatabase& site = SiteDatabase::instance();
    site.restore();
    int64_t iteration = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The ids run with the rows of the generated site.
        const QString id = QString::number(facilityRow(iteration++) + 1);
        site.rawRead(QStringLiteral("select * from tblFacility where Facility_Id=") + id);
        site.rawRead(
            QStringLiteral("select location,Category from qryFacility where Facility_id=") + id);
        site.rawRead(QStringLiteral("select * from tblMaintainance where Facility_Id=") + id);
        site.rawRead(QStringLiteral("select * from qrymLog where Facility_Id=") + id);
    }
}
PROGRAM_BENCHMARK(BM_Raw_FacilityActivitiesAndLog)->Unit(benchmark::kMillisecond);

// ---- 4. Search over the activities

const QString kActivities = QStringLiteral("select * from qryMaint");
const QString kSearchField = QStringLiteral("Check");

// A list window of every activity, as a register window shows its records.
class ActivityList final : public forms::Form {
  public:
    ActivityList() : Form(QStringLiteral("frmActivityList")) {
        setClientSize(12000, 8000);
        grid = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {120, 120, 11760, 7760});
    }
    grid::LedgerGrid* grid;

  protected:
    void Form_Load() override { modDB::FillLedgerGrid(kActivities, grid); }
};

struct SearchScene {
    QPointer<ActivityList> list = new ActivityList;
    QPointer<frmSearch> window;

    SearchScene() {
        list->Show();
        search::ListQuery activities;
        activities.source = QStringLiteral("qryMaint");
        window = search::SearchButtonX(list, activities, list->grid);
        window->chkQS->setValue(forms::vbUnchecked);
        window->cmbObject->setListIndex(window->cmbObject->findText(kSearchField));
        emit window->cmbObject->Click();
        window->cmbOpcode->setText(QStringLiteral("Contains"));
        window->txtValue->setText(QStringLiteral("filter"));
        settle();
    }
    ~SearchScene() {
        forms::Forms::unloadAll();
        if (window) window->Unload();
        if (list) list->Unload();
        settle();
    }
};

void BM_Program_SearchContains(benchmark::State& state) {
    SiteDatabase::instance().restore();
    SearchScene scene;
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        emit scene.window->vbSearch->Click();
        settle();
        state.SetIterationTime(seconds(timer));
        failOnBox();
    }
    state.counters["rows"] = scene.list->grid->Rows();
}
PROGRAM_BENCHMARK(BM_Program_SearchContains)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Program_SearchSort(benchmark::State& state) {
    SiteDatabase::instance().restore();
    SearchScene scene;
    emit scene.window->vbSearch->Click();
    settle();
    for ([[maybe_unused]] auto _ : state) {
        int16_t button = 1, shift = 0;
        float x = 1, y = 1;
        QElapsedTimer timer;
        timer.start();
        emit scene.window->vbOrder->MouseDown(button, shift, x, y);
        settle();
        state.SetIterationTime(seconds(timer));
        failOnBox();
    }
    state.counters["rows"] = scene.list->grid->Rows();
}
PROGRAM_BENCHMARK(BM_Program_SearchSort)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The search's query as the window builds it, and the same sorted by the search field, read
// once to learn them.
struct SearchQueries {
    QString found, sorted;
};

const SearchQueries& searchQueries() {
    static const SearchQueries queries = [] {
        SearchScene scene;
        emit scene.window->vbSearch->Click();
        return SearchQueries{scene.window->currentQuery(),
                             search::ListQuery::sql(scene.window->strSelect, scene.window->strTable,
                                                    search::LastSearch(scene.list->grid),
                                                    kSearchField, QStringLiteral("ASC"))};
    }();
    return queries;
}

void BM_Raw_SearchContains(benchmark::State& state) {
    readRawRows(state, searchQueries().found);
}
PROGRAM_BENCHMARK(BM_Raw_SearchContains)->Unit(benchmark::kMillisecond);

void BM_Raw_SearchSort(benchmark::State& state) {
    readRawRows(state, searchQueries().sorted);
}
PROGRAM_BENCHMARK(BM_Raw_SearchSort)->Unit(benchmark::kMillisecond);

// ---- 5. The due list for a month and the facilities report

void BM_Program_DueListMonth(benchmark::State& state) {
    timeWindowOpening(state, [] {
        auto* window = static_cast<due::frmMaintainanceDue*>(
            forms::Forms::get(QStringLiteral("frmMaintainanceDue")));
        window->Show();
        window->dtpObject(0)->setValue(rt::Now().addDays(30));
        return window->LedgerGrid1;
    });
}
PROGRAM_BENCHMARK(BM_Program_DueListMonth)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Raw_DueListMonth(benchmark::State& state) {
    SiteDatabase& site = SiteDatabase::instance();
    site.restore();
    for ([[maybe_unused]] auto _ : state) {
        site.rawRead(dueListWeek());
        site.rawRead(dueListMonth());
    }
}
PROGRAM_BENCHMARK(BM_Raw_DueListMonth)->Unit(benchmark::kMillisecond);

// Shows the preview as the program does, modeless so the run goes on once its first page
// shows (the rest is composed after the time taken).
class ShownPreview final : public report::PreviewService {
  public:
    void show(report::PageComposer& composer, QWidget* owner) override {
        report::PreviewDialog dialog(composer, owner);
        dialog.setWindowState(Qt::WindowMaximized);
        dialog.show();
        settle();
        shownAfter = seconds(*started);
        composer.composeAll();
        pages = composer.pageCount();
    }
    const QElapsedTimer* started = nullptr;
    double shownAfter = 0;
    int pages = 0;
};

void BM_Program_FacilityReport(benchmark::State& state) {
    SiteDatabase::instance().restore();
    ShownPreview preview;
    report::ScopedPreviewService installed(preview);
    QWidget owner;
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        preview.started = &timer;
        reports::PrintRegister(&owner, QStringLiteral("rptFacility"));
        state.SetIterationTime(preview.shownAfter);
        failOnBox();
    }
    state.counters["pages"] = preview.pages;
}
PROGRAM_BENCHMARK(BM_Program_FacilityReport)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Raw_FacilityReport(benchmark::State& state) {
    readRawRows(state, kFacilities);
}
PROGRAM_BENCHMARK(BM_Raw_FacilityReport)->Unit(benchmark::kMillisecond);

// ---- 6. The life-span test after the due list closes

// The due check on a site where no activity is past its life span: from the due list's Exit
// (its modal wait returning) to the check's end, which is the life-span test alone, as the
// user waits for it with the main window frozen. On the generated site and on one ten times
// its size: the test costs what its answer needs, not the size of the site.
void BM_Program_LifeSpanTestNonePast(benchmark::State& state, int scale) {
    SiteDatabase& site = SiteDatabase::instance(scale);
    bool shown = false;
    for ([[maybe_unused]] auto _ : state) {
        site.restore();
        site.rawRead(QStringLiteral("update tblMaintainance set current_life_span_utilised = 0"));
        QElapsedTimer sinceExit;
        shown = false;
        shell::CheckMaintainanceDue([&](const QString& window) {
            if (window == QLatin1String("frmMaintainanceDue")) sinceExit.start();
            if (window == QLatin1String("frmLifeSpan")) shown = true;
        });
        state.SetIterationTime(seconds(sinceExit));
        failOnBox();
        if (shown) throw std::runtime_error("the life-span list showed");
    }
    state.counters["activities"] =
        double(site.rawRead(QStringLiteral("select Maintainance_Id from tblMaintainance")));
    SiteDatabase::instance().restore();  // the other benchmarks' site and connection
}

void threeTimes(benchmark::internal::Benchmark* b) {
    b->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
[[maybe_unused]] const bool kLifeSpanTestRegistered = measuredAtEachScale(
    "BM_Program_LifeSpanTestNonePast", BM_Program_LifeSpanTestNonePast, threeTimes);

// ---- 7. The memory return once the program is quiet

// What the program holds in RAM (megabytes).
double residentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

// What the window thread's heap holds in use (megabytes).
double heapInUseMb() {
    return double(mallinfo2().uordblks) / 1048576.0;
}

// The due list for a month opened and closed, as the program keeps memory (freed memory kept
// until quiet), then the quiet moment and the return of that memory, while a millisecond timer
// on the window thread allocates as a key's handling does. The time is the longest the window
// thread was away between two ticks from the quiet moment's end until the return ended: the
// longest a key arriving then waits for the return. Beside it, the longest gap during the
// quiet moment itself, the machine's own share of the gaps; the freed memory the list left in
// RAM once it had closed, and what the return gave back of it before it touched again what a
// next window takes. That memory is what the program's RAM grew by beyond what its heap holds
// in use: the heap's own count of its free memory would also count what the benchmarks before
// this one left free, given back long before.
//
// Each repetition starts as the first, the heap's free memory given back: the due list opened
// after a return would take the memory that return touched again, faulting no page in, and the
// repetitions after the first would measure another program than the first.
void BM_Program_LongestWaitDuringMemoryReturn(benchmark::State& state, int scale) {
    constexpr qint64 kQuietNs = 1'500'000'000;  // the program's quiet moment
    constexpr qint64 kSettledNs = 100'000'000;  // the closing's own work done
    constexpr int kWatchedMs = 4500;            // the return at 10x done on a loaded machine
    SiteDatabase& site = SiteDatabase::instance(scale);
    site.restore();
    forms::keepFreedMemoryUntilQuiet();
    qint64 longestQuiet = 0;
    double free = 0;
    double returned = 0;
    for ([[maybe_unused]] auto _ : state) {
        malloc_trim(0);
        const double residentAtStart = residentMb();
        const double inUseAtStart = heapInUseMb();
        auto* window = static_cast<due::frmMaintainanceDue*>(
            forms::Forms::get(QStringLiteral("frmMaintainanceDue")));
        window->Show();
        window->dtpObject(0)->setValue(rt::Now().addDays(30));
        settle();
        forms::Forms::unloadAll();  // asks for the return once quiet
        settle();
        if (!forms::returningMemory())
            throw std::runtime_error("closing the due list asked for no memory return");
        const double held = residentMb();
        free = (held - residentAtStart) - (heapInUseMb() - inUseAtStart);
        double least = held;
        QElapsedTimer sinceClosed;
        sinceClosed.start();
        qint64 lastTick = 0;
        qint64 longest = 0;
        QEventLoop loop;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const qint64 now = sinceClosed.nsecsElapsed();
            if (lastTick > kQuietNs) {
                longest = std::max(longest, now - lastTick);
                least = std::min(least, residentMb());
                if (!forms::returningMemory()) loop.quit();  // it ended within this gap
            } else if (lastTick > kSettledNs) {
                longestQuiet = std::max(longestQuiet, now - lastTick);
            }
            lastTick = now;
            benchmark::DoNotOptimize(std::make_unique<char[]>(100'000).get());
            benchmark::DoNotOptimize(std::make_unique<QString>(QStringLiteral("key")).get());
        });
        ticks.start(1);
        QTimer::singleShot(kWatchedMs, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(double(longest) / 1e9);
        returned = held - least;
    }
    state.counters["quiet_longest_ms"] = double(longestQuiet) / 1e6;
    state.counters["free_mb"] = free;
    state.counters["returned_mb"] = returned;
    SiteDatabase::instance().restore();  // the other benchmarks' site and connection
}

void fiveReturns(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
[[maybe_unused]] const bool kLongestWaitRegistered =
    measuredAtEachScale("BM_Program_LongestWaitDuringMemoryReturn",
                        BM_Program_LongestWaitDuringMemoryReturn, fiveReturns);

}  // namespace
