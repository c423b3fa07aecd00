/*
 * Draws flat tabs by supplying shapes, text insets and picture widths to the base theme. Both
 * styles run through the property-pages methods, so a change there shows in either one. Borders
 * are shared between neighbours, which makes a tab's drawing depend on its position relative to
 * the active tab.
 */
#include "tabs/themes/theme_vs2003.h"

namespace tabs {

void ThemeVS2003::ResetColorsToDefault() {
    // Without guards: the first refused value ends the reset with its error.
    TabDeck& d = *deck_;
    d.setActiveTabBackStartColor(0x8000000F);
    d.setActiveTabBackEndColor(0x8000000F);
    d.setActiveTabForeColor(0x80000012);
    d.setInActiveTabBackStartColor(0x80000016);
    d.setInActiveTabBackEndColor(0x80000016);
    d.setInActiveTabForeColor(0x80000011);
    d.setTabStripBackColor(0x80000016);
    d.setDisabledTabBackColor(0x8000000F);
    d.setDisabledTabForeColor(0x80000015);
    d.setOuterBorderColor(0x80000014);
    d.setBottomRightInnerBorderColor(0x80000010);
}

int ThemeVS2003::ppPictureTerm() const {
    return std::min(s_.pictureSize, int16_t(s_.strip() - 2)) + 1;
}

void ThemeVS2003::paintTabPropertyPages(int i, const TabInfo& t) {
    const int L = t.Left, T = t.Top, R = t.Right, B = t.Bottom;
    const uint32_t O = s_.outer;
    if (isActive(i)) {
        gradient(L, T, R, B, startColor(i, t), endColor(i, t), -1, false, false);
        line(L, T, R, T, O);
        line(R, T, R, B + 2, s_.bottomRight);
        // Covers the strip's lower edge in the tab's own colour, so tab and page join; the left
        // border follows because this line also starts at L.
        line(L, B + 1, R, B + 1, t.Enabled ? s_.activeEnd : s_.disabledBack);
        line(L, T, L, B + 2, O);
        return;
    }
    // With tab 2 active, tab 3 starts one pixel later to spare the active tab's right border, and
    // tab 1 gets no separator because the active tab's left border divides them.
    const int from = i == s_.activeTab + 1 ? L + 1 : L;
    gradient(from, T, R, B, startColor(i, t), endColor(i, t), -1, false, false);
    if (i != s_.activeTab - 1) line(R - 1, T + 2, R - 1, B - 2, s_.inactiveFore);
    line(L, B + 1, R + 1, B + 1, O);
}

void ThemeVS2003::afterTabsPropertyPages() {
    const int W = s_.width, H = s_.strip();
    line(0, H + 1, 0, H + 4, s_.outer);
    line(W - 1, H + 1, W - 1, H + 4, s_.outer);
    // Without tabs there is no last tab to continue the lower edge from, and the index would be
    // -1.
    if (s_.count < 1) return;
    const TabInfo last = deck_->GetTabInfo(int16_t(s_.count - 1));
    line(last.Right, last.Bottom + 1, W, last.Bottom + 1, s_.outer);
}

gdi::RECT ThemeVS2003::ppTextRect(const TabInfo& t) const {
    return {t.Left + 2, t.Top + 2, t.Right - 1, t.Bottom};
}

void ThemeVS2003::ppShiftCaption(gdi::RECT& caption, const gdi::RECT& text, int p,
                                 bool left) const {
    if (left)
        caption.left = text.left + p - 1;
    else
        caption.right = text.right - p - 5;
}

}  // namespace tabs
