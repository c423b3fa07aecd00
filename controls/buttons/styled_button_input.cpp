// StyledButton: mouse, keys, focus and ambient changes, OLE drag and drop, the three modes,
// option groups and hover tracking.

#include "activex/keys.h"
#include "activex/raise_event.h"
#include "buttons/button_enums.h"
#include "buttons/styled_button.h"
#include "gdi/color.h"
#include "window/capture.h"
#include "window/cursor.h"
#include "window/messages.h"
#include "window/placement.h"
#include "window/props.h"
#include "window/subclass.h"
#include "window/timers.h"

namespace buttons {

namespace {

// Turns mouse, keyboard, focus and drag notifications into button state, redraws and events for
// the host. Mouse clicks, Space, access keys, arrow releases and focus all end in clickProcessing,
// which acts when lastButton_ is 1, changes Value in the non-command modes and then raises Click.
// Pressed, Hovered and heldDown_ carry the look between events and are set before the redraw that
// uses them. Hovering starts with a mouse move and ends in a timer tick that finds the cursor
// elsewhere. Option buttons find each other through identities stored on their container window.
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

bool isArrow(int key) {
    // The four codes are consecutive, 37 to 40, so a range test is enough.
    return key >= kLeft && key <= kDown;
}

// lParam of the re-posted arrow keys: repeat count 1 and the key's scan code.
int64_t arrowLParam(int key) {
    switch (key) {
        case kRight:
            return 0x4D0001;
        case kDown:
            return 0x500001;
        case kLeft:
            return 0x4B0001;
        // Up, but also the answer for any code that is not an arrow, so callers test with isArrow
        // first.
        default:
            return 0x480001;
    }
}

const QString kOptCount = QStringLiteral("sb_OptCount");
// Numbering starts at 1: memberName(3) is "sb_Obj3". That leaves 0 free to mean "not found" when a
// member leaves.
QString memberName(int n) {
    return QStringLiteral("sb_Obj") + QString::number(n);
}

}  // namespace

// ---- Click processing and the three modes

// Value's assignment tells the container of the change and releases the group's other
// members, whose containers hear of theirs: a host's code may run there.
ax::AfterHost StyledButton::clickProcessing() {
    // Clicks that follow another mouse button are dropped here. Callers without a mouse button,
    // such as Space or focus, store 1 in lastButton_ beforehand to get past this test.
    if (lastButton_ != 1) return {};
    if (mode_ > sb_CommandButton) {
        // An option button that is on stays on: clicking it again neither clears it nor raises
        // Click. It goes off when another member of its group is chosen.
        if (mode_ == sb_OptionButton && value_) return {};
        const ax::AfterHost toggled = ax::runHostCode(*this, [this] { setValue(!value_); });
        if (toggled.gone()) return toggled;
    }
    // Raised after the assignment, so a Click handler reads the new Value.
    return ax::raiseEvent(*this, &StyledButton::Click);
}

// A handler may destroy the button in any event raised below: each answer that it is gone
// ends the handling there.
void StyledButton::UserControl_Click() {
    static_cast<void>(clickProcessing());
}

// ---- Mouse

ax::AfterHost StyledButton::pressHandling(int button, int shift, float x, float y) {
    // Remembered for every button, not just the left one, because clicks and double-clicks
    // arriving later are judged by it.
    lastButton_ = int16_t(button);
    if (button == 1) {
        setBit(Pressed, true);
        heldDown_ = true;
        drawingDelayed_ = false;
        RedrawButton();
        // With the capture held, the release reaches the button even if the cursor has left it by
        // then, so Pressed does not stay set.
        wnd::SetCapture(this);
    }
    int16_t b = int16_t(button), s = int16_t(shift);
    return ax::raiseEvent(*this, &StyledButton::MouseDown, b, s, x, y);
}

void StyledButton::UserControl_MouseDown(int button, int shift, float x, float y) {
    static_cast<void>(pressHandling(button, shift, x, y));
}

void StyledButton::UserControl_MouseUp(int button, int shift, float x, float y) {
    heldDown_ = false;
    if (button == 1) {
        wnd::ReleaseCapture();
        setBit(Pressed, false);
        drawingDelayed_ = false;
        if (mode_ == sb_CommandButton) RedrawButton();
    }
    int16_t b = int16_t(button), s = int16_t(shift);
    // lastButton_ is a member, so it may be written only if the handler has left the button alive.
    // The click that follows a release reads it.
    if (!ax::raiseEvent(*this, &StyledButton::MouseUp, b, s, x, y).gone())
        lastButton_ = int16_t(button);
}

void StyledButton::UserControl_MouseMove(int button, int shift, float x, float y) {
    // While the mouse is captured, moves also arrive from outside the window, so the cursor
    // position is checked before hovering starts. If the hover event destroys the button,
    // MouseMove is not raised.
    if (!hoverTracking_ && cursorOverWindow() && startHover(button).gone()) return;
    int16_t b = int16_t(button), s = int16_t(shift);
    ax::raiseLastEvent(*this, &StyledButton::MouseMove, b, s, x, y);
}

void StyledButton::UserControl_DblClick() {
    // Taken before the event is raised, so the replayed press carries the position of the
    // double-click and not wherever the cursor is after the handler has run.
    const QPoint pos = wnd::ScreenToClient(this, wnd::GetCursorPos());
    int16_t button = lastButton_;
    if (ax::raiseEvent(*this, &StyledButton::DoubleClick, button).gone()) return;
    if (lastButton_ == 1) {
        // The second press of a double-click arrives as a double-click, so it is replayed as a
        // normal press to give the pressed look, capture and MouseDown. The -1 then makes
        // clickProcessing ignore clicks until 1 is stored again, for example by the left button's
        // release.
        if (!pressHandling(1, 0, float(pos.x()), float(pos.y())).gone()) lastButton_ = -1;
    } else {
        int16_t b = 1, s = 0;
        float x = float(pos.x()), y = float(pos.y());
        ax::raiseLastEvent(*this, &StyledButton::MouseDown, b, s, x, y);
    }
}

// ---- Hover tracking

bool StyledButton::cursorOverWindow() const {
    // Compares with the topmost window under the cursor, so a part of the button covered by
    // another window does not count as hovered.
    return wnd::WindowFromPoint(wnd::GetCursorPos()) == this;
}

ax::AfterHost StyledButton::startHover(int button) {
    setBit(Hovered, true);
    bool on = true;
    // Raised before the timer exists: if the handler destroys the button, no timer or window
    // property has been set up for it.
    const ax::AfterHost raised = ax::raiseEvent(*this, &StyledButton::MouseOnButton, on);
    if (raised.gone()) return raised;
    // Both properties must be in place before the timer starts, because the static callback has
    // nothing else to find the button and its timer by.
    wnd::SetProp(this, QStringLiteral("sb_ClassID"), identity_);
    wnd::SetProp(this, QStringLiteral("sb_TimerID"), quint64(kHoverTimerId));
    wnd::SetTimer(this, kHoverTimerId, kHoverInterval, &StyledButton::HoverTimerProc);
    hoverTracking_ = true;
    drawingDelayed_ = false;
    // Leaving the button clears heldDown_ but not Pressed. Coming back with the left button still
    // down restores it here, so the button looks pressed again.
    if (button == 1) heldDown_ = true;
    RedrawButton();
    return raised;
}

// Reaches the button through the identity kept on the window, never through an address, so
// a tick after the button is gone finds nothing.
void StyledButton::HoverTimerProc(QWidget* hwnd, uint32_t, uintptr_t, uint32_t) {
    const qint64 identity = wnd::GetProp(hwnd, QStringLiteral("sb_ClassID")).toLongLong();
    const uintptr_t timerId = wnd::GetProp(hwnd, QStringLiteral("sb_TimerID")).toULongLong();
    if (StyledButton* button = fromIdentity(identity)) button->CheckMouseLeave(timerId);
}

void StyledButton::CheckMouseLeave(uintptr_t timerId) {
    // The timer polls: ticks with the cursor still over the button change nothing, and the first
    // one elsewhere stops the timer and ends the hover.
    if (cursorOverWindow()) return;
    wnd::KillTimer(this, timerId);
    // Hovered and hoverTracking_ are cleared before the event, so the handler sees a button that
    // is no longer hovered and a later mouse move can start hovering anew.
    setBit(Hovered, false);
    hoverTracking_ = false;
    drawingDelayed_ = false;
    bool on = false;
    if (ax::raiseEvent(*this, &StyledButton::MouseOnButton, on).gone()) return;
    heldDown_ = false;
    RedrawButton();
}

// ---- Keys

void StyledButton::UserControl_KeyDown(int& keyCode, int& shift) {
    if (isArrow(keyCode)) {
        // Arrows move the focus in the container: hand the key on to it.
        if (QWidget* container = parentWidget())
            wnd::PostMessage(container, wnd::WM_KEYDOWN, uint64_t(keyCode), arrowLParam(keyCode));
        // Zero marks the key as used up: the test further down then returns without raising
        // KeyDown for it.
        keyCode = 0;
    } else if (keyCode == ax::VK_SPACE && !bit(Pressed)) {
        // The pressed look needs both Pressed and Hovered, so Hovered is lent for this one redraw
        // and taken back afterwards unless the mouse really is over the button. The test on
        // Pressed keeps a held Space from repeating the redraw, though KeyDown is still raised for
        // each repeat.
        setBit(Hovered, true);
        heldDown_ = true;
        setBit(Pressed, true);
        RedrawButton();
        if (!hoverTracking_) setBit(Hovered, false);
    }
    if (keyCode == 0) return;
    int16_t k = int16_t(keyCode), s = int16_t(shift);
    ax::raiseLastEvent(*this, &StyledButton::KeyDown, k, s);
}

void StyledButton::UserControl_KeyUp(int& keyCode, int& shift) {
    heldDown_ = false;
    if (keyCode == ax::VK_SPACE && bit(Pressed)) {
        setBit(Pressed, false);
        // Lets the click through clickProcessing, whose test expects the left button.
        lastButton_ = 1;
        if (mode_ == sb_CommandButton) {
            RedrawButton();
        } else {
            // The order of events depends on the mode: a command button raises Click and then
            // KeyUp at the end, the other modes raise KeyUp here, before Click. The key is copied
            // first, since zeroing keyCode is what stops a second KeyUp below.
            int16_t k = int16_t(keyCode), s = int16_t(shift);
            keyCode = 0;
            if (ax::raiseEvent(*this, &StyledButton::KeyUp, k, s).gone()) return;
        }
        if (clickProcessing().gone()) return;
    } else if (isArrow(keyCode)) {
        keyCode = 0;
        // An arrow moves the focus on key down, so its release arrives at the newly focused
        // button. An option button that is still off is chosen at that point.
        if (mode_ == sb_OptionButton && !value_) {
            lastButton_ = 1;
            if (clickProcessing().gone()) return;
        }
    } else if (keyCode == ax::VK_SHIFT) {
        // Shift on its own is swallowed too: no KeyUp is raised for it.
        keyCode = 0;
    }
    if (keyCode == 0) return;
    int16_t k = int16_t(keyCode), s = int16_t(shift);
    ax::raiseLastEvent(*this, &StyledButton::KeyUp, k, s);
}

void StyledButton::UserControl_KeyPress(int& keyAscii) {
    int16_t k = int16_t(keyAscii);
    ax::raiseLastEvent(*this, &StyledButton::KeyPress, k);
}

void StyledButton::UserControl_AccessKeyPress(int keyAscii) {
    const bool enterOrEscape = keyAscii == ax::VK_RETURN || keyAscii == ax::VK_ESCAPE;
    // Enter and Escape click command buttons only; any other access key works in all modes.
    if (enterOrEscape && mode_ > sb_CommandButton) return;
    if (!enterOrEscape && !bit(FocusShown)) RedrawButton();
    lastButton_ = 1;
    static_cast<void>(clickProcessing());
}

// ---- OLE drag and drop: each notification raises the event of the same name.

void StyledButton::UserControl_OLECompleteDrag(int32_t& effect) {
    ax::raiseLastEvent(*this, &StyledButton::OLECompleteDrag, effect);
}

void StyledButton::UserControl_OLEDragDrop(ax::DataObject& dataObject, int32_t& effect, int button,
                                           int shift, float x, float y) {
    int16_t b = int16_t(button), s = int16_t(shift);
    ax::raiseLastEvent(*this, &StyledButton::OLEDragDrop, dataObject, effect, b, s, x, y);
}

void StyledButton::UserControl_OLEDragOver(ax::DataObject& dataObject, int32_t& effect, int button,
                                           int shift, float x, float y, int state) {
    int16_t b = int16_t(button), s = int16_t(shift), st = int16_t(state);
    ax::raiseLastEvent(*this, &StyledButton::OLEDragOver, dataObject, effect, b, s, x, y, st);
}

void StyledButton::UserControl_OLEGiveFeedback(int32_t& effect, bool& defaultCursors) {
    ax::raiseLastEvent(*this, &StyledButton::OLEGiveFeedback, effect, defaultCursors);
}

void StyledButton::UserControl_OLESetData(ax::DataObject& dataObject, int dataFormat) {
    int16_t format = int16_t(dataFormat);
    ax::raiseLastEvent(*this, &StyledButton::OLESetData, dataObject, format);
}

void StyledButton::UserControl_OLEStartDrag(ax::DataObject& dataObject, int32_t& allowedEffects) {
    ax::raiseLastEvent(*this, &StyledButton::OLEStartDrag, dataObject, allowedEffects);
}

// ---- Focus, ambient changes and paint

void StyledButton::UserControl_GotFocus() {
    // Focus chooses an option button only when no member of its group is on. Tabbing into a group
    // with a choice made therefore leaves that choice alone.
    if (mode_ == sb_OptionButton && !value_ && !OptionToggle(2)) {
        lastButton_ = 1;
        static_cast<void>(clickProcessing());
    }
}

void StyledButton::UserControl_AmbientChanged(const QString& propertyName) {
    if (propertyName.compare(QLatin1String("DisplayAsDefault"), Qt::CaseInsensitive) == 0) {
        const ax::AmbientProperties ambient = Ambient();
        // In design mode the mark follows DisplayAsDefault alone; at run time showFocusRect_ must
        // be set as well. For instance, a default button with showFocusRect_ off is marked while
        // designing and unmarked when running.
        setBit(FocusShown, ambient.DisplayAsDefault && (showFocusRect_ || !ambient.UserMode));
        const bool showOutline = customShape() && !ambient.UserMode;
        // hoverTracking_ is borrowed for the length of this redraw and cleared right after it,
        // since no hover timer is running on its behalf.
        if (showOutline) hoverTracking_ = bit(FocusShown);
        RedrawButton();
        if (showOutline) hoverTracking_ = false;
    } else if (propertyName.compare(QLatin1String("BackColor"), Qt::CaseInsensitive) == 0) {
        gdi::COLORREF rgb = 0;
        // If the colour cannot be translated, the previous container colour stays in use.
        if (gdi::OleTranslateColor(Ambient().BackColor, &rgb)) containerColor_ = rgb;
        if (buttonShape_ > sb_FullDiagonal || buttonStyle_ == sb_hover) RedrawButton();
    }
}

void StyledButton::UserControl_Paint() {
    // A paint request ends any delay, and inPaint_ tells the redraw that it was called from within
    // painting.
    drawingDelayed_ = false;
    inPaint_ = true;
    RedrawButton();
    inPaint_ = false;
}

// ---- Option groups

// The registry lives in window properties of the container window: "sb_OptCount" members,
// "sb_Obj1" ... holding the members' identities in the order they joined.
bool StyledButton::OptionToggle(int16_t action) {
    // Joining looks at the present parent. The other actions stay with the window joined earlier,
    // even if the button has since been moved, and use the parent if it has not joined one.
    QWidget* container =
        action == 1 || !optionGroupWindow_ ? parentWidget() : optionGroupWindow_.data();
    if (!container) return false;
    const int n = wnd::GetProp(container, kOptCount).toInt();
    // A copy of the list, because switching members off below can run host code: changes to the
    // registry then do not disturb the loop. Each identity is looked up again when its turn comes,
    // and members that no longer exist are skipped.
    QList<qint64> members;
    for (int i = 1; i <= n; ++i)
        members.append(wnd::GetProp(container, memberName(i)).toLongLong());
    const int own = int(members.indexOf(identity_));

    if (value_ && (action == 1 || n > 0)) {
        for (qint64 member : members) {
            if (member == identity_) continue;
            if (StyledButton* other = fromIdentity(member)) other->setValue(false);
        }
    }
    // -1 leaves the group, 1 joins it, and 2 asks whether any member is on, the one action that
    // can return true. Any other number, such as 0, does no more than the release above.
    switch (action) {
        case -1:
            leaveOptionGroup();
            return false;
        case 1:
            if (own >= 0) return false;  // already a member
            // With two members registered, the count becomes 3 and this button is stored as
            // "sb_Obj3".
            wnd::SetProp(container, kOptCount, n + 1);
            wnd::SetProp(container, memberName(n + 1), identity_);
            optionGroupWindow_ = container;
            return false;
        case 2:
            for (qint64 member : members) {
                StyledButton* other = fromIdentity(member);
                if (other && other->Value()) return true;
            }
            return false;
        default:
            return false;
    }
}

// Takes the button out of the registry of the container it joined, keeping the order of the
// others; a button that never joined changes nothing.
void StyledButton::leaveOptionGroup() {
    QWidget* container = optionGroupWindow_.data();
    if (!container) return;
    const int n = wnd::GetProp(container, kOptCount).toInt();
    int own = 0;
    for (int i = 1; i <= n && own == 0; ++i)
        if (wnd::GetProp(container, memberName(i)).toLongLong() == identity_) own = i;
    // Cleared even if no entry was found, so a second call returns at once.
    optionGroupWindow_ = nullptr;
    if (own == 0) return;
    // Closes the gap so that the numbers stay consecutive, which every loop over the registry
    // relies on. With four members and own at 2, entry 3 moves to 2 and 4 to 3, then entry 4 is
    // removed and the count becomes 3. When the last member leaves, the count property goes as
    // well and the container keeps no trace of the group.
    for (int i = own; i < n; ++i)
        wnd::SetProp(container, memberName(i), wnd::GetProp(container, memberName(i + 1)));
    wnd::RemoveProp(container, memberName(n));
    if (n == 1)
        wnd::RemoveProp(container, kOptCount);
    else
        wnd::SetProp(container, kOptCount, n - 1);
}

}  // namespace buttons
