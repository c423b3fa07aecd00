/*
 * Draws composed pages by visiting their items in stored order, so a later item covers an earlier
 * one, on a painter scaled from points to device pixels. Images and PDF files both end in
 * paintPage. Where a Document is given, it is wrapped in a DocumentPages that lives only for the
 * call.
 */
#include "report/output.h"

#include "report/box_text.h"
#include "report/page_output.h"
#include "report/script_shaping.h"

#include <QPainter>

namespace report {

namespace {

struct ItemPainter {
    QPainter& painter;
    void operator()(const TextItem& item) const {
        painter.setFont(item.font);
        painter.setPen(item.color);
        // The shaping check runs only for text that is not wrapped, as wrapped text goes to
        // drawBoxText anyway.
        if (item.flags & Qt::TextWordWrap || !shapedRuns(item.font, item.text).isEmpty())
            drawBoxText(painter, item.rect, item.flags, item.font, item.text);
        else
            painter.drawText(item.rect, item.flags, item.text);
    }
    void operator()(const FillItem& item) const { painter.fillRect(item.rect, item.color); }
    void operator()(const LineItem& item) const {
        painter.setPen(QPen(item.color, item.width));
        painter.drawLine(item.line);
    }
    void operator()(const PictureItem& item) const { painter.drawImage(item.rect, item.image); }
};

}  // namespace

QPageSize pageSizeOf(const PageSource& pages) {
    return QPageSize(pages.pageSize(), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}

void paintPage(QPainter& painter, const Page& page, qreal scale) {
    // The scale multiplies the transform the caller has set, so a painter already moved to a
    // page's corner draws there; the restore keeps scales from piling up page after page.
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ItemPainter draw{painter};
    for (const Item& item : page.items)
        std::visit(draw, item);
    painter.restore();
}

QImage renderPage(PageSource& pages, int pageIndex, qreal dotsPerInch) {
    // At 96 dpi the scale is 1.333: a page of 595 x 842 points becomes 793 x 1123 pixels, rounded.
    const qreal scale = dotsPerInch / 72.0;
    QImage image((pages.pageSize() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, pages.page(pageIndex), scale);
    return image;
}

QImage renderPage(const Document& document, int pageIndex, qreal dotsPerInch) {
    DocumentPages pages(document);
    return renderPage(pages, pageIndex, dotsPerInch);
}

bool writePdf(const Document& document, const QString& path) {
    DocumentPages pages(document);
    const std::unique_ptr<PageOutput> output = pdfOutput(pages, path);
    if (!output) return false;
    while (!output->allWritten())
        output->writeNextPage();
    return output->finish();
}

}  // namespace report
