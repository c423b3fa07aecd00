#include "screen/program_on_screen.h"

#include <QThread>
#include <optional>
#include <stdexcept>

#include "probe/paint_clock.h"
#include "program/site_database.h"
#include "screen/last_paint.h"

namespace screen {
namespace {

constexpr int kPollMs = 20;
constexpr int kHoverMs = 60;
constexpr int kStartWindowsMs = 120000;
constexpr int kCloseAttempts = 3;
constexpr int kCloseMs = 10000;
constexpr int kUserPauseMs = 2000;  // past the program's quiet moment (1.5 s)
constexpr int kReturnMs = 20000;    // the return's end, on a loaded machine

std::unique_ptr<e2e::Session>& shared() {
    static std::unique_ptr<e2e::Session> session;
    return session;
}

// The shared program's memory just after its log-in, once measured.
std::optional<double>& loggedInMeasured() {
    static std::optional<double> mb;
    return mb;
}

int& scaleMeasured() {
    static int scale = 1;
    return scale;
}

// Every table of the generated site over the fresh database's rows (the same schema: both
// come from the creation tool). The reference guards are set aside while the tables are
// copied one by one (a row may come before the record it names) and put back as they were:
// the site's rows name only records it holds.
void copySite(e2e::TestDatabase& db) {
    const QString site = screen::site().generatedPath();
    db.exec(QStringLiteral("attach database '%1' as site").arg(QString(site).replace('\'', "''")));
    db.exec(QStringLiteral("begin"));
    const QList<QStringList> guards =
        db.rows(QStringLiteral("select name, sql from main.sqlite_master where type='trigger'"));
    for (const QStringList& guard : guards)
        db.exec(QStringLiteral("drop trigger main.\"%1\"").arg(guard.first()));
    for (const QStringList& table :
         db.rows(QStringLiteral("select name from site.sqlite_master where type='table'"))) {
        const QString name = QLatin1Char('"') + table.first() + QLatin1Char('"');
        db.exec(QStringLiteral("delete from main.") + name);
        db.exec(QStringLiteral("insert into main.%1 select * from site.%1").arg(name));
    }
    for (const QStringList& guard : guards)
        db.exec(guard.at(1));
    db.exec(QStringLiteral("commit"));
    db.exec(QStringLiteral("detach database site"));
}

// At log-in the site has rows due: the due list opens a second after the main window, then
// the life-span list when a facility is beyond its life span. A box may first report rules
// that could not be rolled forward.
void closeStartWindows(e2e::Session& s) {
    const QString due = QStringLiteral("frmMaintainanceDue");
    s.waitUntil(
        [&] {
            if (!s.boxes().isEmpty()) s.answerBox(QStringLiteral("OK"));
            return !s.window(due).isEmpty();
        },
        QStringLiteral("the due list at log-in"), kStartWindowsMs);
    closeWindow(s, due);
    const QString lifeSpan = QStringLiteral("frmLifeSpan");
    if (s.poll([&] { return !s.window(lifeSpan).isEmpty(); })) closeWindow(s, lifeSpan);
}

}  // namespace

void measureOnSite(int scale) {
    if (scale != scaleMeasured()) endProgram();
    scaleMeasured() = scale;
}

bench::SiteDatabase& site() {
    return bench::SiteDatabase::instance(scaleMeasured());
}

std::unique_ptr<e2e::Session> startOnSite() {
    auto session = std::make_unique<e2e::Session>(&copySite);
    session->ask({{"q", "watchPaints"}});
    return session;
}

void typeLogIn(e2e::Session& s) {
    const QString window = QStringLiteral("frmLogin");
    s.waitForWindow(window);
    s.typeInto(window, QStringLiteral("txtLogin"), bench::SiteDatabase::staffUser());
    s.typeInto(window, QStringLiteral("txtPassword"), bench::SiteDatabase::staffPassword());
}

e2e::Session& loggedInProgram() {
    std::unique_ptr<e2e::Session>& session = shared();
    if (!session) {
        session = startOnSite();
        loggedInMeasured().reset();
        typeLogIn(*session);
        session->input().key(QStringLiteral("Return"));
        closeStartWindows(*session);
    }
    return *session;
}

void endProgram() {
    shared().reset();
}

double residentMb(e2e::Session& s) {
    const QJsonObject reply = s.ask({{"q", "memory"}});
    if (!reply.contains(QLatin1String("residentKb")))
        throw std::runtime_error("the program did not tell its memory");
    return double(reply["residentKb"].toInteger()) / 1024.0;
}

double peakMb(e2e::Session& s) {
    const QJsonObject reply = s.ask({{"q", "memory"}});
    if (!reply.contains(QLatin1String("peakKb")))
        throw std::runtime_error("the program did not tell its peak memory");
    return double(reply["peakKb"].toInteger()) / 1024.0;
}

double letGoMb(e2e::Session& s) {
    const QJsonObject reply = s.ask({{"q", "memory"}});
    if (!reply.contains(QLatin1String("letGoKb")))
        throw std::runtime_error("the program did not tell what its closed windows let go");
    return double(reply["letGoKb"].toInteger()) / 1024.0;
}

void resetPeakMemory(e2e::Session& s) {
    if (!s.ask({{"q", "resetPeakMemory"}})["reset"].toBool())
        throw std::runtime_error("the program's peak memory could not be reset");
}

double loggedInMb() {
    if (!loggedInMeasured()) {
        endProgram();
        e2e::Session& s = loggedInProgram();
        pauseAsAUser();
        loggedInMeasured() = residentMb(s);
    }
    return *loggedInMeasured();
}

double pauseAsAUser() {
    runEventsForAMoment();
    QThread::msleep(kUserPauseMs);
    e2e::Session* s = shared().get();
    if (!s) return 0;
    const qint64 paused = probe::monotonicNs();
    s->waitUntil(
        [&] {
            return !s->ask({{"q", "memory"}})["returning"].toBool();
        },
        QStringLiteral("the program's memory return to end"), kReturnMs);
    return double(probe::monotonicNs() - paused) / 1e6;
}

qint64 pressAt(e2e::Session& s, QPoint at) {
    s.input().move(at);
    QThread::msleep(kHoverMs);
    const qint64 start = probe::monotonicNs();
    s.input().press();
    s.input().release();
    return start;
}

qint64 releaseAt(e2e::Session& s, QPoint at) {
    s.input().move(at);
    QThread::msleep(kHoverMs);
    s.input().press();
    const qint64 start = probe::monotonicNs();
    s.input().release();
    return start;
}

qint64 keyTimed(e2e::Session& s, const QString& key) {
    const qint64 start = probe::monotonicNs();
    s.input().key(key);
    return start;
}

// A picture of the screen tells why a paint never came.
qint64 lastPaintOf(e2e::Session& s, const QString& window, qint64 since) {
    try {
        return waitForLastPaint(
            [&] {
                return s.ask({{"q", "painted"}, {"window", window}})["at"].toInteger();
            },
            [] { QThread::msleep(kPollMs); }, since, window);
    } catch (const std::runtime_error&) {
        s.shot(window + QStringLiteral("-unsettled"));
        throw;
    }
}

qint64 firstPaintOf(e2e::Session& s, const QString& window) {
    return s.ask({{"q", "painted"}, {"window", window}})["first"].toInteger();
}

QSize clientSize(e2e::Session& s, const QString& window) {
    for (const QJsonValue& w : s.windows())
        if (w["name"].toString() == window || w["class"].toString() == window)
            return {w["client"]["w"].toInt(), w["client"]["h"].toInt()};
    return {};
}

// Once the window has drawn all it draws: a click while it is still busy may come to nothing
// on a loaded machine, and is given again.
void closeWindow(e2e::Session& s, const QString& window) {
    lastPaintOf(s, window, 0);
    for (int attempt = 0; attempt < kCloseAttempts; ++attempt) {
        s.clickWidget(window, QStringLiteral("vbExit"));
        if (s.poll([&] { return s.window(window).isEmpty(); }, kCloseMs)) return;
    }
    s.waitForWindowGone(window);
}

}  // namespace screen
