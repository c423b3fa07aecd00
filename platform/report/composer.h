#pragma once
// Lays a report's rows out on pages: the report header on the first page, the page header
// (picture, date, title) and footer (picture, page number) on every page, column headings
// repeated on each page, rows never split across pages unless one is taller than a page.

#include <QDate>
#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "report/document.h"
#include "report/layout.h"
#include "report/report_rows.h"

namespace report {

struct PageSetup {
    QSizeF size{595.28, 841.89};  // A4 portrait, points
    QMarginsF margins{36, 30, 36, 30};
    QDate printedOn;       // the page header's date
    QImage headerPicture;  // drawn at the page header's left
    QImage footerPicture;  // drawn at the page footer's left
};

// Composes a report a page at a time, so that its first page can show while the rest is
// still to be laid out. The document holds only pages that are complete: a page, once there,
// never changes, and the finished document is the one `compose` gives.
class PageComposer {
  public:
    // The rows as a source gives them, one a call, none after the last: a row is taken only
    // when the page being laid out needs it.
    using RowSource = std::function<std::optional<ReportRow>()>;

    PageComposer(ReportLayout layout, RowSource rows, PageSetup setup);
    PageComposer(ReportLayout layout, std::vector<ReportRow> rows, PageSetup setup);
    ~PageComposer();
    PageComposer(const PageComposer&) = delete;
    PageComposer& operator=(const PageComposer&) = delete;

    // The complete pages so far; the same object for the composer's whole life.
    const Document& document() const;
    bool finished() const;
    // Lays rows out until one more page is complete (the last one when the rows run out).
    // Nothing once finished.
    void composeNextPage();
    // Composes until the document has at least `count` pages or is finished.
    void composeUntil(int count);
    // Composes every page that is left.
    const Document& finish();

  private:
    class Sequence;
    std::unique_ptr<Sequence> sequence_;
};

Document compose(const ReportLayout& layout, const std::vector<ReportRow>& rows,
                 const PageSetup& setup);

// The emblem the program's reports carry when a setup names no picture.
QImage defaultEmblem(int size);

}  // namespace report
