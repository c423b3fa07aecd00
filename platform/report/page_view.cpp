#include "report/page_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "report/output.h"
#include "runtime/unhandled_error.h"

namespace report {

namespace {
constexpr int kGap = 12;  // desk pixels around and between pages
const QColor kDesk(128, 128, 128);
constexpr qreal kLeastZoom = 0.1, kMostZoom = 8.0;
}  // namespace

PageView::PageView(PageSource* pages, QWidget* parent)
    : QAbstractScrollArea(parent), pages_(pages) {
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    updateScrollBars();
}

void PageView::showPages(PageSource* pages) {
    pages_ = pages;
    painted_ = false;
    lastPage_ = -1;
    // Not through setZoom: the page it keeps in view is one of the document shown before.
    fit_ = Fit::Width;
    if (const qreal zoom = widthFittingZoom(); zoom > 0) zoom_ = zoom;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

QRect PageView::pageRect(int index) const {
    const QSizeF size = pages_->pageSize() * zoom_;
    const int w = std::max(1, int(std::lround(size.width())));
    const int h = std::max(1, int(std::lround(size.height())));
    const int deskWidth = std::max(w + 2 * kGap, viewport()->width());
    return {(deskWidth - w) / 2, kGap + index * (h + kGap), w, h};
}

QSize PageView::deskSize() const {
    if (pageCount() == 0) return {0, 0};
    const QRect last = pageRect(pageCount() - 1);
    return {last.width() + 2 * kGap, last.bottom() + 1 + kGap};
}

void PageView::updateScrollBars() {
    pagesOnDesk_ = pageCount();
    const QSize desk = deskSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, desk.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, desk.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void PageView::pagesAdded() {
    const int before = pagesOnDesk_;
    if (pageCount() == before) return;
    updateScrollBars();
    // Drawn again only when a new page comes into view; the pages shown stay as they are.
    if (pageRect(before).top() - verticalScrollBar()->value() < viewport()->height())
        viewport()->update();
}

int PageView::currentPage() const {
    if (pageCount() == 0) return -1;
    const int pitch = pageRect(1).top() - pageRect(0).top();
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2 - kGap / 2;
    return std::clamp(middle / std::max(1, pitch), 0, pageCount() - 1);
}

void PageView::showPage(int index) {
    if (pageCount() == 0) return;
    index = std::clamp(index, 0, pageCount() - 1);
    verticalScrollBar()->setValue(pageRect(index).top() - kGap);
}

void PageView::setZoom(qreal zoom) {
    fit_ = Fit::None;
    zoom = std::clamp(zoom, kLeastZoom, kMostZoom);
    if (zoom == zoom_) {  // a view only made taller or shorter stays where the user looks
        updateScrollBars();
        return;
    }
    // The page whose number shows: in a resize, the page in the middle of the view is
    // reckoned at the new height with the old zoom, and may be another.
    const int page = std::max(lastPage_, 0);
    zoom_ = zoom;
    updateScrollBars();
    showPage(page);
    viewport()->update();
}

qreal PageView::widthFittingZoom() const {
    const qreal width = pages_ ? pages_->pageSize().width() : 0;
    return width > 0 ? std::clamp((viewport()->width() - 2 * kGap) / width, kLeastZoom, kMostZoom)
                     : 0;
}

void PageView::fitWidth() {
    if (const qreal zoom = widthFittingZoom(); zoom > 0) setZoom(zoom);
    fit_ = Fit::Width;
}

void PageView::fitPage() {
    const QSizeF page = pages_ ? pages_->pageSize() : QSizeF();
    if (page.isEmpty()) return;
    setZoom(std::min((viewport()->width() - 2 * kGap) / page.width(),
                     (viewport()->height() - 2 * kGap) / page.height()));
    fit_ = Fit::Page;
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (fit_ == Fit::Width)
        fitWidth();
    else if (fit_ == Fit::Page)
        fitPage();
    else
        updateScrollBars();
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    const int page = currentPage();
    if (page != lastPage_) {
        lastPage_ = page;
        emit currentPageChanged(page);
    }
}

void PageView::paintEvent(QPaintEvent* event) {
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
    QPainter painter(viewport());
    // Each pixel is filled once, the desk around the pages and the paper under them: on a
    // maximised window a fill of the whole view costs a millisecond or more, and the first page
    // waits for every one.
    QRegion desk(event->rect());
    std::vector<std::pair<int, QRect>> shown;  // page index, where it shows on the view
    if (pageCount() > 0) {
        const QPoint origin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        const QRect exposed = event->rect().translated(-origin);
        const int pitch = pageRect(1).top() - pageRect(0).top();
        const int first =
            std::clamp((exposed.top() - kGap) / std::max(1, pitch), 0, pageCount() - 1);
        for (int index = first; index < pageCount(); ++index) {
            const QRect area = pageRect(index);
            if (area.top() > exposed.bottom()) break;
            if (!area.intersects(exposed)) continue;
            const QRect onView = area.translated(origin);
            shown.emplace_back(index, onView);
            desk -= onView;
        }
    }
    for (const QRect& part : desk)
        painter.fillRect(part, kDesk);
    for (const auto& [index, onView] : shown) {
        painter.fillRect(onView, Qt::white);
        painter.save();
        painter.setClipRect(onView);
        painter.translate(onView.topLeft());
        // A page let go is composed again here: a failure to read its rows again ends here.
        rt::callFromQt([&, index = index] { paintPage(painter, pages_->page(index), zoom_); });
        painter.restore();
    }
}

}  // namespace report
