#pragma once
// Lays a report's rows out on pages: the report header on the first page, the page header
// (picture, date, title) and footer (picture, page number) on every page, column headings
// repeated on each page, rows never split across pages unless one is taller than a page.

#include <QDate>
#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <cstdint>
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
// still to be laid out. It keeps only a few composed pages (those asked for last, the last ones
// composed) and, for every page, where its composition began: a page let go is composed again
// from there, the same, when it is asked for. What it holds does not grow with the pages.
class PageComposer final : public PageSource {
  public:
    // The rows: a row is taken only when the page being laid out needs it; a page composed
    // again takes its rows again.
    PageComposer(ReportLayout layout, std::unique_ptr<RowSource> rows, PageSetup setup);
    PageComposer(ReportLayout layout, std::vector<ReportRow> rows, PageSetup setup);
    ~PageComposer() override;
    PageComposer(const PageComposer&) = delete;
    PageComposer& operator=(const PageComposer&) = delete;

    QString caption() const override;
    QSizeF pageSize() const override;
    // The pages complete so far: a page, once complete, never changes.
    int pageCount() const override;
    // The page as it was first composed: composed up to it first when it is not yet complete.
    const Page& page(int index) override;

    bool finished() const;
    // Lays rows out until one more page is complete (the last one when the rows run out).
    // Nothing once finished.
    void composeNextPage();
    // Composes until there are at least `count` pages or the report is finished.
    void composeUntil(int count);
    // Composes every page that is left.
    void composeAll();
    // Every page, as one document (the pages let go composed again).
    Document finish();

  private:
    struct Start;
    class Sequence;
    void keep(int index, Page&& page);
    const Page* kept(int index);
    // Composes again, from its start, a complete page that was let go.
    const Page& composeAgain(int index);
    // The source is left where the sequence to be run last left it.
    void runOn(Sequence& sequence);

    const ReportLayout layout_;
    const PageSetup setup_;
    std::unique_ptr<RowSource> rows_;
    std::vector<Start> starts_;               // where each page's composition began
    std::unique_ptr<Sequence> first_;         // the first composition, until it finishes
    std::unique_ptr<Sequence> again_;         // composing pages again, from the last one asked for
    Sequence* onSource_ = nullptr;            // the sequence that last moved the source
    std::vector<std::pair<int, Page>> kept_;  // the pages kept, the last used at the back
    int complete_ = 0;
    std::vector<Page>* collecting_ = nullptr;  // finish() takes each page as it completes
};

Document compose(const ReportLayout& layout, const std::vector<ReportRow>& rows,
                 const PageSetup& setup);

// The emblem the program's reports carry when a setup names no picture.
QImage defaultEmblem(int size);

}  // namespace report
