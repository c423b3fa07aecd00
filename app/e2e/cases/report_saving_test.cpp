// A long save from the report preview: the Facilities report of a large register, saved as a
// PDF, takes a while. Meanwhile the preview keeps painting, its status shows the page the save
// has got to, and the user can page through the report; the file has every page. Escape stops
// a save and leaves no file. A file of the name chosen is replaced only when the user says so
// (a name typed without ".pdf" too), and Escape pressed right after the Yes stops that save
// and leaves the earlier file as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/test_database.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

constexpr int kFacilityCount = 15000;  // some 400 pages: a save of a second or more

struct SavingGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        db.exec(QStringLiteral(
                    "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1)"
                    " insert into tblFacility (Facility_Description, Location_Id, Category_Id)"
                    " select 'Chilled water pump ' || i, 1 + i % 3, 1 + i % 3 from n")
                    .arg(kFacilityCount));
    }
    static void prepare(Session& s) { s.logIn(); }
};

// The page the status shows the save at, and the save's count of pages; none while it shows
// none.
struct Progress {
    int page = 0;
    int count = 0;
};

class ReportSaving : public GroupFixture<SavingGroup> {
  protected:
    QJsonObject previewWidget(const QString& name) { return s().widget(kPreview, name); }
    Progress progress() {
        const QJsonObject status = previewWidget(QStringLiteral("lblWritingPage"));
        static const QRegularExpression shown(QStringLiteral("^Page (\\d+) of (\\d+)$"));
        const QRegularExpressionMatch m = shown.match(status["text"].toString());
        if (!status["visible"].toBool() || !m.hasMatch()) return {};
        return {m.captured(1).toInt(), m.captured(2).toInt()};
    }
    void printFacilities() {
        s().openFromExplorer(QStringLiteral("Facilities / Equipments"), kFacilities);
        s().clickWidget(kFacilities, QStringLiteral("vbPrint"));
        s().waitForWindow(kPreview);
        s().waitUntil(
            [&] {
                return previewWidget(QStringLiteral("lblPageNumber"))["text"].toString().startsWith(
                    QStringLiteral("Page 1 of "));
            },
            QStringLiteral("page 1"));
    }
    // Save As PDF, the file named in the file box as a user types it.
    void saveAs(const QString& path) {
        s().clickText(kPreview, QStringLiteral("Save As PDF"));
        s().answerFileBox(path);
    }
    // Whether a save is under way: its status shows, with or without a page yet.
    bool saving() { return previewWidget(QStringLiteral("lblWritingPage"))["visible"].toBool(); }
    // The file box's question whether to replace a file, once it has the keyboard.
    QJsonObject replaceQuestion() {
        QJsonObject question;
        s().waitUntil(
            [&] {
                for (const QJsonValue& box : s().boxes())
                    if (box["class"].toString() == QLatin1String("QMessageBox") &&
                        box["active"].toBool()) {
                        question = box.toObject();
                        return true;
                    }
                return false;
            },
            QStringLiteral("the question whether to replace the file"));
        return question;
    }
    void closeAll() {
        s().input().keyThatCloses(QStringLiteral("Escape"));
        s().waitForWindowGone(kPreview);
        s().clickWidget(kFacilities, QStringLiteral("vbExit"));
        s().waitForWindowGone(kFacilities);
    }
};

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file saved before, of the name the user is about to choose.
QString earlierFile(const QTemporaryDir& folder, const QByteArray& contents) {
    const QString path = folder.filePath(QStringLiteral("facilities.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw StepFailure("the earlier file could not be written");
    return path;
}

const QByteArray kEarlier = "%PDF-1.4 the report as it was saved last week";

int pdfPageCount(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(20000)) return -1;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)$"),
                                                         QRegularExpression::MultilineOption)
                                          .match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST_F(ReportSaving, ThePreviewPaintsAndShowsHowFarTheSaveHasGotWhileTheUserPagesOn) {
    printFacilities();
    s().ask({{"q", "watchPaints"}});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("facilities.pdf"));
    saveAs(path);

    // The status shows a page of the save, and again a later one, drawn anew on the screen.
    Progress first;
    s().waitUntil([&] { return (first = progress()).page > 0; }, QStringLiteral("the status"));
    const QRect status = rectOf(previewWidget(QStringLiteral("lblWritingPage")));
    const QImage firstShown = s().screen(status);
    s().shot(QStringLiteral("saving"));
    // The user pages on meanwhile.
    s().input().key(QStringLiteral("Page_Down"));
    s().input().key(QStringLiteral("Page_Down"));
    std::set<int> pagesShown{first.page};
    std::set<qint64> paints;
    bool statusDrawnAgain = false, pagedOn = false;
    s().waitUntil(
        [&] {
            const Progress now = progress();
            if (now.page == 0) return true;  // the save is over
            EXPECT_EQ(now.count, first.count);
            pagesShown.insert(now.page);
            paints.insert(s().ask({{"q", "painted"}, {"window", kPreview}})["at"].toInteger());
            if (!statusDrawnAgain && now.page != first.page)
                statusDrawnAgain = s().screen(status) != firstShown;
            if (!pagedOn)
                pagedOn =
                    !previewWidget(QStringLiteral("lblPageNumber"))["text"].toString().startsWith(
                        QStringLiteral("Page 1 of "));
            return false;
        },
        QStringLiteral("the end of the save"), 120000);
    s().waitUntil([&] { return QFileInfo::exists(path); }, QStringLiteral("the PDF file"));
    s().shot(QStringLiteral("saved"));

    EXPECT_GE(pagesShown.size(), 3u) << "the status showed too little of the save";
    EXPECT_GE(paints.size(), 3u) << "the preview was not painted while saving";
    EXPECT_TRUE(statusDrawnAgain) << "the status was not drawn again on the screen";
    EXPECT_TRUE(pagedOn) << "the keys were not handled while saving";
    EXPECT_GT(first.count, 300);
    EXPECT_EQ(pdfPageCount(path), first.count);
    EXPECT_TRUE(previewWidget(QStringLiteral("lblPageNumber"))["text"].toString().endsWith(
        QStringLiteral(" of %1").arg(first.count)));
    closeAll();
}

TEST_F(ReportSaving, EscapeStopsTheSaveAndLeavesNoFile) {
    printFacilities();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("facilities.pdf"));
    saveAs(path);
    s().waitUntil([&] { return progress().page > 0; }, QStringLiteral("the status"));
    s().input().key(QStringLiteral("Escape"));
    s().waitUntil([&] { return progress().page == 0; }, QStringLiteral("the save stopped"));
    s().settle();
    s().shot(QStringLiteral("stopped"));
    EXPECT_FALSE(s().window(kPreview).isEmpty()) << "the preview stays";
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "a file was left";
    closeAll();
}

// The name typed without ".pdf": the file box asks about the file that would be written, and
// No leaves it as it was.
TEST_F(ReportSaving, ANameTypedWithoutItsSuffixIsAskedAboutBeforeItsFileIsReplaced) {
    printFacilities();
    QTemporaryDir folder;
    const QString path = earlierFile(folder, kEarlier);
    saveAs(folder.filePath(QStringLiteral("facilities")));
    const QJsonObject question = replaceQuestion();
    s().shot(QStringLiteral("asked"));
    EXPECT_TRUE(
        question["text"].toString().startsWith(QStringLiteral("facilities.pdf already exists")))
        << question["text"].toString().toStdString();
    s().answerBox(question, QStringLiteral("No"));
    // The file box stays for another name, the active window again; the user leaves it.
    s().waitUntil(
        [&] {
            for (const QJsonValue& box : s().boxes())
                if (box["class"].toString() == QLatin1String("QFileDialog"))
                    return box["active"].toBool();
            return false;
        },
        QStringLiteral("the file box to be active again"));
    s().input().keyThatCloses(QStringLiteral("Escape"));
    s().waitUntil(
        [&] {
            for (const QJsonValue& box : s().boxes())
                if (box["class"].toString() == QLatin1String("QFileDialog")) return false;
            return true;
        },
        QStringLiteral("the file box to close"));
    s().settle();
    EXPECT_FALSE(saving()) << "a save began";
    EXPECT_EQ(contentsOf(path), kEarlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"facilities.pdf"});
    closeAll();
}

// Escape pressed as soon as the user said Yes to replacing the file reaches the preview, and
// stops the save that the Yes began: the earlier file stays as it was.
TEST_F(ReportSaving, EscapeRightAfterYesToReplacingTheFileStopsTheSave) {
    printFacilities();
    QTemporaryDir folder;
    const QString path = earlierFile(folder, kEarlier);
    saveAs(path);
    s().answerBox(replaceQuestion(), QStringLiteral("Yes"));
    s().input().key(QStringLiteral("Escape"));
    s().waitUntil([&] { return !saving(); }, QStringLiteral("the save to end"), 120000);
    s().settle();
    s().shot(QStringLiteral("after-escape"));
    EXPECT_FALSE(s().window(kPreview).isEmpty()) << "the preview stays";
    EXPECT_TRUE(s().focus()["found"].toBool()) << "no window has the keys";
    EXPECT_EQ(contentsOf(path), kEarlier) << "the save went on and replaced the file";
    closeAll();
}

}  // namespace
}  // namespace e2e
