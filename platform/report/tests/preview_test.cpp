// The preview while its report is still being composed: the first page at once, the rest
// joining while the window waits, pages gone to composed on demand, saving the whole report,
// and closing the window before the end. The preview's window kept between reports.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "report/page_view.h"
#include "report/preview.h"
#include "report_fixture.h"
#include "runtime/unhandled_error.h"
#include "testsupport/events.h"

using namespace reporttest;

namespace {

class PreviewWhileComposing : public testing::Test {
  protected:
    static constexpr int kRows = 3000;

    QString pageNumber(const report::PreviewDialog& dialog) const {
        return dialog.findChild<QLabel*>()->text();
    }
    QAction* action(const report::PreviewDialog& dialog, const QString& name) const {
        for (QAction* a : dialog.findChildren<QAction*>())
            if (a->text() == name) return a;
        return nullptr;
    }
    // Lets the window work until the condition holds (or a generous time has passed).
    static void waitUntil(const std::function<bool()>& condition) {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    void waitUntilComposed() {
        waitUntil([&] { return pages.finished(); });
    }

    report::PageComposer pages{columnsLayout(), numberedRows(kRows), setup()};
    const int total = int(compose(columnsLayout(), numberedRows(kRows), setup()).pages.size());
};

TEST_F(PreviewWhileComposing, TheFirstPageShowsAtOnceAndTheRestJoinsItWhileTheWindowWaits) {
    report::PreviewDialog dialog(pages, nullptr);
    dialog.resize(800, 600);
    dialog.show();
    report::PageView* view = dialog.pageView();
    ASSERT_GT(total, 20);
    EXPECT_EQ(view->pageCount(), 1);
    EXPECT_EQ(pageNumber(dialog), "Page 1 of 1");
    EXPECT_GT(inkOnPaper(view->viewport()), 100) << "the first page is drawn";

    waitUntilComposed();
    ASSERT_TRUE(pages.finished());
    EXPECT_EQ(view->pageCount(), total);
    EXPECT_EQ(pageNumber(dialog), QStringLiteral("Page 1 of %1").arg(total));
    EXPECT_EQ(view->currentPage(), 0) << "the user stays where they were";
    EXPECT_GT(inkOnPaper(view->viewport()), 100);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    EXPECT_EQ(view->currentPage(), total - 1) << "the desk holds every page";
}

// No turn of composing runs before the first page is drawn: one would hold that paint back.
TEST_F(PreviewWhileComposing, TheRestIsComposedOnlyOnceTheFirstPageIsDrawn) {
    report::PreviewDialog dialog(pages, nullptr);
    dialog.resize(800, 600);
    testsupport::runEventsFor(200);
    EXPECT_EQ(dialog.pageView()->pageCount(), 1) << "composed before the window was shown";

    dialog.show();
    waitUntilComposed();
    EXPECT_TRUE(pages.finished());
    EXPECT_EQ(dialog.pageView()->pageCount(), total);
}

TEST_F(PreviewWhileComposing, GoingToAPageNotYetComposedComposesUpToIt) {
    report::PreviewDialog dialog(pages, nullptr);
    dialog.resize(800, 600);
    dialog.show();
    report::PageView* view = dialog.pageView();
    dialog.goToPage(5);
    EXPECT_EQ(view->currentPage(), 5);
    EXPECT_GE(view->pageCount(), 6);
    EXPECT_EQ(pageNumber(dialog), QStringLiteral("Page 6 of %1").arg(view->pageCount()));

    QAction* last = action(dialog, "Last page");
    ASSERT_NE(last, nullptr);
    last->trigger();
    EXPECT_TRUE(pages.finished());
    EXPECT_EQ(view->currentPage(), total - 1);
    EXPECT_EQ(pageNumber(dialog), QStringLiteral("Page %1 of %1").arg(total));
}

TEST_F(PreviewWhileComposing, SavingWritesTheWholeReport) {
    report::PreviewDialog dialog(pages, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dialog.saveAsPdf(dir.filePath("facilities.pdf")));
    waitUntil([&] { return !dialog.isWriting(); });
    QFile file(dir.filePath("facilities.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto written =
        QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page\\b"));
    EXPECT_EQ(written, total);
    EXPECT_EQ(dialog.pageView()->pageCount(), total);
}

TEST_F(PreviewWhileComposing, ClosingTheWindowBeforeTheEndStopsComposing) {
    auto* dialog = new report::PreviewDialog(pages, nullptr);
    // The user closes the window a moment after it shows, from its own modal loop.
    QTimer::singleShot(30, dialog, &QDialog::reject);
    dialog->exec();
    delete dialog;
    const int composed = pages.pageCount();
    testsupport::runEventsFor(200);
    EXPECT_EQ(pages.pageCount(), composed);
    EXPECT_EQ(pages.finish().pages.size(), size_t(total)) << "the composer itself goes on";
}

// Rows that can no longer be read once every page was composed (their database went away).
class RowsGoneAfterComposing final : public report::RowSource {
  public:
    std::optional<report::ReportRow> next() override {
        if (gone) rt::raise(3021);
        if (next_ == rows_.size()) return std::nullopt;
        return rows_[next_++];
    }
    int64_t mark() override { return int64_t(next_); }
    void seek(int64_t mark) override { next_ = size_t(mark); }
    bool gone = false;

  private:
    std::vector<report::ReportRow> rows_ = numberedRows(600);
    size_t next_ = 0;
};

// A page let go is composed again where the view draws it: a failure to read its rows is
// reported there, and the view goes on with the pages it has.
TEST(PageViewDrawingAgain, APageWhoseRowsCannotBeReadAgainIsReportedAndTheViewGoesOn) {
    auto owned = std::make_unique<RowsGoneAfterComposing>();
    RowsGoneAfterComposing& rows = *owned;
    report::PageComposer pages(columnsLayout(), std::move(owned), setup());
    pages.composeAll();
    ASSERT_GT(pages.pageCount(), 12);
    rows.gone = true;
    int reported = 0;
    rt::setUnhandledErrorReport([&](const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 3021);
        ++reported;
    });
    report::PageView view(&pages);
    view.resize(600, 800);
    view.showPage(pages.pageCount() - 1);  // kept: drawn as it is
    view.grab();
    EXPECT_EQ(reported, 0);
    view.showPage(1);
    view.grab();
    EXPECT_GT(reported, 0);
    rt::setUnhandledErrorReport({});
}

// The desk and the paper are each where they belong, whole or in part: the view paints every
// pixel it is asked for (its background is never filled for it), once.
TEST(PageViewDrawing, DeskAndPaperFillEveryPartAskedFor) {
    report::PageComposer pages(columnsLayout(), numberedRows(600), setup());
    pages.composeAll();
    report::PageView view(&pages);
    view.resize(600, 800);
    view.fitPage();  // the desk shows on both sides of the page and below it
    QWidget* viewport = view.viewport();
    const QImage whole = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Along a line through the page: desk, paper, desk again; above the page, desk.
    const QRgb desk = qRgb(128, 128, 128), paper = qRgb(255, 255, 255);
    const int y = whole.height() / 2;
    int left = 0;
    while (left < whole.width() && whole.pixel(left, y) != paper)
        ++left;
    int right = whole.width() - 1;
    while (right > 0 && whole.pixel(right, y) != paper)
        --right;
    ASSERT_GT(left, 3);
    ASSERT_LT(right, whole.width() - 3);
    EXPECT_EQ(whole.pixel(left - 1, y), desk);
    EXPECT_EQ(whole.pixel(right + 1, y), desk);
    int top = 0;
    while (top < whole.height() && whole.pixel(left + 1, top) != paper)
        ++top;
    ASSERT_GT(top, 2);
    EXPECT_EQ(whole.pixel(left + 1, top - 1), desk);

    // Parts drawn alone, over a colour the view never uses, come out as in the whole view.
    const QList<QRect> parts = {{0, 0, left + 20, 40},
                                {right - 10, y - 30, 30, 60},
                                {left - 2, top - 2, right - left + 8, 5},
                                viewport->rect()};
    for (const QRect& part : parts) {
        QImage drawn(viewport->size(), QImage::Format_RGB32);
        drawn.fill(Qt::magenta);
        viewport->render(&drawn, QPoint(), QRegion(part));
        for (int py = part.top(); py <= part.bottom(); ++py)
            for (int px = part.left(); px <= part.right(); ++px)
                ASSERT_EQ(drawn.pixel(px - part.left(), py - part.top()), whole.pixel(px, py))
                    << "at " << px << "," << py << " of part " << part.x() << "," << part.y() << " "
                    << part.width() << "x" << part.height();
    }
}

// The window the preview shows in is kept between reports: the next report shows in it, owned
// by its own caller, and the report before is let go of (its composer may be gone by then).
class KeptPreviewWindow : public testing::Test {
  protected:
    struct Seen {
        report::PreviewDialog* window = nullptr;
        QString title;
        QString pageNumber;
        QWindow* owner = nullptr;
    };

    // Shows the report from `owner` through the program's own preview; `whileShown` runs in
    // the preview's modal loop, then the user closes it.
    Seen preview(report::PageComposer& report, QWidget& owner,
                 const std::function<void(report::PreviewDialog&)>& whileShown = {}) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<report::PreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = {dialog, dialog->windowTitle(), dialog->findChild<QLabel*>()->text(),
                    dialog->windowHandle()->transientParent()};
            if (whileShown) whileShown(*dialog);
            dialog->reject();
        });
        report::ShowPreview(report, &owner);
        return seen;
    }

    // Lets the shown preview work until a page beyond the first is composed (or a generous time
    // has passed): composing goes on once the window has drawn the report.
    static void composeWhileShown(const report::PageComposer& report) {
        QElapsedTimer waited;
        waited.start();
        while (report.pageCount() < 2 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    static std::unique_ptr<QWidget> shownWindow() {
        auto window = std::make_unique<QWidget>();
        window->resize(300, 200);
        window->show();
        return window;
    }

    // Long enough to be composed over many turns.
    report::PageComposer longReport{columnsLayout(), numberedRows(60000), setup()};
    report::PageComposer shortReport{staffLayout(), numberedRows(3, "Staff "), setup()};
};

TEST_F(KeptPreviewWindow, TheNextReportShowsInTheSameWindowOwnedByItsCaller) {
    const auto first = shownWindow();
    const auto second = shownWindow();
    const Seen before = preview(longReport, *first);
    ASSERT_NE(before.window, nullptr) << "the preview showed modally";
    EXPECT_EQ(before.title, longReport.caption());
    EXPECT_EQ(before.owner, first->windowHandle());

    const Seen after = preview(shortReport, *second);
    EXPECT_EQ(after.window, before.window) << "one window for both";
    EXPECT_EQ(after.title, shortReport.caption());
    EXPECT_EQ(after.pageNumber, "Page 1 of 1") << "only the second report's pages";
    EXPECT_EQ(after.owner, second->windowHandle());
    EXPECT_FALSE(after.window->isVisible());
    EXPECT_EQ(after.window->pageView()->pageCount(), 0) << "no page kept";
}

TEST_F(KeptPreviewWindow, TheNextReportStartsOnItsFirstPageFittedToTheWidthAndIsComposedOn) {
    const auto owner = shownWindow();
    preview(longReport, *owner, [](report::PreviewDialog& dialog) {
        // Drawn (its composing goes on), then gone into and zoomed.
        composeWhileShown(dialog.pages());
        dialog.goToPage(3);
        dialog.pageView()->setZoom(3.0);
    });
    report::PageComposer next{columnsLayout(), numberedRows(3000), setup()};
    preview(next, *owner, [&](report::PreviewDialog& dialog) {
        report::PageView& view = *dialog.pageView();
        EXPECT_EQ(view.currentPage(), 0);
        EXPECT_EQ(view.verticalScrollBar()->value(), 0);
        const qreal shown = view.zoom();
        view.fitWidth();
        EXPECT_DOUBLE_EQ(view.zoom(), shown) << "shown fitted to the width";
        composeWhileShown(next);
    });
    EXPECT_GE(next.pageCount(), 2) << "the rest was composed while the window showed";
}

TEST_F(KeptPreviewWindow, AReportClosedWhileComposingIsComposedNoFurther) {
    const auto owner = shownWindow();
    preview(longReport, *owner, [&](report::PreviewDialog&) { composeWhileShown(longReport); });
    ASSERT_GE(longReport.pageCount(), 2) << "composing had gone on while the window showed";
    ASSERT_FALSE(longReport.finished());
    const int composed = longReport.pageCount();
    testsupport::runEventsFor(200);
    EXPECT_EQ(longReport.pageCount(), composed);
}

TEST_F(KeptPreviewWindow, APreviewOverThePreviewHasAWindowOfItsOwn) {
    const auto owner = shownWindow();
    Seen inner;
    const Seen outer = preview(longReport, *owner, [&](report::PreviewDialog& dialog) {
        inner = preview(shortReport, dialog);
    });
    ASSERT_NE(inner.window, nullptr);
    EXPECT_NE(inner.window, outer.window);
    EXPECT_EQ(inner.title, shortReport.caption());
    EXPECT_EQ(outer.title, longReport.caption()) << "the kept window still shows its own";
}

}  // namespace
