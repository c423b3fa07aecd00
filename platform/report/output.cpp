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

QPageSize pageSizeOf(const Document& document) {
    return QPageSize(document.pageSize, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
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
void paintPages(QPainter& painter, const Document& document, qreal scale, int first, int last,
                NextPage next) {
    for (int index = first; index <= last; ++index) {
        if (index > first) next();
        paintPage(painter, document.pages[size_t(index)], scale);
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

QImage renderPage(const Document& document, int pageIndex, qreal dotsPerInch) {
    const qreal scale = dotsPerInch / 72.0;
    QImage image((document.pageSize * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, document.pages.at(size_t(pageIndex)), scale);
    return image;
}

void printDocument(const Document& document, QPrinter& printer) {
    if (document.pages.empty()) return;
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(document));
    int first = 0;
    int last = int(document.pages.size()) - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() - 1, first, last);
    }
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    paintPages(painter, document, printer.resolution() / 72.0, first, last,
               [&printer] { printer.newPage(); });
}

bool writePdf(const Document& document, const QString& path) {
    if (document.pages.empty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(pageSizeOf(document));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(document.caption);
        writer.setCreator(QStringLiteral("Brantisol"));
        QPainter painter(&writer);
        if (!painter.isActive()) {
            file.cancelWriting();
            return false;
        }
        paintPages(painter, document, writer.resolution() / 72.0, 0, int(document.pages.size()) - 1,
                   [&writer] { writer.newPage(); });
    }
    return file.commit();
}

}  // namespace report
