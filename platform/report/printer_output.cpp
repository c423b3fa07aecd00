#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

#include "report/output.h"
#include "report/page_output.h"

namespace report {

namespace {

// A new empty file beside the target, made as the printer would make the target (with the
// same rights); empty when none can be made there.
QString newFileBeside(const QString& target) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        QFile file(QStringLiteral("%1.%2.part")
                       .arg(target)
                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file.fileName();
        if (!file.exists()) return {};
    }
    return {};
}

// A printer that prints to a file prints to a file of its own beside it, which takes the
// target's place once every page is in it.
class PrinterOutput final : public PageOutput {
  public:
    PrinterOutput(PageSource& pages, int first, int count, std::unique_ptr<QPrinter> printer)
        : PageOutput(pages, first, count), printer_(std::move(printer)) {}

    ~PrinterOutput() override {
        if (painter_.isActive()) {
            printer_->abort();
            painter_.end();
        }
        if (!done_ && !part_.isEmpty()) QFile::remove(part_);
    }

    bool begin() {
        if (printer_->outputFormat() == QPrinter::PdfFormat &&
            !printer_->outputFileName().isEmpty()) {
            target_ = printer_->outputFileName();
            part_ = newFileBeside(target_);
            if (part_.isEmpty()) return false;
            printer_->setOutputFileName(part_);
        }
        return painter_.begin(printer_.get());
    }

    bool finish() override {
        done_ = true;
        painter_.end();
        if (part_.isEmpty()) return true;
        if (QFile::exists(target_)) QFile::setPermissions(part_, QFile::permissions(target_));
        // Renamed over the target in one step: there is always a whole file of that name.
        if (std::rename(QFile::encodeName(part_).constData(),
                        QFile::encodeName(target_).constData()) == 0)
            return true;
        QFile::remove(part_);
        return false;
    }
    bool stoppable() const override { return !part_.isEmpty(); }
    QString fileName() const override { return target_; }

  protected:
    QPainter& painter() override { return painter_; }
    void newPage() override { printer_->newPage(); }
    qreal scale() const override { return printer_->resolution() / 72.0; }

  private:
    std::unique_ptr<QPrinter> printer_;
    QString target_;  // the file printed to, if any
    QString part_;    // the file printed into meanwhile
    QPainter painter_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<PageOutput> printerOutput(PageSource& pages, std::unique_ptr<QPrinter> printer) {
    if (pages.pageCount() == 0) return nullptr;
    printer->setFullPage(true);
    printer->setPageSize(pageSizeOf(pages));
    int first = 0;
    int last = pages.pageCount() - 1;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = std::clamp(printer->fromPage() - 1, 0, last);
        last = std::clamp(printer->toPage() - 1, first, last);
    }
    auto output =
        std::make_unique<PrinterOutput>(pages, first, last - first + 1, std::move(printer));
    if (!output->begin()) return nullptr;
    return output;
}

}  // namespace report
