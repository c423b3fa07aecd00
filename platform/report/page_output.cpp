/*
 * Writes a report one page per call: the base class counts the pages and paints them, and the
 * subclass supplies the painter, the page break and the scale. A PDF output must have begun before
 * its first page and be finished after its last. Destroyed unfinished, it drops what it wrote.
 */
#include "report/page_output.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "report/output.h"

namespace report {

namespace {

class PdfOutput final : public PageOutput {
  public:
    PdfOutput(PageSource& pages, const QString& path)
        : PageOutput(pages, 0, -1), file_(path), writer_(&file_) {}

    bool begin(const PageSource& pages) {
        if (!file_.open(QIODevice::WriteOnly)) return false;
        writer_.setPageSize(pageSizeOf(pages));
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Makes scale() 300 / 72, about 4.17 pixels per point.
        writer_.setResolution(300);
        writer_.setTitle(pages.caption());
        writer_.setCreator(QStringLiteral("Brantisol"));
        return painter_.begin(&writer_);
    }

    bool finish() override {
        // Ending the painter completes the PDF in the file, so it must come before the commit.
        painter_.end();
        return file_.commit();
    }
    bool stoppable() const override { return true; }
    QString fileName() const override { return file_.fileName(); }

  protected:
    QPainter& painter() override { return painter_; }
    void newPage() override { writer_.newPage(); }
    qreal scale() const override { return writer_.resolution() / 72.0; }

  private:
    // Gone in this order: the painter ends the document into the file, which, not committed,
    // leaves no trace.
    QSaveFile file_;
    QPdfWriter writer_;
    QPainter painter_;
};

}  // namespace

PageOutput::PageOutput(PageSource& pages, int first, int count)
    : pages_(pages), first_(first), count_(count) {}

int PageOutput::pageCount() const {
    // With a negative count the source is asked each time, so pages composed meanwhile are written
    // too.
    return count_ < 0 ? pages_.pageCount() - first_ : count_;
}

void PageOutput::writeNextPage() {
    if (allWritten()) return;
    // The device starts on its first page; a break before it would leave a blank one.
    if (written_ > 0) newPage();
    paintPage(painter(), pages_.page(first_ + written_), scale());
    ++written_;
}

std::unique_ptr<PageOutput> pdfOutput(PageSource& pages, const QString& path) {
    if (pages.pageCount() == 0) return nullptr;
    auto output = std::make_unique<PdfOutput>(pages, path);
    if (!output->begin(pages)) return nullptr;
    return output;
}

}  // namespace report
