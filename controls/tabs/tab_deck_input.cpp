// TabDeck: painting, focus display, keyboard and mouse handling, access keys and the
// designer's window procedure.

#include <QPointer>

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

// Sets the busy flag and the persistent image for the length of one handling. The handling
// keeps in it what its host's code left: a deck the host deleted has nothing to restore. A
// key, a click or an access key repaints at its end when a handler asked for a repaint
// meanwhile (one that changed the tabs, say): the busy flag kept it from running then. A
// host's runtime error may unwind through the scope from a handler that deleted the deck, and
// no answer arrives then: the scope asks the deck's own pointer.
class TabDeck::BusyScope {
  public:
    explicit BusyScope(TabDeck* deck, bool repaintAtEnd = true)
        : deck_(deck), alive_(deck), repaintAtEnd_(repaintAtEnd) {
        deck_->busy_ = true;
        deck_->SetAutoRedraw(true);
    }
    ~BusyScope() {
        if (left.gone() || alive_.isNull()) return;
        deck_->SetAutoRedraw(false);
        deck_->busy_ = false;
        if (repaintAtEnd_ && deck_->paintDropped_) deck_->Refresh();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    ax::AfterHost left;

  private:
    TabDeck* deck_;
    const QPointer<TabDeck> alive_;
    bool repaintAtEnd_;
};

ax::AfterHost TabDeck::runTheme(const std::function<void(ITheme&)>& operation) {
    return ax::runHostCode(*this, [&] {
        if (!theme_) return;
        try {
            operation(*theme_);
        } catch (const rt::RuntimeError&) {
            // The next paint or input tries again.
        }
    });
}

// ---- Painting

ax::AfterHost TabDeck::Paint() {
    if (busy_) {
        paintDropped_ = true;
        return {};
    }
    paintDropped_ = false;
    BusyScope scope(this, false);
    ax::AfterHost& after = scope.left;
    if (!initialised_) {
        initialised_ = true;
        if (IsUserMode()) {
            AssignControlsToTabs();
            after = ax::raiseEvent(*this, &TabDeck::AfterCompleteInit);
            if (after.gone()) return after;
        }
    }
    // The drawing reads the tabs afresh: what a handler changed is drawn.
    after |= runTheme([](ITheme& theme) { theme.DrawBackground(); });
    if (after.gone()) return after;
    after |= runTheme([](ITheme& theme) { theme.DrawTabs(); });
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
    if (busy_ || !theme_) return;
    busy_ = true;
    const bool drawn = initialised_;
    if (drawn) SetAutoRedraw(true);
    if (runTheme([](ITheme& theme) { theme.ShowHideFocus(); }).gone()) return;
    if (drawn) {
        update();
        SetAutoRedraw(false);
    }
    busy_ = false;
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
    BusyScope scope(this);
    scope.left = navigate(code, mask);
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
        BusyScope scope(this);
        scope.left = makeActive(i);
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
    BusyScope scope(this);
    scope.left = runTheme([=](ITheme& theme) {
        if (down)
            theme.MouseDownHanlder(button, shift, x, y);
        else
            theme.MouseUpHanlder(button, shift, x, y);
    });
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
