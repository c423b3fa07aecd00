// TabDeck: painting, focus display, keyboard and mouse handling, access keys and the
// designer's window procedure.

#include <QPointer>
#include <algorithm>
#include <cstring>

#include "activex/keys.h"
#include "activex/raise_event.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "tabs/tab_deck.h"
#include "tabs/themes/itheme.h"
#include "window/messages.h"

namespace tabs {

namespace {

constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyLeft = 37;
constexpr int kKeyRight = 39;
constexpr int kCtrlMask = 2;

}  // namespace

// Sets the busy flag, and the persistent image where asked, for the length of one handling, and
// clears them on every way out of it, a host's runtime error too. A deck its host deleted meanwhile
// has nothing to restore; a runtime error may unwind through the scope from a handler that deleted
// it, with no answer to read, so the scope watches the deck itself.
class TabDeck::BusyScope {
  public:
    explicit BusyScope(TabDeck* deck, bool persistentImage = true)
        : deck_(deck), watch_(*deck), persistentImage_(persistentImage) {
        deck_->busy_ = true;
        if (persistentImage_) deck_->SetAutoRedraw(true);
    }
    ~BusyScope() {
        if (watch_.gone()) return;
        if (persistentImage_) deck_->SetAutoRedraw(false);
        deck_->busy_ = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    TabDeck* deck_;
    const ax::ControlWatch<TabDeck> watch_;
    bool persistentImage_;
};

// A runtime error of the operation (raised by a host's handler of an owner-drawn event, or of a
// switch a click makes) goes on to the caller, as every host handler's error does.
ax::AfterHost TabDeck::runTheme(const std::function<void(ITheme&)>& operation) {
    return ax::runHostCode(*this, [&] {
        if (theme_) operation(*theme_);
    });
}

// A drawing that a runtime error ends leaves the picture as it was before it, so that the deck
// never shows part of one (the background without its tabs, the half a host drew); the error goes
// on to the caller, and the next drawing draws again.
ax::AfterHost TabDeck::drawWhole(const std::function<ax::AfterHost()>& drawing) {
    const QImage before = Image().copy();
    const ax::ControlWatch watch(*this);
    try {
        return drawing();
    } catch (const rt::RuntimeError&) {
        if (!watch.gone()) putBack(before);
        throw;
    }
}

// In place: the device context the themes and the host draw with draws on this image.
void TabDeck::putBack(const QImage& picture) {
    QImage& image = Image();
    const int height = std::min(image.height(), picture.height());
    const size_t bytes =
        size_t(std::min(image.width(), picture.width())) * size_t(image.depth() / 8);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), picture.constScanLine(y), bytes);
    update();
}

// A key, a click or an access key repaints at its end when a handler asked for a repaint
// meanwhile (one that changed the tabs, say): the busy flag kept it from running then. It does so
// also when a host's runtime error ends the handling, so that the deck shows, and its theme's hit
// test reads, the tabs it has; the error then goes on to the caller. An error of that repaint
// comes second, while the first is on its way, and goes no further.
ax::AfterHost TabDeck::whileBusy(const std::function<ax::AfterHost()>& handling) {
    const ax::ControlWatch watch(*this);
    ax::AfterHost after;
    try {
        const BusyScope scope(this);
        after = handling();
    } catch (const rt::RuntimeError&) {
        if (!watch.gone()) {
            try {
                static_cast<void>(repaintDropped());
            } catch (const rt::RuntimeError&) {
                // The handling's own error goes on.
            }
        }
        throw;
    }
    if (after.gone()) return after;
    return after | repaintDropped();
}

ax::AfterHost TabDeck::repaintDropped() {
    if (!paintDropped_) return {};
    return redraw();
}

// ---- Painting

ax::AfterHost TabDeck::Paint() {
    if (busy_) {
        paintDropped_ = true;
        return {};
    }
    paintDropped_ = false;
    const BusyScope scope(this);
    ax::AfterHost after;
    if (!initialised_) {
        initialised_ = true;
        if (IsUserMode()) {
            AssignControlsToTabs();
            after = ax::raiseEvent(*this, &TabDeck::AfterCompleteInit);
            if (after.gone()) return after;
        }
    }
    // No active tab to draw: a shrinking tab count removed it and the switch off it is under way
    // (its BeforeTabSwitch raised), to be drawn by the count's own repaint; or a stored ActiveTab
    // names no tab until the host sets one.
    if (!activeTabExists()) {
        paintDropped_ = true;
        return after;
    }
    // The drawing reads the tabs afresh: what a handler changed is drawn.
    after |= drawWhole([this] {
        const ax::AfterHost background = runTheme([](ITheme& theme) { theme.DrawBackground(); });
        if (background.gone()) return background;
        return background | runTheme([](ITheme& theme) { theme.DrawTabs(); });
    });
    return after;
}

void TabDeck::UserControl_Show() {
    if (Paint().gone()) return;
    update();
}

void TabDeck::UserControl_Resize() {
    if (isVisible()) Refresh();
}

// ---- Focus

void TabDeck::UserControl_GotFocus() {
    hasFocus_ = true;
    UpdateFocusDisplay();
}

void TabDeck::UserControl_LostFocus() {
    hasFocus_ = false;
    UpdateFocusDisplay();
}

void TabDeck::UpdateFocusDisplay() {
    if (busy_ || !theme_ || !activeTabExists()) return;
    // Before the first paint there is no picture to keep the focus in.
    const bool drawn = initialised_;
    const BusyScope scope(this, drawn);
    const ax::AfterHost after =
        drawWhole([this] { return runTheme([](ITheme& theme) { theme.ShowHideFocus(); }); });
    if (after.gone() || !drawn) return;
    update();
}

// ---- Keyboard

void TabDeck::UserControl_KeyDown(int& keyCode, int& shift) {
    if (busy_) return;
    int16_t code = int16_t(keyCode), mask = int16_t(shift);
    // The key's own variables, not the control's: written back whatever the handler did.
    const ax::AfterHost after = ax::raiseEvent(*this, &TabDeck::KeyDown, code, mask);
    keyCode = code;
    shift = mask;
    if (after.gone()) return;
    // The navigation reads the tabs the handler left.
    static_cast<void>(whileBusy([&] { return navigate(code, mask); }));
}

ax::AfterHost TabDeck::navigate(int keyCode, int shift) {
    const bool ctrl = (shift & kCtrlMask) != 0;
    const int16_t last = int16_t(TabCount() - 1);
    int16_t target = -1;
    if (keyCode == kKeyRight || (keyCode == kKeyPageDown && ctrl)) {
        target = activeTab_ < last ? int16_t(activeTab_ + 1) : int16_t(0);
    } else if (keyCode == kKeyLeft || (keyCode == kKeyPageUp && ctrl)) {
        if (TabCount() > 1) target = activeTab_ > 0 ? int16_t(activeTab_ - 1) : last;
    }
    // A disabled neighbour is not skipped: the key then does nothing.
    if (target < 0 || target >= TabCount() || !tabs_[size_t(target)].Enabled) return {};
    return makeActive(target);
}

void TabDeck::UserControl_KeyUp(int& keyCode, int& shift) {
    int16_t code = int16_t(keyCode), mask = int16_t(shift);
    // The key's own variables, not the control's: written back whatever the handler did.
    ax::raiseLastEvent(*this, &TabDeck::KeyUp, code, mask);
    keyCode = code;
    shift = mask;
}

void TabDeck::UserControl_KeyPress(int& keyAscii) {
    int16_t key = int16_t(keyAscii);
    ax::raiseLastEvent(*this, &TabDeck::KeyPress, key);
    keyAscii = key;
}

void TabDeck::UserControl_AccessKeyPress(int keyAscii) {
    if (keyAscii >= 97 && keyAscii <= 122) keyAscii -= 32;
    for (int16_t i = 0; i < TabCount(); ++i) {
        const TabInfo& tab = tabs_[size_t(i)];
        if (tab.AccessKey != keyAscii || i == activeTab_ || !tab.Enabled) continue;
        if (busy_) return;
        static_cast<void>(whileBusy([&] { return makeActive(i); }));
        return;
    }
}

// ---- Mouse

void TabDeck::UserControl_MouseDown(int button, int shift, float x, float y) {
    // In the designer the designer owns the mouse; its window procedure hands on the presses.
    if (designMode()) return;
    MouseDownHandling(int16_t(button), int16_t(shift), x, y);
}

void TabDeck::MouseDownHandling(int16_t button, int16_t shift, float x, float y) {
    mouseButton(true, button, shift, x, y);
}

void TabDeck::UserControl_MouseUp(int button, int shift, float x, float y) {
    if (designMode()) return;
    mouseButton(false, int16_t(button), int16_t(shift), x, y);
}

void TabDeck::mouseButton(bool down, int16_t button, int16_t shift, float x, float y) {
    if (busy_) return;
    // The theme's hit test reads the tabs the handler left, as the paint it caused drew them.
    if (ax::raiseEvent(*this, down ? &TabDeck::MouseDown : &TabDeck::MouseUp, button, shift, x, y)
            .gone() ||
        button != ax::vbLeftButton)
        return;
    static_cast<void>(whileBusy([=, this] {
        return runTheme([=](ITheme& theme) {
            if (down)
                theme.MouseDownHanlder(button, shift, x, y);
            else
                theme.MouseUpHanlder(button, shift, x, y);
        });
    }));
}

void TabDeck::UserControl_MouseMove(int button, int shift, float x, float y) {
    if (designMode()) return;
    int16_t b = int16_t(button), s = int16_t(shift);
    if (ax::raiseEvent(*this, &TabDeck::MouseMove, b, s, x, y).gone()) return;
    static_cast<void>(runTheme([=](ITheme& theme) { theme.MouseMoveHanlder(b, s, x, y); }));
}

void TabDeck::UserControl_Click() {
    ax::raiseLastEvent(*this, &TabDeck::Click);
}

void TabDeck::UserControl_DblClick() {
    ax::raiseLastEvent(*this, &TabDeck::DblClick);
}

// ---- The designer's window procedure

void TabDeck::StartDesignSubclass() {
    if (designHook_ != 0) return;
    QPointer<TabDeck> self(this);
    designHook_ =
        wnd::SetWindowHook(this, [self](bool before, bool&, int64_t&, const wnd::Message& message) {
            if (!before || !self || message.msg != wnd::WM_LBUTTONDOWN) return;
            try {
                self->MouseDownHandling(ax::vbLeftButton, 0, float(wnd::LOWORD(message.lParam)),
                                        float(wnd::HIWORD(message.lParam)));
            } catch (const rt::RuntimeError&) {
                // The designer's window procedure goes on past a runtime error of the press;
                // any other fault is no error of the user's and goes on to the caller.
            }
        });
}

void TabDeck::StopDesignSubclass() {
    if (designHook_ == 0) return;
    wnd::RemoveWindowHook(this, designHook_);
    designHook_ = 0;
}

}  // namespace tabs
