#include "forms/scrolled_client.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "runtime/unhandled_error.h"
#include "window/metrics.h"

namespace forms {

void ScrolledClient::fitWithin(QWidget* window, QSize room) {
    if (!window || room.isEmpty()) return;
    auto* scrolled = window->findChild<ScrolledClient*>(QString(), Qt::FindDirectChildrenOnly);
    const QSize full = scrolled ? scrolled->extent_ : window->size();
    if (!scrolled && full.width() <= room.width() && full.height() <= room.height()) return;
    if (!scrolled) scrolled = new ScrolledClient(window, full);
    // Wider or higher by a scroll bar where the other direction scrolls and the room allows,
    // so that one direction's bar does not make the other scroll too.
    const int bar = wnd::GetSystemMetrics(wnd::SM_CXVSCROLL);
    QSize fitted = full.boundedTo(room);
    if (fitted.height() < full.height())
        fitted.setWidth(std::min(full.width() + bar, room.width()));
    if (fitted.width() < full.width())
        fitted.setHeight(std::min(full.height() + bar, room.height()));
    window->resize(fitted);
    scrolled->layOut();
}

ScrolledClient::ScrolledClient(QWidget* window, QSize extent)
    : QObject(window),
      window_(window),
      extent_(extent),
      vertical_(new QScrollBar(Qt::Vertical, window)),
      horizontal_(new QScrollBar(Qt::Horizontal, window)) {
    for (QScrollBar* bar : {vertical_, horizontal_}) {
        bar->setObjectName(QString());
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, rt::handlerForQt([this] { follow(); }));
    }
    vertical_->setSingleStep(20);
    horizontal_->setSingleStep(20);
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            rt::handlerForQt([this](QWidget* before, QWidget* now) {
                // Only a move of the focus inside the window: the control a window gives the
                // focus as it opens or comes back leaves it where it is (the top-left corner
                // at first, where the user left it after).
                if (now && now != window_ && now->window() == window_ && before &&
                    before->window() == window_)
                    bringIntoView(now);
            }));
}

bool ScrolledClient::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    if (event->type() == QEvent::Resize) {
        layOut();
    } else if (event->type() == QEvent::Wheel && vertical_->isVisible()) {
        // A wheel turn that no control took scrolls the window.
        QCoreApplication::sendEvent(vertical_, event);
        return true;
    }
    return false;
}

void ScrolledClient::layOut() {
    const int thickness = wnd::GetSystemMetrics(wnd::SM_CXVSCROLL);
    // Each bar takes room from the other's direction.
    bool needV = extent_.height() > window_->height();
    const bool needH = extent_.width() > window_->width() - (needV ? thickness : 0);
    needV = extent_.height() > window_->height() - (needH ? thickness : 0);
    const QSize view(window_->width() - (needV ? thickness : 0),
                     window_->height() - (needH ? thickness : 0));
    vertical_->setRange(0, needV ? extent_.height() - view.height() : 0);
    vertical_->setPageStep(view.height());
    horizontal_->setRange(0, needH ? extent_.width() - view.width() : 0);
    horizontal_->setPageStep(view.width());
    vertical_->setGeometry(view.width(), 0, thickness, view.height());
    horizontal_->setGeometry(0, view.height(), view.width(), thickness);
    vertical_->setVisible(needV);
    horizontal_->setVisible(needH);
    for (QScrollBar* bar : {vertical_, horizontal_})
        bar->raise();
}

void ScrolledClient::follow() {
    const QPoint wanted(horizontal_->value(), vertical_->value());
    const QPoint by = offset_ - wanted;
    if (by.isNull()) return;
    offset_ = wanted;
    for (QObject* child : window_->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == vertical_ || control == horizontal_ || control->isWindow())
            continue;
        control->move(control->pos() + by);
    }
    window_->update();
}

void ScrolledClient::bringIntoView(QWidget* control) {
    const QRect shown(0, 0, window_->width() - (vertical_->isVisible() ? vertical_->width() : 0),
                      window_->height() - (horizontal_->isVisible() ? horizontal_->height() : 0));
    const QRect at(control->mapTo(window_, QPoint(0, 0)), control->size());
    if (shown.contains(at)) return;
    // Scrolled as little as shows it, its top-left end first when it is larger than the view.
    auto step = [](int start, int length, int low, int high) {
        if (start < low || length > high - low) return start - low;
        return start + length > high ? start + length - high : 0;
    };
    horizontal_->setValue(horizontal_->value() + step(at.left(), at.width(), 0, shown.width()));
    vertical_->setValue(vertical_->value() + step(at.top(), at.height(), 0, shown.height()));
}

}  // namespace forms
