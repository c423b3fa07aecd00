// The database file under conditions the program does not choose: its folder mounted
// read-only while the program runs, a save interrupted and the folder mounted read-only
// before the program starts, and a second program on the same file saving or adding at the
// same moment.
// Mounting needs the privilege to mount; without it the cases that mount are skipped, saying
// so.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

const QString kReadOnly = QStringLiteral(
    "The database can only be read: the file or its folder is read-only.\nNothing was changed.");

// A folder mounted read-only over itself, as an administrator does it: files open before stay
// open, and no file in it can be made or opened for writing. Undone on destruction.
class FolderMount {
  public:
    FolderMount() = default;
    ~FolderMount() { undo(); }
    FolderMount(const FolderMount&) = delete;
    FolderMount& operator=(const FolderMount&) = delete;

    // Empty when mounted, else why not.
    QString mountReadOnly(const QString& folder) {
        const QByteArray path = QFile::encodeName(folder);
        if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
            return QStringLiteral("cannot bind-mount %1: %2").arg(folder, strerror(errno));
        path_ = path;
        if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                    nullptr) != 0)
            return QStringLiteral("cannot mount %1 read-only: %2").arg(folder, strerror(errno));
        return {};
    }
    void undo() {
        if (path_.isEmpty()) return;
        ::umount2(path_.constData(), MNT_DETACH);
        path_.clear();
    }

  private:
    QByteArray path_;
};

QString folderOf(const QString& file) {
    return QFileInfo(file).absolutePath();
}

// The record window's button once it reads `caption`.
void waitForCaption(Session& s, const QString& window, const QString& button,
                    const QString& caption) {
    s.waitUntil([&] { return s.widget(window, button)["text"].toString() == caption; },
                button + QStringLiteral(" to read ") + caption);
}

// Chooses the location and turns its boxes to editing, its name replaced by `name`.
void editLocation(Session& s, const QString& key, const QString& name) {
    s.chooseRow(kLocations, key, 0);
    s.clickWidget(kLocations, QStringLiteral("vbEdit"));
    waitForCaption(s, kLocations, QStringLiteral("vbEdit"), QStringLiteral("Update"));
    s.replaceText(kLocations, QStringLiteral("txtObject"), name, 1);
}

QString locationName(Session& s, const QString& key) {
    return s.database()->value(
        QStringLiteral("select Location from tblLocation where Location_Id = ") + key);
}

struct ReadOnlyMountGroup {
    static void seed(TestDatabase& db) { seedRegisters(db); }
    static void prepare(Session& s) { s.logIn(); }
};

class ReadOnlyMount : public GroupFixture<ReadOnlyMountGroup> {
  protected:
    void TearDown() override {
        mount.undo();
        GroupFixture::TearDown();
    }

    // The one box a write shows says the file may only be read; answered, no other follows
    // and the program goes on.
    void expectReadOnlyRefusal(const QString& step) {
        const QString shown = s().waitForBox()["text"].toString();
        s().shot(step);
        s().answerBox(QStringLiteral("OK"));
        EXPECT_EQ(shown, kReadOnly) << step.toStdString();
        s().settle();
        EXPECT_TRUE(s().boxes().isEmpty()) << "another box followed at " << step.toStdString();
        ASSERT_FALSE(s().program().exitStatus().has_value()) << "the program ended";
    }

    FolderMount mount;
};

// Delete, Save and Update on a folder mounted read-only while the program runs: each is
// refused with the one box, nothing is written, and the input of another window stays; once
// the folder may be written again, the same Update is saved.
TEST_F(ReadOnlyMount, WritesAreRefusedWithOneBoxAndTheProgramGoesOn) {
    s().openFromExplorer(QStringLiteral("Department"), kDepartments);
    s().clickWidget(kDepartments, QStringLiteral("vbNew"));
    s().typeInto(kDepartments, QStringLiteral("txtObject"), QStringLiteral("Unsaved Stores"), 1);
    auto other = s().database();
    other->exec(QStringLiteral("insert into tblLocation (Location) values ('Spare Room')"));
    const QString spare = other->value(QStringLiteral("select max(Location_Id) from tblLocation"));
    other.reset();
    s().openFromExplorer(QStringLiteral("Locations"), kLocations);
    const QString before = locationName(s(), QStringLiteral("1"));
    const QString rows = s().database()->value(QStringLiteral("select count(*) from tblLocation"));

    if (const QString refused = mount.mountReadOnly(folderOf(s().program().databasePath()));
        !refused.isEmpty())
        GTEST_SKIP() << "no read-only mount here: " << refused.toStdString();

    s().chooseRow(kLocations, spare, 0);  // no record refers to it
    s().clickWidget(kLocations, QStringLiteral("vbDelete"));
    s().answerBox(QStringLiteral("OK"));  // sure to delete
    expectReadOnlyRefusal(QStringLiteral("delete"));

    s().clickWidget(kLocations, QStringLiteral("vbNew"));
    waitForCaption(s(), kLocations, QStringLiteral("vbNew"), QStringLiteral("Save"));
    s().typeInto(kLocations, QStringLiteral("txtObject"), QStringLiteral("West Wing"), 1);
    s().clickWidget(kLocations, QStringLiteral("vbNew"));
    expectReadOnlyRefusal(QStringLiteral("save"));
    EXPECT_EQ(s().widget(kLocations, QStringLiteral("txtObject"), 1)["text"].toString(),
              QStringLiteral("West Wing"));
    s().clickWidget(kLocations, QStringLiteral("vbExit"));  // cancels the new record
    waitForCaption(s(), kLocations, QStringLiteral("vbExit"), QStringLiteral("Exit"));

    editLocation(s(), QStringLiteral("1"), QStringLiteral("North Wing Edited"));
    s().clickWidget(kLocations, QStringLiteral("vbEdit"));
    expectReadOnlyRefusal(QStringLiteral("update"));

    EXPECT_EQ(s().database()->value(QStringLiteral("select count(*) from tblLocation")), rows);
    EXPECT_EQ(locationName(s(), QStringLiteral("1")), before);
    EXPECT_FALSE(QFile::exists(s().program().databasePath() + QStringLiteral("-journal")));
    EXPECT_EQ(s().widget(kDepartments, QStringLiteral("txtObject"), 1)["text"].toString(),
              QStringLiteral("Unsaved Stores"));

    mount.undo();
    s().clickWidget(kLocations, QStringLiteral("vbEdit"));
    EXPECT_EQ(s().waitForBox()["text"].toString(),
              QStringLiteral("Database Was Successfully Updated!"));
    s().answerBox(QStringLiteral("OK"));
    EXPECT_EQ(locationName(s(), QStringLiteral("1")), QStringLiteral("North Wing Edited"));
    spend();  // the next case needs the first location as seeded
}

// A file whose journal holds a save a killed program left half done, in a folder mounted
// read-only: the program says the file needs write access to finish that save, not that it
// is damaged, and ends; once the folder may be written, the save is rolled back and the file
// is sound.
TEST(InterruptedSave, OnAReadOnlyMountItIsReportedAsNeedingWriteAccess) {
    std::unique_ptr<Session> session;
    FolderMount mount;  // undone before the session's folder goes
    QString refused;
    QString path;
    const auto halfSaved = [&](TestDatabase& db) {
        seedRegisters(db);
        path = db.path();
        // A writer's transaction that has written pages into the file: the file and its
        // journal are copied as a killed writer would leave them.
        TestDatabase writer(path);
        writer.exec(QStringLiteral("pragma cache_size = 10"));
        writer.exec(QStringLiteral("begin"));
        writer.exec(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
            "insert into tblLocation (Location) select 'Half saved ' || i from n"));
        const QString journal = path + QStringLiteral("-journal");
        ASSERT_TRUE(QFile::copy(path, path + QStringLiteral(".killed")));
        ASSERT_TRUE(QFile::copy(journal, journal + QStringLiteral(".killed")));
        writer.exec(QStringLiteral("rollback"));
        ASSERT_TRUE(QDir().rename(path + QStringLiteral(".killed"), path) ||
                    (QFile::remove(path) && QFile::rename(path + QStringLiteral(".killed"), path)));
        ASSERT_TRUE(QFile::rename(journal + QStringLiteral(".killed"), journal));
        refused = mount.mountReadOnly(folderOf(path));
    };
    session = std::make_unique<Session>(halfSaved);
    if (!refused.isEmpty()) GTEST_SKIP() << "no read-only mount here: " << refused.toStdString();

    const QJsonObject box = session->waitForBox();
    session->shot(QStringLiteral("interrupted"));
    const QString text = box["text"].toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "The database cannot be opened: a save was interrupted, and finishing it needs write "
        "access to the file and its folder, which may only be read.\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("The file is not damaged")));
    EXPECT_FALSE(text.contains(QStringLiteral("damaged and cannot be used")));
    for (const QJsonValue& b : box["buttons"].toArray())
        if (b["text"].toString().remove(QLatin1Char('&')) == QLatin1String("OK"))
            session->click(centreOf(b.toObject()));
    EXPECT_EQ(session->program().waitForExit(15000), std::optional<int>(1));

    mount.undo();
    TestDatabase file(path);
    EXPECT_EQ(file.value(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(file.value(QStringLiteral("select count(*) from tblLocation")), QStringLiteral("3"));
}

// Whether the program has not answered for half a second: it is inside a handler, here a save
// waiting for the write lock (for at most the 5 seconds its connection waits).
bool waiting(Session& s) {
    return s.ask({{"q", "windows"}}, 500).isEmpty();
}

// Clicks the first program's button, then 20 ms later the second's, while a third connection
// holds the file's write lock; the lock is let go once both wait for it (or after 3 seconds).
// The clicks are sent without waiting for the programs to read them: each save holds its
// program. Answers whether both were seen waiting.
bool clickBothWhileLocked(Session& first, Session& second, QPoint atFirst, QPoint atSecond) {
    auto holder = first.database();
    holder->exec(QStringLiteral("begin immediate"));
    XInput handFirst(first.display().connection());
    XInput handSecond(second.display().connection());
    handFirst.quickClick(atFirst);
    handFirst.sync();
    QThread::msleep(20);
    handSecond.quickClick(atSecond);
    handSecond.sync();
    QElapsedTimer held;
    held.start();
    bool bothWaiting = false;
    while (!bothWaiting && held.elapsed() < 3000)
        bothWaiting = waiting(first) && waiting(second);
    holder->exec(QStringLiteral("commit"));
    return bothWaiting;
}

// Two programs on one file, each updating its own location: Update is pressed in both, 20 ms
// apart, while a third program holds the write lock. Both wait for it, and both save once it
// is let go.
TEST(TwoPrograms, SavesPressedTogetherBothWaitAndCommit) {
    Session first([](TestDatabase& db) { seedRegisters(db); });
    const QString shared = first.program().databasePath();
    Session second([&](TestDatabase& db) {
        // The second program's file is the first's.
        ASSERT_TRUE(QFile::remove(db.path()));
        ASSERT_TRUE(QFile::link(shared, db.path()));
    });
    for (Session* s : {&first, &second}) {
        s->logIn();
        s->openFromExplorer(QStringLiteral("Locations"), kLocations);
    }
    editLocation(first, QStringLiteral("1"), QStringLiteral("North by the first"));
    editLocation(second, QStringLiteral("2"), QStringLiteral("South by the second"));
    const QPoint updateFirst = centreOf(first.widget(kLocations, QStringLiteral("vbEdit")));
    const QPoint updateSecond = centreOf(second.widget(kLocations, QStringLiteral("vbEdit")));

    EXPECT_TRUE(clickBothWhileLocked(first, second, updateFirst, updateSecond))
        << "the programs did not wait for the write lock";

    for (Session* s : {&first, &second}) {
        EXPECT_EQ(s->waitForBox()["text"].toString(),
                  QStringLiteral("Database Was Successfully Updated!"));
        s->answerBox(QStringLiteral("OK"));
    }
    EXPECT_EQ(locationName(first, QStringLiteral("1")), QStringLiteral("North by the first"));
    EXPECT_EQ(locationName(first, QStringLiteral("2")), QStringLiteral("South by the second"));
}

// A window that makes the key of each new record itself, and how a user fills a new record
// there (`n` tells the two programs' records apart).
struct Adding {
    const char* name;
    const char* menuItem;
    const char* window;
    const char* table;
    void (*fill)(Session& s, int n);
};

void PrintTo(const Adding& a, std::ostream* os) {
    *os << a.name;
}

const Adding kAddings[] = {
    {"Staff", "Staff", "frmStaff", "tblStaff",
     [](Session& s, int n) {
         const QString w = QStringLiteral("frmStaff");
         s.typeInto(w, QStringLiteral("txtObject"), QStringLiteral("Ada"), 0);
         s.typeInto(w, QStringLiteral("txtObject"), QStringLiteral("Program %1").arg(n), 1);
         s.clickWidget(w, QStringLiteral("cmbObject"), 2);
         s.input().key(QStringLiteral("Down"));
         s.input().key(QStringLiteral("Return"));
         s.waitUntil(
             [&] {
                 return !s.widget(w, QStringLiteral("txtObject"), 2)["text"].toString().isEmpty();
             },
             QStringLiteral("the sex chosen"));
         s.pickItem(w, 3, QStringLiteral("Works"), QStringLiteral("1"));
         s.clickWidget(w, QStringLiteral("vbTab"), 1);
         s.typeInto(w, QStringLiteral("txtObject"), QStringLiteral("program%1").arg(n), 8);
         for (const int box : {0, 1})
             s.typeInto(w, QStringLiteral("txtObjectx"), QStringLiteral("Pass-word-%1").arg(n),
                        box);
         s.clickWidget(w, QStringLiteral("vbCheck"));
     }},
    {"FrequencyType", "Frequency Type", "frmFrequencyType", "tblFrequency",
     [](Session& s, int n) {
         s.typeInto(QStringLiteral("frmFrequencyType"), QStringLiteral("txtObject"),
                    QStringLiteral("Every day, program %1").arg(n), 1);
     }},
};

class TwoProgramsAdding : public ::testing::TestWithParam<Adding> {};

// Two programs on one file, each adding a record in a window that makes its keys: Save is
// pressed in both, 20 ms apart, while a third program holds the write lock, so both have made
// the same next key by then. Both records are kept, each with a key of its own.
TEST_P(TwoProgramsAdding, BothRecordsAreKeptWithKeysOfTheirOwn) {
    const Adding& a = GetParam();
    const QString window = QLatin1String(a.window);
    Session first([](TestDatabase& db) { seedRegisters(db); });
    const QString shared = first.program().databasePath();
    Session second([&](TestDatabase& db) {
        ASSERT_TRUE(QFile::remove(db.path()));
        ASSERT_TRUE(QFile::link(shared, db.path()));
    });
    const QString count = QStringLiteral("select count(*) from ") + QLatin1String(a.table);
    const int before = first.database()->value(count).toInt();
    int n = 0;
    for (Session* s : {&first, &second}) {
        s->logIn();
        s->openFromExplorer(QLatin1String(a.menuItem), window);
        s->clickWidget(window, QStringLiteral("vbNew"));
        waitForCaption(*s, window, QStringLiteral("vbNew"), QStringLiteral("Save"));
        a.fill(*s, ++n);
    }
    const QPoint saveFirst = centreOf(first.widget(window, QStringLiteral("vbNew")));
    const QPoint saveSecond = centreOf(second.widget(window, QStringLiteral("vbNew")));

    EXPECT_TRUE(clickBothWhileLocked(first, second, saveFirst, saveSecond))
        << "the programs did not wait for the write lock";

    for (Session* s : {&first, &second}) {
        const QString shown = s->waitForBox()["text"].toString();
        s->shot(QStringLiteral("saved"));
        s->answerBox(QStringLiteral("OK"));
        EXPECT_EQ(shown, QStringLiteral("Database Was Successfully Updated!"));
    }
    EXPECT_EQ(first.database()->value(count).toInt(), before + 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, TwoProgramsAdding, ::testing::ValuesIn(kAddings),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace e2e
