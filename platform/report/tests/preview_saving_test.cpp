// A long save from the preview: the window goes on while the pages are written (its timers
// fire, it paints as the user scrolls), its status shows how far the save has got, and the
// file is the one a save in one go writes. Escape, the status's Cancel or closing the window
// stop the save and leave no file behind as if it were whole.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "report/output.h"
#include "report/page_view.h"
#include "report/preview.h"
#include "report_fixture.h"
#include "runtime/unhandled_error.h"
#include "testsupport/events.h"
#include "testsupport/paint_count.h"

using namespace reporttest;

namespace {

class PreviewSaving : public testing::Test {
  protected:
    static constexpr int kRows = 8000;  // some 210 pages: a save of many turns

    void SetUp() override {
        dialog.resize(800, 600);
        dialog.show();
    }
    QLabel* writingPage() const { return dialog.findChild<QLabel*>("lblWritingPage"); }
    bool statusShowsWriting() const { return writingPage() && writingPage()->isVisible(); }
    // The page the status shows as being written; 0 while it shows none.
    int pageWritten() const {
        if (!statusShowsWriting()) return 0;
        static const QRegularExpression shown(QStringLiteral("^Page (\\d+) of (\\d+)$"));
        const QRegularExpressionMatch match = shown.match(writingPage()->text());
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }
    // Runs the window's events until the condition holds or a generous time has passed.
    static bool runUntil(const std::function<bool()>& condition) {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // Starts the save and runs it until its status shows it past its first pages.
    void saveUntilPartWritten(const QString& path) {
        ASSERT_TRUE(dialog.saveAsPdf(path));
        ASSERT_TRUE(runUntil([&] { return pageWritten() > 2; })) << "no page shown as written";
        ASSERT_LT(pageWritten(), total) << "the save was over before it could be stopped";
    }
    QStringList filesLeft() const { return QDir(dir.path()).entryList(QDir::Files); }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    // The file's bytes but its moment of writing.
    static QByteArray withoutMoment(const QByteArray& pdf) {
        static const QRegularExpression moment(QStringLiteral("/CreationDate \\(D:\\d+Z\\)"));
        return QString::fromLatin1(pdf).remove(moment).toLatin1();
    }

    report::PageComposer pages{columnsLayout(), numberedRows(kRows), setup()};
    const report::Document whole = compose(columnsLayout(), numberedRows(kRows), setup());
    const int total = int(whole.pages.size());
    report::PreviewDialog dialog{pages, nullptr};
    QTemporaryDir dir;
};

// The user scrolls through the report while it is being saved: each turn of the window's
// timer goes a page further, and the view draws it.
TEST_F(PreviewSaving, TheWindowGoesOnAndShowsHowFarTheSaveHasGot) {
    const QString path = dir.filePath(QStringLiteral("facilities.pdf"));
    report::PageView* view = dialog.pageView();
    testsupport::PaintCount paints(view->viewport());
    int turns = 0;
    std::vector<int> shown;  // the pages the status showed, as it changed
    int barMaximum = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, rt::handlerForQt([&] {
        ++turns;
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 40);
        if (const int page = pageWritten(); page > 0 && (shown.empty() || shown.back() != page))
            shown.push_back(page);
        if (const auto* bar = dialog.findChild<QProgressBar*>(); bar && bar->isVisible())
            barMaximum = bar->maximum();
    }));
    user.start(5);

    ASSERT_TRUE(dialog.saveAsPdf(path));
    const int paintsBefore = paints.count;
    ASSERT_TRUE(runUntil([&] { return QFile::exists(path); }));
    const int turnsWhileSaving = turns, paintsWhileSaving = paints.count - paintsBefore;
    user.stop();

    EXPECT_GE(turnsWhileSaving, 3) << "the window's timer waited for the save";
    EXPECT_GE(paintsWhileSaving, 3) << "the view was not drawn while saving";
    EXPECT_GE(shown.size(), 3u) << "the status showed too little of the save";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [&](int p) { return p <= total; }));
    EXPECT_EQ(barMaximum, total);

    EXPECT_FALSE(statusShowsWriting()) << "the status still shows the save";
    EXPECT_TRUE(dialog.savePdfAction()->isEnabled());
    EXPECT_EQ(pdfPageCount(path), total);
    // The pages composed again for the view meanwhile change nothing in the file.
    const QString inOneGo = dir.filePath(QStringLiteral("in-one-go.pdf"));
    ASSERT_TRUE(report::writePdf(whole, inOneGo));
    EXPECT_EQ(withoutMoment(bytesOf(path)), withoutMoment(bytesOf(inOneGo)));
}

// The status comes while saving and goes after: the view keeps the place the user looks at.
TEST_F(PreviewSaving, TheViewStaysWhereTheUserLooksWhileTheStatusComesAndGoes) {
    const QString path = dir.filePath(QStringLiteral("facilities.pdf"));
    QScrollBar* scroll = dialog.pageView()->verticalScrollBar();
    dialog.goToPage(2);
    scroll->setValue(scroll->value() + 300);  // the middle of page 3
    const int place = scroll->value();
    ASSERT_TRUE(dialog.saveAsPdf(path));
    ASSERT_TRUE(runUntil([&] { return pageWritten() > 0; }));
    EXPECT_EQ(scroll->value(), place) << "as the status came";
    ASSERT_TRUE(runUntil([&] { return QFile::exists(path); }));
    testsupport::processPending();
    EXPECT_EQ(scroll->value(), place) << "as the status went";
}

struct StopCase {
    const char* name;
    std::function<void(report::PreviewDialog&)> stop;
    bool windowStays;
};

class PreviewSavingStopped : public PreviewSaving, public testing::WithParamInterface<StopCase> {};

TEST_P(PreviewSavingStopped, LeavesTheEarlierFileAndNothingElse) {
    const QString path = dir.filePath(QStringLiteral("facilities.pdf"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the report saved before");
    }
    ASSERT_NO_FATAL_FAILURE(saveUntilPartWritten(path));
    GetParam().stop(dialog);
    testsupport::runEventsFor(200);
    EXPECT_EQ(dialog.isVisible(), GetParam().windowStays);
    EXPECT_FALSE(statusShowsWriting());
    EXPECT_EQ(bytesOf(path), "the report saved before");
    EXPECT_EQ(filesLeft(), QStringList{"facilities.pdf"});
}

// A save stopped leaves the window as it was before it: another save goes through.
TEST_F(PreviewSaving, AfterASaveWasStoppedTheNextGoesThrough) {
    const QString path = dir.filePath(QStringLiteral("facilities.pdf"));
    ASSERT_NO_FATAL_FAILURE(saveUntilPartWritten(path));
    testsupport::keyClick(&dialog, Qt::Key_Escape);
    ASSERT_FALSE(QFile::exists(path));
    EXPECT_TRUE(dialog.savePdfAction()->isEnabled());
    EXPECT_TRUE(dialog.printAction()->isEnabled());
    ASSERT_TRUE(dialog.saveAsPdf(path));
    ASSERT_TRUE(runUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(pdfPageCount(path), total);
}

INSTANTIATE_TEST_SUITE_P(
    Report, PreviewSavingStopped,
    testing::Values(
        StopCase{"Escape",
                 [](report::PreviewDialog& d) { testsupport::keyClick(&d, Qt::Key_Escape); }, true},
        StopCase{"Cancel",
                 [](report::PreviewDialog& d) {
                     d.findChild<QPushButton*>(QStringLiteral("cmdCancelWriting"))->click();
                 },
                 true},
        StopCase{"ClosingTheWindow", [](report::PreviewDialog& d) { d.close(); }, false}),
    [](const testing::TestParamInfo<StopCase>& test) { return std::string(test.param.name); });

}  // namespace
