/*
 * Paints rounded tabs in two layers: each tab is a rounded rectangle running down almost to the
 * control's bottom, then the page box covers everything below the strip. DrawTabs therefore ends
 * by calling DrawBackground, which reads the snapshot again and paints the box. The text and
 * picture methods place captions inside the visible part, and the focus code recomputes the
 * caption's position instead of storing it.
 */
#include "tabs/themes/theme_rtabs.h"

#include "gdi/objects.h"
#include "gdi/text.h"
#include "runtime/convert.h"
#include "tabs/mod_utils.h"

namespace tabs {

// The setters run unguarded, so an error from one ends the reset. The gradient end colours and
// inner border colours are not touched; roundTab uses neither.
void ThemeRTabs::ResetColorsToDefault() {
    TabDeck& d = *deck_;
    d.setActiveTabBackStartColor(0xF8F8F8);
    d.setActiveTabForeColor(0xA76D50);
    d.setInActiveTabBackStartColor(0xE5E5E5);
    d.setInActiveTabForeColor(0x909090);
    d.setTabStripBackColor(0x8000000F);
    d.setDisabledTabBackColor(0x8000000F);
    d.setDisabledTabForeColor(0x80000015);
    d.setOuterBorderColor(0x909090);
}

void ThemeRTabs::DrawBackground() {
    // The very first call comes before any tab exists on the surface: the tabs' own paint
    // draws the page afterwards.
    if (!backgroundReady_) {
        backgroundReady_ = true;
        return;
    }
    RefreshState();
    byStyle(&ThemeWin9x::DrawBackgroundTabbedDialog, &ThemeWin9x::DrawBackgroundPropertyPages);
}

void ThemeRTabs::DrawTabs() {
    RefreshState();
    byStyle(&ThemeWin9x::DrawTabsTabbedDialog, &ThemeWin9x::DrawTabsPropertyPages);
    // Must be set before the call below: if no DrawBackground came earlier, that call would just
    // set the flag and return, leaving the tabs' lower parts uncovered.
    backgroundReady_ = true;
    DrawBackground();
}

void ThemeRTabs::DrawBackgroundTabbedDialog() {
    const TabInfo active = deck_->GetTabInfo(s_.activeTab);
    const uint32_t fill = active.Enabled ? s_.activeStart : s_.disabledBack;
    const int H = s_.strip();
    deck_->SetFillColor(fill);
    deck_->SetFillStyle(0);
    deck_->DrawLine(0, H + 1, s_.width - 1, s_.height - 1, s_.outer, true, false);
    // Opens the box towards the active tab by overdrawing its top border in the fill colour. With
    // a strip of 22, tabBottom gives 24, so Bottom - 1 is 23, the row H + 1 where the box starts.
    line(active.Left + 1, active.Bottom - 1, active.Right - 1, active.Bottom - 1, fill);
}

void ThemeRTabs::roundTab(int i, const TabInfo& t) {
    deck_->SetFillStyle(0);
    deck_->SetForeColor(s_.outer);
    const uint32_t fill = !t.Enabled    ? s_.disabledBack
                          : isActive(i) ? s_.activeStart
                                        : s_.inactiveStart;
    deck_->SetFillColor(fill);
    gdi::DC& dc = deck_->ControlHdc();
    const gdi::Pen pen =
        dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, TranslateColor(s_.outer)));
    const gdi::Brush brush = dc.SelectObject(gdi::CreateSolidBrush(TranslateColor(fill)));
    dc.RoundRect(t.Left, t.Top, t.Right, s_.height - 1, s_.xRadius, s_.yRadius);
    dc.SelectObject(brush);
    dc.SelectObject(pen);
    deck_->update();
}

void ThemeRTabs::afterTabsTabbedDialog() {
    const int W = s_.width, H = s_.strip();
    line(0, H + 1, 0, H + 4, s_.outer);
    line(W - 1, H + 1, W - 1, H + 4, s_.outer);
}

gdi::RECT ThemeRTabs::tdTextRect(const TabInfo& t) const {
    return {t.Left, t.Top, t.Right - 1, t.Bottom};
}

// A picture that is too tall shrinks to the tab height less 4: with Top 0 and Bottom 14, a size of
// 16 becomes 10.
int ThemeRTabs::tdPictureSize(const TabInfo& t) const {
    return t.Top + s_.pictureSize > t.Bottom + 1 ? (t.Bottom - 4) - t.Top : s_.pictureSize;
}

int ThemeRTabs::tdPictureTop(const TabInfo& t, int p) const {
    return t.Top + int(rt::roundHalfEven(((t.Bottom - t.Top) - p) / 2.0));
}

int ThemeRTabs::ppPictureTerm() const {
    return std::min(s_.pictureSize, int16_t(s_.strip() - 2)) + 4;
}

// Centres the text vertically although m.bottom already includes the tab's top: Top 2, Bottom 24
// and a text height of 13 give 2 + 12 - 7.5 = 6.5, rounded to the even 6. The surface must already
// carry the tab's font.
gdi::RECT ThemeRTabs::ppCaption(const TabInfo& t, const gdi::RECT& text) {
    const gdi::RECT m = measure(t.Caption, text);
    const int w = m.right - m.left + 2, h = m.bottom - m.top + 1;
    const int top = int(rt::roundHalfEven(m.top + t.Bottom / 2.0 - m.bottom / 2.0));
    return {m.left + 7, top, m.left + 7 + w, top + h};
}

void ThemeRTabs::captionPropertyPages(int i, const TabInfo& t) {
    gdi::RECT text = tdTextRect(t);
    const bool picture = !t.Picture.isNull();
    const int32_t align = deck_->PictureAlign();
    const bool left = align == xAlignLeftEdge || align == xAlignLeftOfCaption;
    const int p = picture ? tdPictureSize(t) : 0;
    const int py = picture ? tdPictureTop(t, p) : 0;
    // Kept before text.right is narrowed, since a picture on the right may use the full width.
    int limit = text.right;
    if (picture && left) {
        const int px = text.left + 4;
        drawTabPicture(t.Picture, px, py, p);
        text.left = px + p + 2;
    } else if (picture) {
        text.right = text.right - p - 2;
    }
    gdi::RECT caption = ppCaption(t, text);
    // Takes back the 7 pixels ppCaption adds, as the picture already provides the indent: with a
    // 16-pixel picture the caption starts at text.left + 22, two pixels after the picture.
    if (picture && left)
        caption = {caption.left - 7, caption.top, caption.right - 7, caption.bottom};
    drawText(t.Caption, caption, gdi::DT_END_ELLIPSIS);
    if (picture && !left) {
        int px = caption.right + 5;
        if (px + p > limit) px = limit - p;
        drawTabPicture(t.Picture, px, py, p);
    }
    if (focusShown(i)) focusRect(caption);
}

void ThemeRTabs::ShowHideFocusPropertyPages() {
    if (!deck_->IsUserMode() || !deck_->ShowFocusRect()) return;
    const TabInfo t = deck_->GetTabInfo(s_.activeTab);
    gdi::RECT text = tdTextRect(t);
    const int32_t align = deck_->PictureAlign();
    // Must land where captionPropertyPages put the caption: 16 - 1 here plus ppCaption's 7 is
    // again 22 for a 16-pixel picture.
    if (!t.Picture.isNull() && (align == xAlignLeftEdge || align == xAlignLeftOfCaption))
        text.left += std::min<int>(s_.pictureSize, (t.Bottom + 1) - t.Top) - 1;
    deck_->SetSurfaceFont(deck_->ActiveTabFont());
    deck_->SetForeColor(t.Enabled ? s_.activeFore : s_.disabledFore);
    focusRect(ppCaption(t, text));
}

}  // namespace tabs
