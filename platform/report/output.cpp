#include "report/output.h"

#include "report/box_text.h"
#include "report/script_shaping.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace report {

namespace {

QPageSize pageSizeOf(const PageSource& pages) {
    return QPageSize(pages.pageSize(), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}

struct ItemPainter {
    QPainter& painter;
    void operator()(const TextItem& item) const {
        painter.setFont(item.font);
        painter.setPen(item.color);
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

// Paints pages first..last (0-based) on a device that starts a page per call of next.
template <typename NextPage>
void paintPages(QPainter& painter, PageSource& pages, qreal scale, int first, int last,
                NextPage next) {
    for (int index = first; index <= last; ++index) {
        if (index > first) next();
        paintPage(painter, pages.page(index), scale);
    }
}

}  // namespace

void paintPage(QPainter& painter, const Page& page, qreal scale) {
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

void printDocument(PageSource& pages, QPrinter& printer) {
    if (pages.pageCount() == 0) return;
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(pages));
    int first = 0;
    int last = pages.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() - 1, first, last);
    }
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    paintPages(painter, pages, printer.resolution() / 72.0, first, last,
               [&printer] { printer.newPage(); });
}

bool writePdf(const Document& document, const QString& path) {
    DocumentPages pages(document);
    return writePdf(pages, path);
}

bool writePdf(PageSource& pages, const QString& path) {
    if (pages.pageCount() == 0) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(pageSizeOf(pages));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(pages.caption());
        writer.setCreator(QStringLiteral("Brantisol"));
        QPainter painter(&writer);
        if (!painter.isActive()) {
            file.cancelWriting();
            return false;
        }
        paintPages(painter, pages, writer.resolution() / 72.0, 0, pages.pageCount() - 1,
                   [&writer] { writer.newPage(); });
    }
    return file.commit();
}

}  // namespace report
