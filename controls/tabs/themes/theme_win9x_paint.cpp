// xThemeWin9x: layout, tab shapes, captions, backgrounds and focus marks of both styles.

#include "gdi/text.h"
#include "runtime/convert.h"
#include "tabs/themes/theme_win9x.h"

namespace tabs {

namespace {

int roundHalfEven(double v) {
    return int(rt::roundHalfEven(v));
}

// The caption text as the property-pages style measures it.
QString measuredText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    if (text.contains(QLatin1Char('&'))) text.chop(1);
    return text;
}

}  // namespace

// ---- Tabbed dialog

void ThemeWin9x::paintEachTab(void (ThemeWin9x::*shape)(int, const TabInfo&),
                              void (ThemeWin9x::*caption)(int, const TabInfo&)) {
    fillStrip();
    for (int16_t i = 0; i < s_.count; ++i) {
        // Read back from the deck, not passed in, so the layout pass must already have stored this
        // tab's rectangle.
        const TabInfo t = deck_->GetTabInfo(i);
        (this->*shape)(i, t);
        // Comes before the caption, because captionTabbedDialog places its text by measuring it.
        selectTabText(i, t);
        (this->*caption)(i, t);
    }
}

void ThemeWin9x::DrawTabsTabbedDialog() {
    layoutTabbedDialog();
    // The shape is passed as a pointer to a virtual member, so the call through it still reaches
    // ThemeWinXP's override.
    paintEachTab(&ThemeWin9x::paintTabTabbedDialog, &ThemeWin9x::captionTabbedDialog);
    afterTabsTabbedDialog();
}

void ThemeWin9x::layoutTabbedDialog() {
    // With no tabs the division below would be by zero and the last tab's index would be -1.
    if (s_.count < 1) return;
    // Every tab gets the same rounded width, so the sum can miss the strip's width: three tabs on
    // 500 pixels are 167 wide and start at 0, 167 and 334, which would end the last at 501. Its
    // right edge is therefore replaced by lastTabRight() after the loop.
    const int width = rt::CInt(double(s_.width) / s_.count);
    for (int16_t i = 0; i < s_.count; ++i) {
        TabInfo t = deck_->GetTabInfo(i);
        t.Left = width * i;
        t.Right = t.Left + width;
        t.Top = tabTop(i);
        t.Bottom = tabBottom(i);
        deck_->SetTabInfo(i, t);
    }
    TabInfo last = deck_->GetTabInfo(int16_t(s_.count - 1));
    last.Right = lastTabRight();
    deck_->SetTabInfo(int16_t(s_.count - 1), last);
}

void ThemeWin9x::paintTabTabbedDialog(int i, const TabInfo& t) {
    const int L = t.Left, T = t.Top, R = t.Right, B = t.Bottom;
    const uint32_t O = s_.outer, TL = s_.topLeft, BR = s_.bottomRight;
    gradient(L + 1, T, R, B, startColor(i, t), endColor(i, t), 4, true, true);
    if (!isActive(i)) {
        line(L, T + 4, L + 4, T, O);
        line(L + 1, T + 4, L + 4, T + 1, TL);
        line(L + 4, T, R - 4, T, O);
        line(L + 4, T + 1, R - 4, T + 1, TL);
        line(R - 4, T, R, T + 4, O);
        line(R - 4, T + 1, R - 1, T + 4, BR);
        line(R, T + 4, R, B + 1, O);
        line(R - 1, T + 4, R - 1, B + 1, BR);
        // The rows under an inactive tab close it off and carry the page's top border, which
        // DrawBackgroundTabbedDialog leaves undrawn. They run past the tab's sides, so the tabs
        // painted later and afterTabsTabbedDialog draw over their ends.
        line(L, B + 1, R + 1, B + 1, O);
        line(L - 1, B + 2, R + 1, B + 2, TL);
        line(L - 2, B + 3, R + 2, B + 3, TL);
        line(L, T + 4, L, B + 1, O);
        line(L + 1, T + 4, L + 1, B + 1, TL);
        return;
    }
    // The colour DrawBackgroundTabbedDialog gives the page. Filling the three rows under the
    // active tab with it opens the tab into the page; if the two choices differed, a seam would
    // show.
    const uint32_t c = t.Enabled ? s_.activeEnd : s_.disabledBack;
    line(L, T + 4, L + 4, T, O);
    line(L + 1, T + 4, L + 4, T + 1, TL);
    line(L + 2, T + 4, L + 4, T + 2, TL);
    line(L + 4, T, R - 4, T, O);
    line(L + 4, T + 1, R - 4, T + 1, TL);
    line(L + 4, T + 2, R - 4, T + 2, TL);
    line(R - 4, T, R, T + 4, O);
    line(R - 4, T + 1, R - 1, T + 4, BR);
    line(R - 4, T + 2, R - 2, T + 4, BR);
    line(R, T + 4, R, B + 1, O);
    // Each line further in ends one pixel lower (B + 1, B + 2, B + 3), in step with the page's
    // side borders, which start at H + 1, H + 2 and H + 3.
    line(R - 1, T + 4, R - 1, B + 2, BR);
    line(R - 2, T + 4, R - 2, B + 3, BR);
    line(L + 3, B + 1, R - 2, B + 1, c);
    line(L + 3, B + 2, R - 2, B + 2, c);
    line(L + 3, B + 3, R - 2, B + 3, c);
    line(L, T + 4, L, B + 1, O);
    line(L + 1, T + 4, L + 1, B + 2, TL);
    line(L + 2, T + 4, L + 2, B + 3, TL);
}

// Has to follow the tabs: the bottom lines of an inactive tab reach beyond its sides and can cross
// the page's border, so the outer ends and the right-hand shadow are drawn again just below the
// strip.
void ThemeWin9x::afterTabsTabbedDialog() {
    const int W = s_.width, H = s_.strip();
    line(0, H + 1, 0, H + 4, s_.outer);
    line(W - 1, H + 1, W - 1, H + 4, s_.outer);
    line(W - 2, H + 2, W - 2, H + 4, s_.bottomRight);
    line(W - 3, H + 3, W - 3, H + 4, s_.bottomRight);
}

gdi::RECT ThemeWin9x::tdTextRect(const TabInfo& t) const {
    return {t.Left + 3, t.Top + 3, t.Right - 2, t.Bottom};
}

int ThemeWin9x::tdPictureSize(const TabInfo& t) const {
    return std::min<int>(s_.pictureSize, (t.Bottom + 1) - (t.Top + 3));
}

// Centres the picture between T + 3 and B. tdPictureSize allows one pixel more than that space,
// and then the offset of -0.5 rounds to 0, so the picture still starts at T + 3.
int ThemeWin9x::tdPictureTop(const TabInfo& t, int p) const {
    return (t.Top + 3) + roundHalfEven(((t.Bottom - (t.Top + 3)) - p) / 2.0);
}

// Moves the measured rectangle right and down by half the room left between it and the tab's right
// and bottom edges. Measured from 103 to 143 in a tab whose Right is 200, the text gets left = 102
// + 100 - 71.5 = 130.5, rounded to 130, and a width of 42. The focus mark uses the same result, so
// both callers must measure with the same font.
gdi::RECT ThemeWin9x::centredCaption(const TabInfo& t, const gdi::RECT& textRect) {
    const gdi::RECT m = measure(t.Caption, textRect);
    const int w = m.right - m.left + 2, h = m.bottom - m.top + 1;
    const int left = roundHalfEven(m.left - 1 + t.Right / 2.0 - m.right / 2.0);
    const int top = roundHalfEven(m.top + t.Bottom / 2.0 - m.bottom / 2.0);
    return {left, top, left + w, top + h};
}

// The caption is centred on the tab whether or not there is a picture. Edge pictures are placed
// from the text rectangle alone; the other two alignments need the caption's rectangle first and
// so are drawn after it is computed.
void ThemeWin9x::captionTabbedDialog(int i, const TabInfo& t) {
    const gdi::RECT text = tdTextRect(t);
    const int32_t align = deck_->PictureAlign();
    const bool picture = !t.Picture.isNull();
    int p = 0, py = 0;
    if (picture) {
        p = tdPictureSize(t);
        py = tdPictureTop(t, p);
        if (align == xAlignLeftEdge || align == xAlignRightEdge) {
            int px = align == xAlignLeftEdge ? text.left + tdPictureInset()
                                             : text.right - p - tdPictureInset();
            // On the active tab the picture shifts one pixel inwards and one up, but not above the
            // text rectangle.
            if (isActive(i)) {
                px += align == xAlignLeftEdge ? 1 : -1;
                py = std::max(py - 1, text.top);
            }
            drawTabPicture(t.Picture, px, py, p);
        }
    }
    const gdi::RECT caption = centredCaption(t, text);
    // The clamp keeps the picture inside the text rectangle when the caption is long; the two then
    // overlap, with the text drawn on top.
    if (picture && align == xAlignLeftOfCaption)
        drawTabPicture(t.Picture, std::max(caption.left - p - 1, text.left), py, p);
    if (picture && align == xAlignRightOfCaption)
        drawTabPicture(t.Picture, std::min(caption.right + 1, text.right - p), py, p);
    drawText(t.Caption, caption, gdi::DT_END_ELLIPSIS);
    if (focusShown(i)) focusRect(caption);
}

void ThemeWin9x::ShowHideFocusTabbedDialog() {
    if (!deck_->IsUserMode() || !deck_->ShowFocusRect()) return;
    const TabInfo t = deck_->GetTabInfo(s_.activeTab);
    // This runs outside paintEachTab, so the font is selected here; centredCaption would otherwise
    // measure a different rectangle from the one around the drawn caption.
    deck_->SetSurfaceFont(deck_->ActiveTabFont());
    deck_->SetForeColor(t.Enabled ? s_.activeFore : s_.disabledFore);
    focusRect(centredCaption(t, tdTextRect(t)));
}

void ThemeWin9x::DrawBackgroundTabbedDialog() {
    const int W = s_.width, Hs = s_.height, H = s_.strip();
    const uint32_t O = s_.outer, TL = s_.topLeft, BR = s_.bottomRight;
    const TabInfo active = deck_->GetTabInfo(s_.activeTab);
    deck_->ClearSurface();
    deck_->SetBackColor(active.Enabled ? s_.activeEnd : s_.disabledBack);
    line(0, H + 1, 0, Hs - 1, O);
    line(1, H + 2, 1, Hs - 2, TL);
    line(2, H + 3, 2, Hs - 3, TL);
    line(W - 1, H + 1, W - 1, Hs - 1, O);
    line(W - 2, H + 2, W - 2, Hs - 2, BR);
    line(W - 3, H + 3, W - 3, Hs - 3, BR);
    line(0, Hs - 1, W, Hs - 1, O);
    line(1, Hs - 2, W - 1, Hs - 2, BR);
    line(2, Hs - 3, W - 2, Hs - 3, BR);
}

// ---- Property pages

void ThemeWin9x::DrawTabsPropertyPages() {
    layoutPropertyPages();
    paintEachTab(&ThemeWin9x::paintTabPropertyPages, &ThemeWin9x::captionPropertyPages);
    afterTabsPropertyPages();
}

// The room a picture adds to a tab's width: its size plus one pixel. The limit must match
// ppPictureSize, which sets the size actually drawn; ThemeWinXP overrides both together.
int ThemeWin9x::ppPictureTerm() const {
    return std::min(s_.pictureSize, int16_t(s_.strip() - 6)) + 1;
}

int ThemeWin9x::ppGap(int) const {
    return 0;
}

void ThemeWin9x::layoutPropertyPages() {
    // All captions are measured in the active tab's font, so activating another tab does not
    // change the measured widths.
    deck_->SetSurfaceFont(deck_->ActiveTabFont());
    int previousRight = 0;
    for (int16_t i = 0; i < s_.count; ++i) {
        TabInfo t = deck_->GetTabInfo(i);
        // A caption 40 pixels wide with a picture of 16 on a strip of 24 gives 40 + 14 + 17 = 71.
        int w = deck_->GetTextWidth(measuredText(t.Caption)) + 14;
        if (!t.Picture.isNull()) w += ppPictureTerm();
        if (i == 0) {
            // An inactive first tab is inset by two pixels, and its right edge comes from the
            // theme instead of Left + w. In ThemeWinXP a w of 60 gives 2 to 61.
            t.Left = isActive(0) ? 0 : 2;
            t.Right = isActive(0) ? w : ppFirstInactiveRight(w);
        } else {
            // Each tab starts from the right edge of the one before, so the tabs must be laid out
            // in index order.
            t.Left = previousRight + ppGap(i);
            t.Right = t.Left + w;
        }
        t.Top = tabTop(i);
        t.Bottom = tabBottom(i);
        deck_->SetTabInfo(i, t);
        previousRight = t.Right;
    }
}

void ThemeWin9x::paintTabPropertyPages(int i, const TabInfo& t) {
    paintPropertyPageTab(i, t, {s_.topLeft, s_.outer, s_.bottomRight, false});
}

// Draws one tab for both themes. The active tab has no bottom line and so opens into the page; the
// others are closed at B. Unless tall(), a neighbour of the active tab has a square corner and no
// side line where they meet, as the active tab's own edge stands there. The two flags passed to
// gradient follow the same choice for the left and right corners.
void ThemeWin9x::paintPropertyPageTab(int i, const TabInfo& t, const PageTabPens& pens) {
    const int L = t.Left, T = t.Top, R = t.Right, B = t.Bottom;
    const uint32_t E = pens.edge, O = pens.outer;
    // The extra pixel carries the bottom line across the gap that ThemeWinXP::ppGap leaves between
    // inactive tabs.
    const int bottomEnd = pens.flat ? R + 1 : R;
    // The inner shadow line of the classic look; the flat look has none.
    const auto inner = [&](int x1, int y1, int x2, int y2) {
        if (!pens.flat) line(x1, y1, x2, y2, pens.inner);
    };
    const uint32_t a = startColor(i, t), b = endColor(i, t);
    if (isActive(i)) {
        gradient(L, T, pens.flat ? R : R - 1, B, a, b, 2, true, true);
        line(L, T + 2, L + 3, T - 1, E);
        line(L + 2, T, R - 2, T, E);
        line(R - 2, T + 1, R, T + 3, O);
        line(R - 1, T + 2, R - 1, B + 1, O);
        inner(R - 2, T + 2, R - 2, B + 1);
        line(L, T + 2, L, B + 1, E);
    } else if (i == s_.activeTab - 1) {
        gradient(L, T, R, B, a, b, 2, true, tall());
        line(L, T + 2, L + 3, T - 1, E);
        if (tall()) {
            line(L + 2, T, R - 2, T, E);
            line(R - 2, T + 1, R, T + 3, O);
            line(R - 1, T + 2, R - 1, B + 1, O);
            inner(R - 2, T + 2, R - 2, B + 1);
        } else {
            line(L + 2, T, R, T, E);
        }
        line(L, B, bottomEnd, B, E);
        line(L, T + 2, L, B + 1, E);
    } else if (i == s_.activeTab + 1) {
        gradient(L, T, R - 1, B, a, b, 2, tall(), true);
        if (tall()) {
            line(L, T + 2, L + 3, T - 1, E);
            line(L + 2, T, R - 2, T, E);
            line(L, T + 2, L, B + 1, E);
        } else {
            line(L, T, R - 2, T, E);
        }
        line(R - 2, T + 1, R, T + 3, O);
        line(R - 1, T + 2, R - 1, B, O);
        inner(R - 2, T + 2, R - 2, B);
        line(L, B, bottomEnd, B, E);
    } else {
        gradient(L, T, R - 1, B, a, b, 2, true, true);
        line(L, T + 2, L + 3, T - 1, E);
        line(L + 2, T, R - 2, T, E);
        line(R - 2, T + 1, R, T + 3, O);
        line(R - 1, T + 2, R - 1, B, O);
        inner(R - 2, T + 2, R - 2, B);
        line(L, B, bottomEnd, B, E);
        line(L, T + 2, L, B + 1, E);
    }
    // Fills the two pixels left free by an inactive first tab's inset; for an active one, L is 0
    // and the line falls outside the surface.
    if (i == 0) line(L - 2, B, L, B, E);
}

void ThemeWin9x::afterTabsPropertyPages() {
    if (s_.count < 1) return;
    const TabInfo last = deck_->GetTabInfo(int16_t(s_.count - 1));
    // Continues the page's top edge from the last tab to the right side, where no tab draws it.
    line(last.Right, last.Bottom, s_.width, last.Bottom, s_.topLeft);
}

gdi::RECT ThemeWin9x::ppTextRect(const TabInfo& t) const {
    return {t.Left + 2, t.Top + 2, t.Right - 3, t.Bottom};
}

int ThemeWin9x::ppPictureSize() const {
    return std::min<int>(s_.pictureSize, s_.strip() - 6);
}

// Narrows the rectangle the caption is centred in, without clearing the picture's full width. In
// the 71-pixel tab worked out in layoutPropertyPages, at Left 0, the picture spans 4 to 20 and the
// caption rectangle becomes 12 to 68; the 40-pixel text has 8 pixels on each side and starts at
// 20, right beside the picture.
void ThemeWin9x::ppShiftCaption(gdi::RECT& caption, const gdi::RECT& text, int p, bool left) const {
    if (left)
        caption.left = text.left + p - 6;
    else
        caption.right = text.right - p + 3;
}

void ThemeWin9x::captionPropertyPages(int i, const TabInfo& t) {
    const gdi::RECT text = ppTextRect(t);
    constexpr uint32_t centred = gdi::DT_CENTER | gdi::DT_VCENTER;
    gdi::RECT caption = text;
    if (!t.Picture.isNull()) {
        const int p = ppPictureSize();
        const int py = (t.Top + 2) + roundHalfEven(((t.Bottom - (t.Top + 2)) - p) / 2.0);
        const int32_t align = deck_->PictureAlign();
        // Only two placements exist in this style: both left alignments share one, and every other
        // value goes to the right.
        const bool left = align == xAlignLeftEdge || align == xAlignLeftOfCaption;
        drawTabPicture(t.Picture, left ? text.left + 2 : text.right - p - 2, py, p);
        ppShiftCaption(caption, text, p, left);
    }
    drawText(t.Caption, caption, centred);
    if (focusShown(i)) focusRect(text);
}

void ThemeWin9x::ShowHideFocusPropertyPages() {
    if (!deck_->IsUserMode() || !deck_->ShowFocusRect()) return;
    const TabInfo t = deck_->GetTabInfo(s_.activeTab);
    deck_->SetForeColor(t.Enabled ? s_.activeFore : s_.disabledFore);
    // The mark follows the tab's rectangle, not the caption's, so no font has to be selected for
    // measuring.
    focusRect(ppTextRect(t));
}

void ThemeWin9x::DrawBackgroundPropertyPages() {
    const int W = s_.width, Hs = s_.height, H = s_.strip();
    const TabInfo active = deck_->GetTabInfo(s_.activeTab);
    deck_->ClearSurface();
    deck_->SetBackColor(active.Enabled ? s_.activeEnd : s_.disabledBack);
    line(0, H + 1, 0, Hs - 1, s_.topLeft);
    line(W - 1, H + 1, W - 1, Hs - 1, s_.outer);
    line(W - 2, H + 1, W - 2, Hs - 2, s_.bottomRight);
    line(0, Hs - 1, W, Hs - 1, s_.outer);
    line(1, Hs - 2, W - 1, Hs - 2, s_.bottomRight);
}

// ThemeWinXP's page for both tab styles: one outer line on three sides, the top being left to the
// tabs.
void ThemeWin9x::drawFlatBackground() {
    const int W = s_.width, Hs = s_.height, H = s_.strip();
    const TabInfo active = deck_->GetTabInfo(s_.activeTab);
    deck_->ClearSurface();
    deck_->SetBackColor(active.Enabled ? s_.activeEnd : s_.disabledBack);
    line(0, H, 0, Hs - 1, s_.outer);
    line(W - 1, H, W - 1, Hs - 1, s_.outer);
    line(0, Hs - 1, W, Hs - 1, s_.outer);
}

}  // namespace tabs
