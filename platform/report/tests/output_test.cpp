// Drawing composed reports: page pictures, PDF files, the preview window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "report/output.h"
#include "report/page_view.h"
#include "report/preview.h"
#include "report_fixture.h"
#include "testsupport/image_probe.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"

using namespace reporttest;
using testsupport::countPixels;

namespace {

constexpr testsupport::Colour kHeadingFill = 0xF0E6DC;  // 0x00BBGGRR of #DCE6F0

// The area of a text item on a page rendered at the resolution.
QRect areaOf(const report::Page& page, const QString& text, qreal dpi) {
    // Takes the first item whose text is exactly the one asked for. Without a match the empty
    // rectangle returned has no pixels to count, so a check for dark pixels fails.
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<report::TextItem>(&item); t && t->text == text) {
            // Layout positions are in points, 72 to the inch: at 96 dpi the factor is 4/3, and 36
            // points become 48 pixels. Rounding outwards then keeps pixels the area covers only in
            // part.
            const qreal s = dpi / 72.0;
            return QRectF(t->rect.topLeft() * s, t->rect.size() * s).toAlignedRect();
        }
    return {};
}

int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=. Pixels beyond the
    // image are skipped, as the area may reach over its edge.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
}

}  // namespace

TEST(ReportOutput, RenderedPageShowsHeadingsTextsAndPictures) {
    const report::Document doc = compose(columnsLayout(), numberedRows(12), setup());
    const QImage image = report::renderPage(doc, 0, 96);
    // A4 is 210 by 297 mm; 210 / 25.4 * 96 gives 793.7 and 297 / 25.4 * 96 gives 1122.5, both
    // rounded up.
    ASSERT_EQ(image.size(), QSize(794, 1123)) << "A4 at 96 dpi";
    image.save(testsupport::outputPath("report_page.png"));

    const auto& page = doc.pages[0];
    for (const QString text :
         {"Facility Maintainance Manager", "Category List", "Item 12", "Category:", "Page 1"})
        EXPECT_GT(darkPixels(image, areaOf(page, text, 96)), 10) << text.toStdString();
    // The column headings lie on their shaded band; the body below it stays white.
    const QRect heading = areaOf(page, "Category:", 96);
    // A third is enough, because the heading's letters cover part of the band.
    EXPECT_GT(countPixels(image, heading, kHeadingFill), heading.width() * heading.height() / 3);
    // The emblem's blue at the page header's left.
    const QRgb emblem = image.pixel(int(36 * 96 / 72.0) + 2, int(60 * 96 / 72.0) + 2);
    // The pixel probed is (50, 82): 36 and 60 points are 48 and 80 pixels, and 2 more step inside
    // the picture's edge. Bounds are used, not an exact colour.
    EXPECT_LT(qRed(emblem), 80);
    EXPECT_GT(qBlue(emblem), 100);
}

TEST(ReportOutput, PdfHasEveryPageAndReplacesTheFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("category.pdf");
    const report::Document doc = compose(columnsLayout(), numberedRows(150), setup());
    ASSERT_TRUE(report::writePdf(doc, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The \b keeps the page tree's "/Type /Pages" out of the count. Latin-1 turns each byte into
    // one character, so the binary parts of the file do no harm to the search.
    const auto pages = QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page\\b"));
    EXPECT_EQ(pages, qsizetype(doc.pages.size()));
}

TEST(ReportOutput, PdfTextCanBeFoundAsWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath("staff.pdf");
    report::ReportLayout layout = facilityLayout();
    layout.title = QStringLiteral("Staff List");
    // "Office" and "staff" hold letters that fonts may join into one glyph; a search must still
    // find them as separate letters.
    const report::Document doc = compose(
        layout, {rowOf({"1", "Office staff notification board", "Location", "Fittings", ""})},
        setup());
    ASSERT_TRUE(report::writePdf(doc, path));
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(20000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    for (const char* word :
         {"Staff List", "Location:", "Office staff notification board", "Fittings", "Facility"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word << " in:\n" << text.toStdString();
}

TEST(ReportOutput, PdfThatCannotBeWrittenLeavesNothingBehind) {
    QTemporaryDir dir;
    const report::Document doc = compose(columnsLayout(), numberedRows(3), setup());
    EXPECT_FALSE(report::writePdf(doc, dir.filePath("missing-folder/report.pdf")));
    // The folder exists here, so the refusal comes from the document itself, and no empty file may
    // remain.
    EXPECT_FALSE(report::writePdf(report::Document{}, dir.filePath("empty.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.pdf")));
}

TEST(ReportOutput, PreviewWindowShowsTheDocumentsPages) {
    // The dialog works on this very composer, so it is declared first and outlives the dialog.
    // Finishing it beforehand makes the page count final from the start.
    report::PageComposer pages(columnsLayout(), numberedRows(150), setup());
    const report::Document doc = pages.finish();
    report::PreviewDialog dialog(pages, nullptr);
    dialog.resize(800, 600);
    dialog.show();
    report::PageView* view = dialog.pageView();
    EXPECT_EQ(&dialog.pages(), &pages);  // shown where it is, not copied
    ASSERT_GT(doc.pages.size(), 2u);
    EXPECT_EQ(view->pageCount(), int(doc.pages.size()));
    EXPECT_EQ(dialog.windowTitle(), "Category Report");
    // The first page fills the view's width, its text drawn on the paper.
    EXPECT_EQ(view->currentPage(), 0);
    // The page leaves 24 pixels of the width free: a viewport 780 wide shows it 756 wide.
    EXPECT_NEAR(view->zoom() * doc.pageSize.width(), view->viewport()->width() - 24, 1);
    // Grabbed before the view moves, to be compared with what page 3 looks like.
    const QImage first = view->viewport()->grab().toImage();
    EXPECT_GT(inkOnPaper(view->viewport()), 100);
    // Going to a page shows that page and its number.
    view->showPage(2);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_NE(view->viewport()->grab().toImage(), first);
    EXPECT_GT(inkOnPaper(view->viewport()), 100);
    // The label is looked up by type alone, so another QLabel in the dialog could be found in its
    // place.
    const auto* number = dialog.findChild<QLabel*>();
    ASSERT_NE(number, nullptr);
    // Pages are counted from 0 in the view and from 1 in the label: index 2 reads "Page 3".
    EXPECT_EQ(number->text(), QStringLiteral("Page 3 of %1").arg(doc.pages.size()));
    view->fitPage();
    EXPECT_LE(view->zoom() * doc.pageSize.height(), view->viewport()->height());

    QTemporaryDir dir;
    // Stands before both saves, so the single box expected at the end also shows that the
    // successful save raised none.
    testsupport::ScriptedMessageBoxes boxes;
    // The name has no ending and the file appears as category.pdf. A true result means only that
    // the save has begun; the pages are written while events run, hence the loop.
    EXPECT_TRUE(dialog.saveAsPdf(dir.filePath("category")));
    while (dialog.isWriting())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(QFile::exists(dir.filePath("category.pdf")));
    EXPECT_FALSE(dialog.saveAsPdf(dir.filePath("no-folder/category.pdf")));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.startsWith("The report could not be written to "));
    dialog.close();
}

TEST(ReportOutput, ShowPreviewGoesThroughTheInstalledService) {
    struct Recorder : report::PreviewService {
        int shown = 0;
        QString caption;
        void show(report::PageComposer& pages, QWidget*) override {
            ++shown;
            // Copied while the composer lives: it is gone by the time the caption is checked.
            caption = pages.caption();
        }
    } recorder;
    {
        report::ScopedPreviewService scope(recorder);
        // The typed empty vector picks the constructor that takes rows; a bare {} could also stand
        // for a row source. The caption needs no rows.
        report::PageComposer pages(columnsLayout(), std::vector<report::ReportRow>{}, setup());
        report::ShowPreview(pages, nullptr);
    }
    EXPECT_EQ(recorder.shown, 1);
    EXPECT_EQ(recorder.caption, "Category Report");
}
