/*
 * Paints tabs with one border colour and no inner bevel by overriding the hooks that ThemeWin9x's
 * layout and paint passes call, and runs the hover band. A mouse move over an enabled inactive tab
 * stores its rectangle, draws the band and starts the timer; each tick compares the pointer with
 * that rectangle and, once it is outside, stops the timer and draws the band again to remove it.
 */
#include "tabs/themes/theme_winxp.h"

#include "activex/surface.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "window/cursor.h"

namespace tabs {

void ThemeWinXP::ResetColorsToDefault() {
    TabDeck& d = *deck_;
    d.setActiveTabBackStartColor(0xFBFDFB);
    d.setActiveTabBackEndColor(0xFBFDFB);
    d.setActiveTabForeColor(0x80000012);
    d.setInActiveTabBackStartColor(0xFFFFFF);
    d.setInActiveTabBackEndColor(0xEAF0F0);
    d.setInActiveTabForeColor(0x80000012);
    guarded([&] { d.setTabStripBackColor(d.GetAmbient().BackColor); });
    guarded([&] { d.setDisabledTabBackColor(0x8000000F); });
    guarded([&] { d.setDisabledTabForeColor(0xA0A0A0); });
    guarded([&] { d.setOuterBorderColor(0x9B9C91); });
    guarded([&] { d.setHoverColorInverted(0xC43800); });
}

// ---- Tabbed dialog

void ThemeWinXP::paintTabTabbedDialog(int i, const TabInfo& t) {
    const int L = t.Left, T = t.Top, R = t.Right, B = t.Bottom;
    const uint32_t O = s_.outer;
    gradient(L, T, R, B, startColor(i, t), endColor(i, t), 4, true, true);
    line(L, T + 4, L + 4, T, O);
    line(L + 4, T, R - 4, T, O);
    line(R - 4, T, R, T + 4, O);
    line(R, T + 4, R, B + 1, O);
    // Uses the page colour set by drawFlatBackground, so the active tab runs into the page without
    // a line between.
    if (isActive(i))
        line(L + 1, B + 1, R, B + 1, t.Enabled ? s_.activeEnd : s_.disabledBack);
    else
        line(L, B + 1, R + 1, B + 1, O);
    line(L, T + 4, L, B + 1, O);
}

void ThemeWinXP::afterTabsTabbedDialog() {
    const int W = s_.width, H = s_.strip();
    line(0, H + 1, 0, H + 4, s_.outer);
    line(W - 1, H + 1, W - 1, H + 4, s_.outer);
}

// ---- Property pages

int ThemeWinXP::ppPictureTerm() const {
    return std::min(s_.pictureSize, int16_t(s_.strip() - 2)) + 1;
}

// The active tab touches both neighbours; other tabs stand one pixel apart. With tab 2 active, the
// gaps before tabs 1 to 4 are 1, 0, 0 and 1.
int ThemeWinXP::ppGap(int i) const {
    return i == s_.activeTab || i == s_.activeTab + 1 ? 0 : 1;
}

void ThemeWinXP::paintTabPropertyPages(int i, const TabInfo& t) {
    paintPropertyPageTab(i, t, {s_.outer, s_.outer, s_.outer, true});
}

void ThemeWinXP::afterTabsPropertyPages() {
    if (s_.count < 1) return;
    const TabInfo last = deck_->GetTabInfo(int16_t(s_.count - 1));
    line(last.Right, last.Bottom, s_.width, last.Bottom, s_.outer);
}

gdi::RECT ThemeWinXP::ppTextRect(const TabInfo& t) const {
    return {t.Left + 2, t.Top + 2, t.Right - 2, t.Bottom};
}

int ThemeWinXP::ppPictureSize() const {
    return std::min<int>(s_.pictureSize, s_.strip() - 2);
}

void ThemeWinXP::ppShiftCaption(gdi::RECT& caption, const gdi::RECT& text, int p, bool left) const {
    if (left)
        caption.left = text.left + p - 1;
    else
        caption.right = text.right - p - 5;
}

// ---- Hover band

void ThemeWinXP::MouseMoveHanlder(int16_t, int16_t, float sngX, float sngY) {
    // One band at a time: a second XOR here would erase or double it. Moving straight to another
    // tab waits until the timer has removed the first.
    if (hovering_) return;
    const int x = rt::CInt(sngX), y = rt::CInt(sngY);
    if (y > s_.strip()) return;
    RefreshState();
    for (int16_t i = 0; i < s_.count; ++i) {
        const TabInfo t = deck_->GetTabInfo(i);
        // Both edges count as inside, so on an edge shared by two enabled tabs the lower index
        // wins.
        if (x < t.Left || x > t.Right || !t.Enabled) continue;
        if (i == s_.activeTab) return;
        hoveredTab_ = i;
        hovering_ = true;
        hoverRect_ = {t.Left, t.Top, t.Right, t.Bottom};
        drawBand();
        deck_->EnableTimer(10);
        return;
    }
}

// Drawing twice restores the pixels only if the rectangle, colour and corner flags are the same
// both times. The copy pen is put back for the drawing that follows.
void ThemeWinXP::drawBand() {
    deck_->SetDrawMode(ax::vbXorPen);
    const gdi::RECT& r = hoverRect_;
    if (deck_->TabStyle() == xStylePropertyPages) {
        const bool leftOfActive = hoveredTab_ == s_.activeTab - 1;
        const bool rightOfActive = hoveredTab_ == s_.activeTab + 1;
        deck_->FillTabShape(r.left, r.top, r.right, r.top + 2, s_.hover, 2, !rightOfActive,
                            !leftOfActive);
    } else {
        deck_->FillTabShape(r.left, r.top, r.right, r.top + 3, s_.hover, 4, true, true);
    }
    deck_->SetDrawMode(ax::vbCopyPen);
}

void ThemeWinXP::TimerEvent() {
    if (!s_.hwnd) return;
    pointer_ = s_.hwnd->mapFromGlobal(wnd::GetCursorPos());
    const gdi::RECT& r = hoverRect_;
    const int x = pointer_.x(), y = pointer_.y();
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return;
    deck_->EnableTimer(0);
    hovering_ = false;
    // The second XOR over the stored rectangle takes the band away.
    drawBand();
}

void ThemeWinXP::MouseDownHanlder(int16_t iButton, int16_t iShift, float sngX, float sngY) {
    if (hovering_) {
        hovering_ = false;
        // A later tick would otherwise XOR the band once more.
        deck_->EnableTimer(0);
    }
    ThemeWin9x::MouseDownHanlder(iButton, iShift, sngX, sngY);
}

}  // namespace tabs
