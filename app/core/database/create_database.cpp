// brantisol-create-database: makes the program's database file from schema.sql.
//
//   brantisol-create-database [--force] [FILE]
//
// FILE defaults to database/RuviviveVedoridirozu.mdb beside this program. An existing file
// is kept unless --force is given. The built-in user's password comes from the environment
// variable BRANTISOL_ROOT_PASSWORD; without it a random one is made and printed once. It is
// stored only as an Argon2id hash. The file is brought to the program's schema version and
// records it. It appears complete or not at all.

#include <sodium.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/database/schema_upgrade.h"
#include "core/database/schema_version.h"

namespace {

const QString kDefaultLocation = QStringLiteral("database/RuviviveVedoridirozu.mdb");

// Owns one SQLite connection for the length of a scope. Every failure it detects leaves as a
// std::runtime_error, which main prints.
class Database {
  public:
    explicit Database(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail(QStringLiteral("cannot create %1").arg(path));
    }
    // Closing with a transaction still open rolls it back, so an exception between "begin" and
    // "commit" needs no explicit rollback.
    ~Database() { sqlite3_close_v2(db_); }

    // sqlite3_exec runs each statement of the text in turn and stops at the first that fails,
    // which lets the whole schema go through in one call.
    void execute(const QByteArray& sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            // The message is copied before it is freed, and both happen before fail(), which
            // throws and does not come back.
            const QString text = QString::fromUtf8(message);
            sqlite3_free(message);
            fail(text);
        }
    }

    void setRootPasswordHash(const QByteArray& hash) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "update tblStaff set Password=? where Staff_Id='ROOTUSER'", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, hash.constData(), int(hash.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        // An update that matches no row also ends in SQLITE_DONE, so the change count is what
        // shows that the row was there. A statement that could not be prepared is null; stepping
        // it gives an error code and ends here too.
        if (rc != SQLITE_DONE || sqlite3_changes(db_) != 1)
            fail(QStringLiteral("the schema has no built-in user"));
    }

    // Brings the layout schema.sql made to the program's own.
    void upgrade() { database::UpgradeSchema(db_, database::kSchemaSqlVersion); }

    [[noreturn]] void fail(const QString& why) { throw std::runtime_error(why.toStdString()); }

  private:
    sqlite3* db_ = nullptr;
};

QByteArray schemaText() {
    QFile file(QStringLiteral(":/database/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the schema is missing from the program");
    return file.readAll();
}

QByteArray randomPassword() {
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QByteArray password;
    // The bound leaves out the string's closing NUL: 56 characters make sizeof 57, so the index
    // runs from 0 to 55, each equally likely.
    for (int i = 0; i < 16; ++i)
        password += alphabet[randombytes_uniform(sizeof alphabet - 1)];
    return password;
}

QByteArray hashOf(const QByteArray& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.constData(), size_t(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to hash the password");
    // The hash text is NUL-terminated and may be shorter than the buffer; this constructor copies
    // up to the NUL. The salt and cost settings are part of the text, so nothing else has to be
    // stored.
    return QByteArray(hash);
}

// Builds the database under a temporary name beside the target, then renames it into place. An
// existing target is untouched until that rename replaces it, so a failure earlier leaves it as it
// was.
void create(const QString& target, const QByteArray& rootPassword) {
    const QString partial = target + QStringLiteral(".partial");
    // A leftover from an interrupted run would be opened rather than created anew, and the schema
    // would then run against its tables.
    QFile::remove(partial);
    try {
        {
            // The inner block closes the connection before the rename moves the file.
            Database db(partial);
            db.execute("begin");
            db.execute(schemaText());
            db.setRootPasswordHash(hashOf(rootPassword));
            db.upgrade();
            db.execute("commit");
        }
        std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                                QFile::encodeName(target).toStdString());
    } catch (...) {
        // Unwinding has already closed the connection when this runs.
        QFile::remove(partial);
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // The flag is taken out wherever it stands, so what remains must be at most one file name;
    // anything else starting with a dash is a usage error, exit code 2.
    const bool force = args.removeAll(QStringLiteral("--force")) > 0;
    if (args.size() > 1 || (!args.isEmpty() && args.first().startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "usage: brantisol-create-database [--force] [FILE]\n");
        return 2;
    }
    const QString target =
        QFileInfo(args.isEmpty()
                      ? QDir(QCoreApplication::applicationDirPath()).filePath(kDefaultLocation)
                      : args.first())
            .absoluteFilePath();
    if (QFileInfo::exists(target) && !force) {
        std::fprintf(stderr, "%s exists; it is kept (--force replaces it)\n", qPrintable(target));
        return 1;
    }
    // Must come before randomPassword() and hashOf(), which both use the library.
    if (sodium_init() < 0) {
        std::fprintf(stderr, "libsodium failed to start\n");
        return 1;
    }
    const QByteArray given = qgetenv("BRANTISOL_ROOT_PASSWORD");
    // A variable set to nothing counts as not set.
    const QByteArray rootPassword = given.isEmpty() ? randomPassword() : given;
    try {
        QDir().mkpath(QFileInfo(target).absolutePath());
        create(target, rootPassword);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brantisol-create-database: %s\n", e.what());
        return 1;
    }
    std::printf("Created %s\n", qPrintable(target));
    // Reached only after create() succeeded, so a printed password always belongs to a finished
    // file; one given by the caller is not echoed.
    if (given.isEmpty())
        std::printf("The password of the user \"root\" is %s (shown only this once).\n",
                    rootPassword.constData());
    return 0;
}
