#pragma once
// A report's pages one under another on a grey desk, at a zoom: only the pages in view are
// drawn (and asked of their source), when they come into view, so a report of hundreds of
// pages shows its first page at once. The pages may grow in number while they show (pages
// composed later join the desk). A view may show one report after another.

#include <QAbstractScrollArea>

#include "report/document.h"

namespace report {

class PageView final : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit PageView(PageSource* pages, QWidget* parent = nullptr);

    // Shows these pages (none for nullptr) from the top of the first, fitted to the width.
    void showPages(PageSource* pages);
    int pageCount() const { return pages_ ? pages_->pageCount() : 0; }
    // The page whose area holds the middle of the view (0-based).
    int currentPage() const;
    // Scrolls the top of the page (clamped to the document) to the top of the view.
    void showPage(int index);
    // Pages were added to the document: the desk grows to hold them.
    void pagesAdded();

    // Pixels per point (1.0 shows a point as a pixel at 72 dpi); zooming keeps the current
    // page in view.
    qreal zoom() const { return zoom_; }
    void setZoom(qreal zoom);
    // The zoom at which a page is as wide as the view.
    void fitWidth();
    // The zoom at which a whole page fits the view.
    void fitPage();

  signals:
    void currentPageChanged(int index);
    // Once for each document shown, when the view has first drawn it.
    void firstPainted();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    // A page's area on the desk, in desk pixels at the zoom.
    QRect pageRect(int index) const;
    QSize deskSize() const;
    // The zoom at which a page is as wide as the view; 0 without pages.
    qreal widthFittingZoom() const;
    void updateScrollBars();

    PageSource* pages_ = nullptr;
    qreal zoom_ = 1.0;
    // Which of fitWidth and fitPage holds while the view is resized; neither once zoomed.
    enum class Fit { None, Width, Page } fit_ = Fit::Width;
    int lastPage_ = -1;
    int pagesOnDesk_ = 0;  // the pages the scroll bars were last set for
    bool painted_ = false;
};

}  // namespace report
