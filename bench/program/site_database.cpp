/*
 * Builds one benchmark site per scale and keeps it for the whole run: the creation tool makes the
 * database, the generator fills it, and measurements work on a copy of that file. Two connections
 * share the copy, the program's own through modDB and a plain SQLite handle in raw_. restore() and
 * reopen() both go through close() and open(), so the two are closed and opened together. modDB's
 * settings are shared by the sites, so the site opened last is the one the program's connection
 * points to.
 */
#include "site_database.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>

#include "classlib/library.h"
#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "library.h"
#include "site/site_generator.h"
#include "window_libraries.h"

namespace bench {

namespace {

const QString kUser = QStringLiteral("staff1");
const QString kPassword = QStringLiteral("Site-Pw-1");

// A tool that cannot start makes waitForFinished return false just as one that runs past 60
// seconds does, so both end in the same exception as a non-zero exit code.
void makeDatabase(const QString& path) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in a copy of the environment, so the tool inherits everything else and this process's
    // own variables stay as they are.
    environment.insert(QStringLiteral("BRANTISOL_ROOT_PASSWORD"), QStringLiteral("Root-Pw-1"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(BRANTISOL_CREATE_DATABASE), {path});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        throw std::runtime_error("brantisol-create-database failed: " +
                                 tool.readAllStandardError().toStdString());
}

}  // namespace

int QuietMessageBoxes::messageBox(const forms::MessageBoxRequest& request) {
    prompt_ = request.prompt;
    switch (request.buttons()) {
        case forms::vbYesNo:
        case forms::vbYesNoCancel:
            return forms::vbYes;
        // Cancel rather than Retry, so code that repeats a failing step until it is told to stop
        // does not go round for ever.
        case forms::vbRetryCancel:
            return forms::vbCancel;
        case forms::vbAbortRetryIgnore:
            return forms::vbAbort;
        default:
            return forms::vbOK;
    }
}

SiteDatabase& SiteDatabase::instance(int scale) {
    static std::map<int, SiteDatabase*> sites;  // live to the end: windows may use them
    // A reference to the map's slot, null for a new scale. If the constructor throws, the slot
    // stays null and the next call tries again, which is why the removal below skips null entries.
    SiteDatabase*& site = sites[scale];
    if (!site) {
        site = new SiteDatabase(scale);
        // Never destroyed, their folders would outlive the run: a site ten times the size
        // leaves a quarter of a gigabyte behind each time.
        static std::once_flag removal;
        // Registered after the map was constructed, so the handler runs before the map is
        // destroyed and can still walk it.
        std::call_once(removal, [] {
            std::atexit([] {
                for (const auto& [grownBy, kept] : sites)
                    if (kept) QDir(kept->dir_.path()).removeRecursively();
            });
        });
    }
    return *site;
}

SiteDatabase::SiteDatabase(int scale) {
    generated_ = QDir(dir_.path()).filePath(QStringLiteral("site.mdb"));
    working_ = QDir(dir_.path()).filePath(QStringLiteral("database/RuviviveVedoridirozu.mdb"));
    // QFile::copy does not create folders, so this one must exist before restore() copies into it.
    QDir(dir_.path()).mkpath(QStringLiteral("database"));
    makeDatabase(generated_);
    site::SiteOptions options;
    options.seed = 17;
    options.staffPassword = kPassword;
    options.size = options.size.grownBy(scale);
    site::generateSite(generated_, options);

    static std::once_flag registered;  // once for all the sites
    std::call_once(registered, [] {
        kestrova::DllRegisterServer();
        controls::DllRegisterServer();
        brantisol::registerWindowLibraries();
        // An empty pause keeps the program's progress waits out of the measured times.
        modFunctioins::setProgressPause([] {});
    });
    restore();
}

SiteDatabase::~SiteDatabase() {
    sqlite3_close_v2(raw_);
}

// QFile::copy refuses to overwrite, so the old copy is removed first, after both connections have
// let go of it. On the constructor's call there is no copy yet; the failed removal does no harm.
void SiteDatabase::restore() {
    close();
    QFile::remove(working_);
    if (!QFile::copy(generated_, working_))
        throw std::runtime_error("cannot copy the site database");
    open();
}

void SiteDatabase::reopen() {
    close();
    open();
}

// The shared recordset goes before the connection. raw_ is cleared so that a second close() is
// harmless, since SQLite ignores a null handle.
void SiteDatabase::close() {
    modDB::CloseRecordset(modDB::SharedRecordset);
    modDB::CloseConnection();
    sqlite3_close_v2(raw_);
    raw_ = nullptr;
}

void SiteDatabase::open() {
    modDB::DataSource = working_;
    modDB::Password.clear();
    modDB::OpenConnection();
    openRaw();
}

// Without the create flag a missing working copy is an error instead of a new empty file. A
// negative cache size counts KiB, so 131072 means 128 MiB.
void SiteDatabase::openRaw() {
    if (sqlite3_open_v2(QFile::encodeName(working_).constData(), &raw_, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the site database");
    // The program's own page cache (its connection's setting): the same reads stay in memory.
    sqlite3_exec(raw_, "pragma cache_size = -131072", nullptr, nullptr, nullptr);
}

int64_t SiteDatabase::rawRead(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(raw_, utf8.constData(), int(utf8.size()), &statement, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(std::string("raw read: ") + sqlite3_errmsg(raw_));
    int64_t rows = 0;
    // Unsigned, so a sum that overflows simply wraps; its value means nothing and only keeps the
    // reads from being optimized away.
    uint64_t touched = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    touched += uint64_t(sqlite3_column_int64(statement, c));
                    break;
                case SQLITE_FLOAT:
                    touched += uint64_t(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_TEXT:
                case SQLITE_BLOB:
                    // Text is fetched as a blob too, which spares a conversion. A zero-length blob
                    // gives a null pointer and adds nothing.
                    if (sqlite3_column_blob(statement, c))
                        touched += uint64_t(sqlite3_column_bytes(statement, c));
                    break;
                default:
                    break;
            }
        }
    }
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(touched);
    return rows;
}

const QString& SiteDatabase::staffUser() {
    return kUser;
}

const QString& SiteDatabase::staffPassword() {
    return kPassword;
}

}  // namespace bench
