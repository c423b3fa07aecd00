#pragma once
// Writing a report's pages onto a PDF file or a printer one page at a time, so that the window
// showing the report goes on between pages: thousands of pages take many seconds. An output
// stopped before its end leaves no file behind as if it were whole.

#include <QString>
#include <memory>

#include "report/document.h"

class QPainter;
class QPrinter;

namespace report {

class PageOutput {
  public:
    // An output not finished is stopped: a file it was writing is not written.
    virtual ~PageOutput() = default;
    PageOutput(const PageOutput&) = delete;
    PageOutput& operator=(const PageOutput&) = delete;

    // The pages it writes, and those written so far.
    int pageCount() const;
    int written() const { return written_; }
    bool allWritten() const { return written_ >= pageCount(); }
    // Writes the next page; the pages must not be let go of meanwhile.
    void writeNextPage();
    // Once every page is written: the file takes them, or the printer its job. False when the
    // file could not be written; an earlier file of its name then stays as it was.
    virtual bool finish() = 0;
    // Whether it can be stopped before its end without leaving part of it behind: a printer
    // does not take back the pages it was given.
    virtual bool stoppable() const = 0;
    // The file it writes; empty for a printer.
    virtual QString fileName() const = 0;

  protected:
    // The `count` pages from `first` (0-based); every page the source has, when count < 0.
    PageOutput(PageSource& pages, int first, int count);
    virtual QPainter& painter() = 0;
    virtual void newPage() = 0;
    // The device's pixels per point.
    virtual qreal scale() const = 0;

  private:
    PageSource& pages_;
    const int first_;
    const int count_;
    int written_ = 0;
};

// Every page of the source, as many as it has when each is written, as a PDF file; a file
// already there is replaced only when every page was written. None when the file cannot be
// written or there is no page.
std::unique_ptr<PageOutput> pdfOutput(PageSource& pages, const QString& path);

// The pages of the printer's range (every page without one) on the printer, full page; a
// printer that prints to a file replaces it only when every page was written. None when the
// printer cannot print.
std::unique_ptr<PageOutput> printerOutput(PageSource& pages, std::unique_ptr<QPrinter> printer);

}  // namespace report
