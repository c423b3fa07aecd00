// Whole-file encryption and decryption in a temporary folder.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "classlib/cipher/cls_cipher.h"
#include "runtime/error.h"

namespace kestrova {
namespace {

// Encrypts and decrypts whole files by path in a temporary folder that is created anew for every
// test. The fixture writes known bytes, the cipher turns one file into another or into itself, and
// the result is read back and compared. Refusals come back as false, while an encryption that
// cannot write its output raises a numbered runtime error, so the tests look at both and at what
// is left in the folder. A scoped helper lowers the process's file-size limit to make a write
// fail.
class FileEncryption : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        // A fatal assertion returns from this helper only, so the calling test still runs on after
        // a failed open. WriteOnly truncates, so a second write to the same name replaces the
        // content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString& name) const {
        QFile file(path(name));
        // A file that cannot be opened reads as empty, just like an existing empty file. Where the
        // difference matters, check existence separately.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QDir sorts by name by default, so expected lists must be in alphabetical order. Folders and
    // hidden files are not listed.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::Files); }

    static QByteArray content(qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        // The factor 7 is odd, so the values 3, 10, 17 and so on pass through all 256 byte values
        // before repeating. The larger files therefore contain zeros, line breaks and bytes above
        // 127.
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(i * 7 + 3);
        return bytes;
    }

    QTemporaryDir folder;
    clsCipher cipher;
};

TEST_F(FileEncryption, RoundTrips) {
    struct Case {
        const char* name;
        qsizetype size;
        QString key;
        bool base64;
        bool inPlace;
    } const cases[] = {
        {"empty", 0, {}, false, false},
        {"unkeyed", 1000, {}, false, false},
        {"keyed", 1000, QStringLiteral("key"), false, false},
        {"base64", 1000, QStringLiteral("key"), true, false},
        {"in place", 1000, {}, false, true},
        {"in place base64", 5, QStringLiteral("key"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray original = content(c.size);
        write("in", original);
        const QString encrypted = c.inPlace ? "in" : "enc";
        const QString decrypted = c.inPlace ? "in" : "dec";
        ASSERT_TRUE(cipher.EncryptFile(path("in"), path(encrypted), true, c.key, c.base64));
        const QByteArray cipherFile = read(encrypted);
        // 12 header bytes are added and the sum is rounded up to whole 8-byte blocks: 0 bytes
        // become 16, 5 become 24 and 1000 become 1016.
        if (c.base64)
            EXPECT_EQ(cipher.DecodeArray64(QString::fromLatin1(cipherFile)).size(),
                      (c.size + 19) / 8 * 8);
        else
            EXPECT_EQ(cipherFile.size(), (c.size + 19) / 8 * 8);

        // A new instance holds no key from the encryption, so decryption depends on the key
        // argument alone.
        clsCipher reader;
        ASSERT_TRUE(reader.DecryptFile(path(encrypted), path(decrypted), true, c.key, c.base64));
        EXPECT_EQ(read(decrypted), original);
    }
}

TEST_F(FileEncryption, Base64FileHasLinesOf76Characters) {
    write("in", content(200));
    ASSERT_TRUE(cipher.EncryptFile(path("in"), path("out"), false, {}, true));
    // The 288 characters split into three lines of 76 and one of 60. A line break after the last
    // line would give a fifth, empty element.
    const QList<QByteArray> lines = read("out").split('\n');
    ASSERT_EQ(lines.size(), 4);  // 216 cipher bytes: 288 characters
    // Splitting at the line feed leaves the carriage return on each full line, which shows that
    // lines end in both characters.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i], lines[i].left(76) + '\r');
    EXPECT_EQ(lines[3].size(), 288 - 3 * 76);
}

TEST_F(FileEncryption, RefusesMissingInputAndExistingOutputWithoutOverwrite) {
    write("in", "plain");
    write("out", "keep me");
    EXPECT_FALSE(cipher.EncryptFile(path("missing"), path("new"), true));
    EXPECT_FALSE(cipher.DecryptFile(path("missing"), path("new"), true));
    EXPECT_FALSE(cipher.EncryptFile(path("in"), path("out"), false));
    EXPECT_FALSE(cipher.DecryptFile(path("in"), path("out"), false));
    // Encrypting in place counts as writing to an existing output, so it needs the overwrite flag
    // too.
    EXPECT_FALSE(cipher.EncryptFile(path("in"), path("in"), false));
    EXPECT_EQ(read("out"), QByteArray("keep me"));
    EXPECT_EQ(read("in"), QByteArray("plain"));
    // The refused calls must not have created "new" either.
    EXPECT_EQ(entries(), (QStringList{"in", "out"}));
}

TEST_F(FileEncryption, EncryptFileStartsFromTheInitialTables) {
    QString text = QStringLiteral("x");
    QString key = QStringLiteral("key");
    // Leaves "key" in force in this instance. If EncryptFile went on using it, the unkeyed reader
    // below could not recover the text.
    cipher.EncryptString(text, key);
    write("in", "plain");
    ASSERT_TRUE(cipher.EncryptFile(path("in"), path("enc"), false));
    clsCipher unkeyed;
    ASSERT_TRUE(unkeyed.DecryptFile(path("enc"), path("dec"), false));
    EXPECT_EQ(read("dec"), QByteArray("plain"));
}

TEST_F(FileEncryption, UnreadableInputRaisesAFileError) {
    QDir(folder.path()).mkdir("folder-not-file");
    write("out", "keep me");
    EXPECT_FALSE(cipher.EncryptFile(path("folder-not-file"), path("out"), true));
    try {
        write("in", "plain");
        // The input is readable here but the output's parent folder does not exist, which raises
        // an error instead of returning false.
        cipher.EncryptFile(path("in"), path("no-such-folder/out"), true);
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::PathNotFound);
    }
}

// Decryption that does not unwrap (a wrong key, a file that is no cipher text) must not
// destroy the file it was asked to decrypt in place.
TEST_F(FileEncryption, DecryptionThatDoesNotUnwrapWritesNothing) {
    write("in", content(100));
    ASSERT_TRUE(cipher.EncryptFile(path("in"), path("in"), true, QStringLiteral("right")));
    const QByteArray encrypted = read("in");
    write("plain", content(64));
    write("empty", {});

    // A wrong key, 64 plain bytes that form whole blocks, an empty file, and plain bytes taken for
    // Base64. Each row is tried in place and then towards a separate output.
    struct Case {
        const char* file;
        QString key;
        bool base64;
    } const cases[] = {
        {"in", QStringLiteral("wrong"), false},
        {"plain", {}, false},
        {"empty", {}, false},
        {"plain", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray before = read(c.file);
        clsCipher reader;
        EXPECT_FALSE(reader.DecryptFile(path(c.file), path(c.file), true, c.key, c.base64));
        EXPECT_EQ(read(c.file), before);
        EXPECT_FALSE(reader.DecryptFile(path(c.file), path("out"), true, c.key, c.base64));
        // Overwrite is allowed in the call, yet the output must not be created, not even as an
        // empty file.
        EXPECT_FALSE(QFile::exists(path("out")));
    }
    EXPECT_EQ(read("in"), encrypted);
}

// Writes beyond a file-size limit fail, which stands for a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write
        // beyond the limit returns an error instead, so this has to come before the limit is
        // lowered.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit changes. The hard limit stays, which lets the destructor raise the
        // soft one again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so no write can meet the low limit with the default signal
        // action restored.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(FileEncryption, AFailedWriteLeavesTheFileAsItWas) {
    const QByteArray original = content(4000);
    write("in", original);
    {
        const FileSizeLimit limit(1000);
        try {
            // The 4000 bytes would become 4016, well beyond the limit of 1000.
            cipher.EncryptFile(path("in"), path("in"), true);
            ADD_FAILURE() << "no error";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::err::PathFileAccessError);
        }
    }
    EXPECT_EQ(read("in"), original);
    // No partly written file may stay beside the original.
    EXPECT_EQ(entries(), QStringList{"in"});

    ASSERT_TRUE(cipher.EncryptFile(path("in"), path("in"), true));
    const QByteArray encrypted = read("in");
    {
        const FileSizeLimit limit(1000);
        // The same kind of write failure is answered with false by decryption, where encryption
        // raises an error.
        EXPECT_FALSE(cipher.DecryptFile(path("in"), path("in"), true));
    }
    EXPECT_EQ(read("in"), encrypted);
    EXPECT_EQ(entries(), QStringList{"in"});
}

}  // namespace
}  // namespace kestrova
