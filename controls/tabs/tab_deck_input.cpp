// TabDeck: painting, focus display, keyboard and mouse handling, access keys and the
// designer's window procedure.

#include <QTimer>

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

// Sets the busy flag and the persistent image for the length of one handling; a handler
// that destroys the control leaves nothing to restore. A key, a click or an access key
// repaints at its end when a handler asked for a repaint meanwhile (one that changed the
// tabs, say): the busy flag kept it from running then.
class TabDeck::BusyScope {
  public:
    explicit BusyScope(TabDeck* deck, bool repaintAtEnd = true)
        : deck_(deck), repaintAtEnd_(repaintAtEnd) {
        deck_->busy_ = true;
        deck_->SetAutoRedraw(true);
    }
    ~BusyScope() {
        if (!deck_) return;
        deck_->SetAutoRedraw(false);
        deck_->busy_ = false;
        if (repaintAtEnd_ && deck_->paintDropped_) deck_->Refresh();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    QPointer<TabDeck> deck_;
    bool repaintAtEnd_;
};

// ---- Painting

void TabDeck::Paint() {
    paintPending_ = false;
    if (busy_) {
        paintDropped_ = true;
        return;
    }
    paintDropped_ = false;
    BusyScope scope(this, false);
    // The drawing reads the tabs afresh: a handler of an owner-drawn theme's events that changed
    // them gets them drawn, one that deleted the control ends it.
    const QPointer<TabDeck> alive(this);
    try {
        if (!initialised_) {
            initialised_ = true;
            if (IsUserMode()) {
                AssignControlsToTabs();
                // A handler may delete the deck, which Qt, still showing it, would not survive:
                // the event is raised once the show is over.
                QTimer::singleShot(0, this, rt::handlerForQt(this, &TabDeck::completeInit));
            }
        }
        if (theme_) theme_->DrawBackground();
        if (alive && theme_) theme_->DrawTabs();
    } catch (const rt::RuntimeError&) {
        // A paint never fails its caller; the next paint draws again.
    }
}

// The first paint's AfterCompleteInit; the tabs the host left are drawn.
void TabDeck::completeInit() {
    const QPointer<TabDeck> alive(this);
    if (!ax::raiseEvent(*this, &TabDeck::AfterCompleteInit).asItWas() && !alive) return;
    static_cast<void>(Refresh());
}

void TabDeck::UserControl_Show() {
    Paint();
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
    if (busy_ || !theme_) return;
    QPointer<TabDeck> alive(this);
    busy_ = true;
    try {
        if (initialised_) {
            SetAutoRedraw(true);
            theme_->ShowHideFocus();
            if (alive) {
                update();
                SetAutoRedraw(false);
            }
        } else {
            theme_->ShowHideFocus();
        }
    } catch (const rt::RuntimeError&) {
    }
    if (alive) busy_ = false;
}

// ---- Keyboard

void TabDeck::UserControl_KeyDown(int& keyCode, int& shift) {
    if (busy_) return;
    int16_t code = int16_t(keyCode), mask = int16_t(shift);
    if (!ax::raiseEvent(*this, &TabDeck::KeyDown, code, mask).asItWas()) return;
    keyCode = code;
    shift = mask;
    BusyScope scope(this);
    navigate(code, mask);
}

void TabDeck::navigate(int keyCode, int shift) {
    const bool ctrl = (shift & kCtrlMask) != 0;
    const int16_t last = int16_t(TabCount() - 1);
    int16_t target = -1;
    if (keyCode == kKeyRight || (keyCode == kKeyPageDown && ctrl)) {
        target = activeTab_ < last ? int16_t(activeTab_ + 1) : int16_t(0);
    } else if (keyCode == kKeyLeft || (keyCode == kKeyPageUp && ctrl)) {
        if (TabCount() > 1) target = activeTab_ > 0 ? int16_t(activeTab_ - 1) : last;
    }
    // A disabled neighbour is not skipped: the key then does nothing.
    if (target >= 0 && target < TabCount() && tabs_[size_t(target)].Enabled) setActiveTab(target);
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
        BusyScope scope(this);
        setActiveTab(i);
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
    if (!ax::raiseEvent(*this, down ? &TabDeck::MouseDown : &TabDeck::MouseUp, button, shift, x, y)
             .asItWas() ||
        button != ax::vbLeftButton || !theme_)
        return;
    BusyScope scope(this);
    try {
        if (down)
            theme_->MouseDownHanlder(button, shift, x, y);
        else
            theme_->MouseUpHanlder(button, shift, x, y);
    } catch (const rt::RuntimeError&) {
    }
}

void TabDeck::UserControl_MouseMove(int button, int shift, float x, float y) {
    if (designMode()) return;
    int16_t b = int16_t(button), s = int16_t(shift);
    if (!ax::raiseEvent(*this, &TabDeck::MouseMove, b, s, x, y).asItWas() || !theme_) return;
    try {
        theme_->MouseMoveHanlder(b, s, x, y);
    } catch (const rt::RuntimeError&) {
    }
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
