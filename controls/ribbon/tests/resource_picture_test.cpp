// Theme pictures carried as library resources, loaded through temporary files that never
// outlive the call, and the errors of those files.

#include <QDir>
#include <QTemporaryDir>

#include "ribbon/resource_picture.h"
#include "ribbon_fixture.h"
#include "runtime/error.h"

namespace ribbon::test {
namespace {

// A temporary folder of the test's own while it lives: tests running at the same time make
// temporary files too.
struct OwnTempFolder {
    // Declared first, so the folder exists before the constructor points TMPDIR at it. On the way
    // out the destructor body restores TMPDIR before the members, and with them the folder, are
    // destroyed.
    QTemporaryDir dir;
    QByteArray previous = qgetenv("TMPDIR");
    OwnTempFolder() { qputenv("TMPDIR", dir.path().toLocal8Bit()); }
    ~OwnTempFolder() { qputenv("TMPDIR", previous); }
};

// QDir::tempPath() follows TMPDIR on Unix, so while an OwnTempFolder lives this lists only that
// folder. LRP is the prefix the last test passes to CreateTempFile.
QStringList leftoverTempFiles() {
    return QDir(QDir::tempPath()).entryList({QStringLiteral("LRP*")}, QDir::Files);
}

// Every picture of every theme, with the size the layout relies on.
TEST(ResourcePicture, EveryThemeHoldsItsPicturesOfTheFixedSizes) {
    // Picture id to width and height in pixels, the same for each theme. The ids run from 101 to
    // 142, the range LoadTheme uses.
    const std::map<int, QSize> sizes{
        {101, {11, 142}}, {102, {7, 142}}, {103, {7, 142}}, {104, {40, 23}}, {105, {40, 23}},
        {106, {40, 23}},  {107, {40, 23}}, {108, {40, 23}}, {109, {40, 23}}, {110, {49, 45}},
        {111, {49, 45}},  {112, {49, 45}}, {113, {18, 26}}, {114, {13, 26}}, {115, {15, 26}},
        {116, {15, 26}},  {117, {22, 26}}, {118, {15, 14}}, {119, {15, 14}}, {120, {15, 14}},
        {121, {4, 89}},   {122, {5, 89}},  {123, {5, 89}},  {124, {4, 89}},  {125, {4, 89}},
        {126, {5, 89}},   {127, {10, 24}}, {128, {18, 24}}, {129, {10, 24}}, {130, {10, 24}},
        {131, {37, 24}},  {132, {10, 24}}, {133, {5, 4}},   {134, {5, 4}},   {135, {3, 66}},
        {136, {49, 66}},  {137, {3, 66}},  {138, {3, 66}},  {139, {49, 66}}, {140, {3, 66}},
        {141, {40, 23}},  {142, {40, 23}},  // the maximise button's restore looks
    };
    // Must come before the first listing, or the two listings would look in different folders.
    const OwnTempFolder temp;
    const QStringList before = leftoverTempFiles();
    // The lower-case name also checks that the case of a theme name does not matter, as kThemes
    // spells it SILVER.
    for (const char* theme : {"BLACK", "BLUE", "silver"})
        for (const auto& [id, size] : sizes) {
            const gdi::Picture picture = LoadResPicture(id, QString::fromLatin1(theme));
            EXPECT_EQ(QSize(picture.pixelWidth(), picture.pixelHeight()), size)
                << theme << " " << id;
        }
    // Compared once after all 3 x 42 = 126 loads, so a file left by any one of them shows up here.
    EXPECT_EQ(leftoverTempFiles(), before);
}

// Id 999 lies outside the pictures listed above. The error has to carry its number, source and
// some text, and the failing path must clean up as well.
TEST(ResourcePicture, AMissingResourceFailsWithItsSourceAndLeavesNoFile) {
    const OwnTempFolder temp;
    const QStringList before = leftoverTempFiles();
    try {
        LoadResPicture(999, QStringLiteral("BLUE"));
        // Reached only if the load returns normally. An error of another type is not caught below
        // and fails the test too.
        FAIL() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), kResourceNotFound);
        EXPECT_EQ(e.source(), "KestrovaCommonControls.cLoadResPicture");
        EXPECT_FALSE(e.description().isEmpty());
    }
    EXPECT_EQ(leftoverTempFiles(), before);
}

TEST(ResourcePicture, TemporaryFilesAreUniqueAndTheirFailuresCarryTheSystemCode) {
    // This test has no folder of its own, so it deletes both files itself. The checks in between
    // are EXPECT, not ASSERT, so a failed one still lets the deletions run.
    const QString a = CreateTempFile(QStringLiteral("LRP"), QString());
    const QString b = CreateTempFile(QStringLiteral("LRP"), QString());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith("LRP"));
    EXPECT_TRUE(QFile::exists(a));
    DeleteTempFile(a);
    DeleteTempFile(b);
    DeleteTempFile(a);  // already gone: ignored
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(GetTempDir().endsWith('/'));

    try {
        CreateTempFile(QStringLiteral("LRP"), QStringLiteral("/nonexistent-folder-for-ribbon/"));
        FAIL() << "no error";
    } catch (const rt::RuntimeError& e) {
        // The system code is combined by bitwise or, not added. With ENOENT as 2 the bits do not
        // overlap, so the result is 10002, the same as the sum.
        EXPECT_EQ(e.number(), ENOENT | 10000);
        EXPECT_EQ(e.source(), "KestrovaCommonControls.cAniCursor");
        // Descriptions of system errors end in a line break, whereas code 0 below gives a wholly
        // empty text.
        EXPECT_TRUE(e.description().endsWith("\r\n"));
    }
    EXPECT_EQ(ApiErrorText(0), "");
}

}  // namespace
}  // namespace ribbon::test
