#include "window/scrollbar.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "runtime/unhandled_error.h"
#include "window/app_object.h"
#include "window/messages.h"
#include "window/metrics.h"
#include "window/per_window.h"
#include "window/subclass.h"

namespace wnd {
namespace {

struct BarState {
    int32_t min = 0;
    int32_t max = 0;
    uint32_t page = 0;
    int32_t pos = 0;
    int32_t trackPos = 0;
    bool tracking = false;
    bool shown = false;
    bool enabled = true;
    int flatMode = FSB_REGULAR_MODE;

    // The highest position: the page's last line sits on the range's last line.
    int32_t maxPos() const {
        return static_cast<int32_t>(
            std::max<int64_t>(min, int64_t(max) - std::max<int64_t>(int64_t(page) - 1, 0)));
    }
    bool scrollable() const { return min < maxPos(); }
};

class WindowScrollBar;

struct WindowBars {
    BarState bars[2];
    bool flat = false;
    QPointer<WindowScrollBar> views[2];
    QPointer<QWidget> corner;
    bool showingLater = false;  // the parts' visibility is queued to follow the bars' state
};

PerWindow<WindowBars>& registry() {
    static PerWindow<WindowBars> bars;
    return bars;
}

BarState* findBar(HWND hwnd, int bar) {
    WindowBars* bars = registry().find(hwnd);
    return bars ? &bars->bars[bar] : nullptr;
}

// The classic raised look, or the flat look of flat bars.
QStyle* styleFor(int flatMode) {
    static QPointer<QStyle> classic, flat;
    QPointer<QStyle>& style = flatMode == FSB_REGULAR_MODE ? classic : flat;
    if (!style) {
        style = QStyleFactory::create(flatMode == FSB_REGULAR_MODE ? QStringLiteral("Windows")
                                                                   : QStringLiteral("Fusion"));
        if (style) style->setParent(QCoreApplication::instance());
    }
    return style;
}

// One bar on the screen. It tells its window what the user asks for and shows what the
// window's scroll information says.
class WindowScrollBar final : public QScrollBar {
  public:
    WindowScrollBar(HWND window, int bar)
        : QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, window),
          window_(window),
          bar_(bar) {
        hide();  // until the layout shows it, also when its window is shown
        // A handler of a request the bar sends may destroy the window, and with it the bar,
        // while Qt's handling of the bar's own press or repeat is still under way: the bar
        // leaves the window instead, and goes once that handling is done.
        connect(window, &QObject::destroyed, this, rt::handlerForQt([this] {
                    if (handling_ == 0) return;
                    setParent(nullptr);
                    deleteLater();
                }));
        setTracking(false);
        setSingleStep(1);
        connect(this, &QAbstractSlider::actionTriggered, this,
                rt::handlerForQt([this](int action) { onAction(action); }));
        connect(this, &QAbstractSlider::sliderPressed, this, rt::handlerForQt([this] {
                    scrolling_ = true;
                    if (BarState* s = findBar(window_, bar_)) {
                        s->tracking = true;
                        s->trackPos = s->pos;
                    }
                }));
        connect(this, &QAbstractSlider::sliderMoved, this, rt::handlerForQt([this](int position) {
                    if (BarState* s = findBar(window_, bar_)) s->trackPos = position;
                    send(SB_THUMBTRACK, position);
                }));
        connect(this, &QAbstractSlider::sliderReleased, this, rt::handlerForQt([this] {
                    BarState* s = findBar(window_, bar_);
                    if (!s) return;
                    const int32_t position = s->trackPos;
                    QPointer<WindowScrollBar> self(this);
                    send(SB_THUMBPOSITION, position);
                    if (!self) return;
                    if (BarState* after = findBar(window_, bar_)) after->tracking = false;
                }));
    }

    void sync(const BarState& s) {
        QStyle* look = styleFor(s.flatMode);
        if (look && style() != look) setStyle(look);
        setRange(s.min, s.maxPos());
        setPageStep(static_cast<int>(std::min<uint32_t>(s.page, INT32_MAX)));
        setEnabled(s.enabled);
        if (!isSliderDown()) setValue(s.pos);
    }

  protected:
    bool event(QEvent* event) override {
        // The bar's own deferred deletion ends it here: nothing of it may be touched after.
        if (event->type() == QEvent::DeferredDelete) return QScrollBar::event(event);
        ++handling_;
        const bool handled = QScrollBar::event(event);
        --handling_;
        return handled;
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QPointer<WindowScrollBar> self(this);
        QScrollBar::mouseReleaseEvent(event);
        if (self && scrolling_) {
            scrolling_ = false;
            rt::callFromQt([this] { send(SB_ENDSCROLL, 0); });
        }
    }

    // The wheel over a bar turns for its window.
    void wheelEvent(QWheelEvent* event) override {
        if (!window_) return;
        QWheelEvent forwarded(window_->mapFromGlobal(event->globalPosition()),
                              event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                              event->buttons(), event->modifiers(), event->phase(),
                              event->inverted());
        QApplication::sendEvent(window_, &forwarded);
        event->accept();
    }

  private:
    void onAction(int action) {
        const BarState* s = findBar(window_, bar_);
        if (!s || action == SliderNoAction) return;
        // The window decides where the bar goes.
        setSliderPosition(s->pos);
        if (action == SliderMove) return;  // the end of a thumb drag, told by sliderReleased
        uint32_t code = SB_ENDSCROLL;
        switch (action) {
            case SliderSingleStepSub:
                code = SB_LINEUP;
                break;
            case SliderSingleStepAdd:
                code = SB_LINEDOWN;
                break;
            case SliderPageStepSub:
                code = SB_PAGEUP;
                break;
            case SliderPageStepAdd:
                code = SB_PAGEDOWN;
                break;
            case SliderToMinimum:
                code = SB_TOP;
                break;
            case SliderToMaximum:
                code = SB_BOTTOM;
                break;
            default:
                return;
        }
        scrolling_ = true;
        send(code, 0);
    }

    void send(uint32_t code, int32_t position) {
        if (window_)
            SendMessage(window_, bar_ == SB_HORZ ? WM_HSCROLL : WM_VSCROLL,
                        MAKEWPARAM(code, static_cast<uint32_t>(position)), 0);
    }

    QPointer<QWidget> window_;
    int bar_;
    bool scrolling_ = false;  // requests sent since the press; the release ends them
    int handling_ = 0;        // events of the bar's own under way
};

// Keeps the bars along the window's edges as it changes size.
//
// The bars (and the corner between them) take their places at once, so a bar's geometry and
// the client area are right at every moment, but on a window on screen they are shown or hidden
// only once the events pending now have run: a window refilling its contents (a list reloaded)
// sets a range, which shows the bar, and hides it again, or empties and shows it again, many
// times before the user could see any of it, and each show of a child of a window on screen
// costs a round trip to the display server (Qt asks where the pointer is). A part not shown
// has an empty place meanwhile: it takes no room and nothing of it is drawn.
class BarLayout final : public QObject {
  public:
    static void place(HWND hwnd);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched->isWidgetType())
            place(static_cast<QWidget*>(watched));
        return false;
    }

  private:
    struct Part {
        QWidget* widget;
        QRect place;
        bool shown;
    };
    static std::array<Part, 3> partsOf(HWND hwnd, WindowBars& bars);
    static void showParts(HWND hwnd);
    static void raiseParts(HWND hwnd, const std::array<Part, 3>& parts);
};

std::array<BarLayout::Part, 3> BarLayout::partsOf(HWND hwnd, WindowBars& bars) {
    const bool h = bars.bars[SB_HORZ].shown, v = bars.bars[SB_VERT].shown;
    const int cx = v ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int cy = h ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const int w = hwnd->width(), ht = hwnd->height();
    return {Part{bars.views[SB_HORZ], QRect(0, ht - cy, w - cx, cy), h},
            Part{bars.views[SB_VERT], QRect(w - cx, 0, cx, ht - cy), v},
            Part{bars.corner, QRect(w - cx, ht - cy, cx, cy), h && v}};
}

void BarLayout::place(HWND hwnd) {
    WindowBars* bars = registry().find(hwnd);
    if (!bars) return;
    if (bars->bars[SB_HORZ].shown && bars->bars[SB_VERT].shown && !bars->corner) {
        bars->corner = new QWidget(hwnd);
        bars->corner->setAutoFillBackground(true);
        bars->corner->setBackgroundRole(QPalette::Button);
        bars->corner->hide();
    }
    bool changed = false;
    const std::array<Part, 3> parts = partsOf(hwnd, *bars);
    for (const Part& part : parts) {
        if (!part.widget) continue;
        part.widget->setGeometry(part.place);
        changed = changed || part.widget->isHidden() == part.shown;
    }
    raiseParts(hwnd, parts);
    if (!changed) return;
    if (!hwnd->isVisible()) {
        showParts(hwnd);  // off screen nothing is seen and showing costs nothing
    } else if (!bars->showingLater) {
        bars->showingLater = true;
        QMetaObject::invokeMethod(hwnd, rt::handlerForQt([hwnd] { showParts(hwnd); }),
                                  Qt::QueuedConnection);
    }
}

void BarLayout::showParts(HWND hwnd) {
    WindowBars* bars = registry().find(hwnd);
    if (!bars) return;
    bars->showingLater = false;
    const std::array<Part, 3> parts = partsOf(hwnd, *bars);
    for (const Part& part : parts) {
        if (part.widget && part.widget->isHidden() == part.shown)
            part.widget->setVisible(part.shown);
    }
    raiseParts(hwnd, parts);
}

// The parts to be shown lie above the window's other children. Raising a child moves it to
// the top and draws its place again, so parts already there are left where they are: the bars'
// state is set at every repaint of a list, and each raise would draw both bars again.
void BarLayout::raiseParts(HWND hwnd, const std::array<Part, 3>& parts) {
    const auto partOf = [&](const QObject* child) -> const Part* {
        for (const Part& part : parts)
            if (part.widget && part.widget == child) return &part;
        return nullptr;
    };
    int shownParts = 0;
    for (const Part& part : parts)
        shownParts += part.shown && part.widget ? 1 : 0;
    // From the top down, the shown parts come before any other child (a part not shown is
    // nowhere).
    const QObjectList& children = hwnd->children();
    int onTop = 0;
    for (auto child = children.crbegin(); child != children.crend() && onTop < shownParts;
         ++child) {
        if (!(*child)->isWidgetType()) continue;
        const Part* part = partOf(*child);
        if (!part) break;
        if (part->shown) ++onTop;
    }
    if (onTop == shownParts) return;
    for (const Part& part : parts)
        if (part.shown && part.widget) part.widget->raise();
}

void refresh(HWND hwnd, int bar) {
    WindowBars& bars = registry().at(hwnd);
    BarState& s = bars.bars[bar];
    if (!bars.views[bar] && s.shown) {
        bars.views[bar] = new WindowScrollBar(hwnd, bar);
        hwnd->installEventFilter(&detail::applicationObject<BarLayout>());
    }
    if (bars.views[bar]) bars.views[bar]->sync(s);
    BarLayout::place(hwnd);
}

bool isBar(int bar) {
    return bar == SB_HORZ || bar == SB_VERT;
}

}  // namespace

int32_t SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool /*redraw*/) {
    if (!hwnd || !isBar(bar)) return 0;
    BarState& s = registry().at(hwnd).bars[bar];
    if (info.fMask & SIF_PAGE) s.page = info.nPage;
    if (info.fMask & SIF_RANGE) {
        const bool invalid =
            info.nMin > info.nMax || int64_t(info.nMax) - info.nMin >= 0x80000000LL;
        s.min = invalid ? 0 : info.nMin;
        s.max = invalid ? 0 : info.nMax;
    }
    s.page = static_cast<uint32_t>(std::min<int64_t>(s.page, int64_t(s.max) - s.min + 1));
    if (info.fMask & SIF_POS) s.pos = info.nPos;
    s.pos = std::clamp(s.pos, s.min, s.maxPos());
    if (info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
        if (!s.scrollable()) {
            if (info.fMask & SIF_DISABLENOSCROLL)
                s.enabled = false;
            else
                s.shown = false;
        } else if (info.fMask != SIF_PAGE) {
            s.shown = true;
            s.enabled = true;
        }
    }
    const int32_t pos = s.pos;
    refresh(hwnd, bar);
    return pos;
}

bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info) {
    if (!hwnd || !isBar(bar) || !(info.fMask & SIF_ALL)) return false;
    const BarState* found = findBar(hwnd, bar);
    const BarState s = found ? *found : BarState{};
    if (info.fMask & SIF_RANGE) {
        info.nMin = s.min;
        info.nMax = s.max;
    }
    if (info.fMask & SIF_PAGE) info.nPage = s.page;
    if (info.fMask & SIF_POS) info.nPos = s.pos;
    if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.tracking ? s.trackPos : s.pos;
    return true;
}

bool ShowScrollBar(HWND hwnd, int bar, bool show) {
    if (!hwnd || !(isBar(bar) || bar == SB_BOTH)) return false;
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && bar != b) continue;
        registry().at(hwnd).bars[b].shown = show;
        refresh(hwnd, b);
    }
    return true;
}

bool IsScrollBarShown(HWND hwnd, int bar) {
    const BarState* s = hwnd && isBar(bar) ? findBar(hwnd, bar) : nullptr;
    return s && s->shown;
}

bool InitializeFlatSB(HWND hwnd) {
    if (!hwnd) return false;
    registry().at(hwnd).flat = true;
    return true;
}

bool UninitializeFlatSB(HWND hwnd) {
    WindowBars* bars = hwnd ? registry().find(hwnd) : nullptr;
    if (!bars || !bars->flat) return false;
    bars->flat = false;
    for (int b : {SB_HORZ, SB_VERT}) {
        bars->bars[b].flatMode = FSB_REGULAR_MODE;
        refresh(hwnd, b);
    }
    return true;
}

bool FlatSB_SetScrollProp(HWND hwnd, int property, int value, bool /*redraw*/) {
    WindowBars* bars = hwnd ? registry().find(hwnd) : nullptr;
    if (!bars || !bars->flat || value < FSB_REGULAR_MODE || value > FSB_FLAT_MODE) return false;
    if (property != WSB_PROP_HSTYLE && property != WSB_PROP_VSTYLE) return false;
    const int bar = property == WSB_PROP_HSTYLE ? SB_HORZ : SB_VERT;
    bars->bars[bar].flatMode = value;
    refresh(hwnd, bar);
    return true;
}

bool FlatSB_GetScrollProp(HWND hwnd, int property, int* value) {
    const WindowBars* bars = hwnd ? registry().find(hwnd) : nullptr;
    if (!bars || !bars->flat || !value) return false;
    if (property != WSB_PROP_HSTYLE && property != WSB_PROP_VSTYLE) return false;
    *value = bars->bars[property == WSB_PROP_HSTYLE ? SB_HORZ : SB_VERT].flatMode;
    return true;
}

}  // namespace wnd
