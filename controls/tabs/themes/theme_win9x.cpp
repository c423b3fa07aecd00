/*
 * Holds the machinery the drawing themes share. Each of DrawBackground, DrawTabs and ShowHideFocus
 * first copies the control's state into s_, then picks the variant for the current style; the
 * shapes and colours come from that copy, so a style variant called directly works with the values
 * of the last refresh. Text goes through the surface: selectTabText sets font and colour there,
 * and measure and drawText read them back, so it has to run before them.
 */
#include "tabs/themes/theme_win9x.h"

#include <cmath>

#include "gdi/frame_control.h"
#include "gdi/text.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "tabs/mod_utils.h"
#include "window/metrics.h"

namespace tabs {

namespace {

int16_t round16(double v) {
    return rt::CInt(v);
}

}  // namespace

// Swallows rt::RuntimeError alone; other exceptions still reach the caller.
void ThemeWin9x::guarded(const std::function<void()>& set) {
    try {
        set();
    } catch (const rt::RuntimeError&) {
    }
}

void ThemeWin9x::SetControl(TabDeck* oTabDeck) {
    deck_ = oTabDeck;
    deck_->SetAutoRedraw(false);
}

// Colours, sizes and tab count changed on the control stay unseen by the theme until this runs
// again. A new field in the snapshot needs its line here, or it keeps its default.
void ThemeWin9x::RefreshState() {
    TabDeck& d = *deck_;
    s_.hwnd = d.ControlHwnd();
    s_.activeTab = d.ActiveTab();
    s_.activeHeight = d.ActiveTabHeight();
    s_.inactiveHeight = d.InActiveTabHeight();
    s_.count = d.TabCount();
    s_.hasFocus = d.GetHasFocus();
    s_.width = d.GetScaleWidth();
    s_.height = d.GetScaleHeight();
    s_.outer = d.OuterBorderColor();
    s_.topLeft = d.TopLeftInnerBorderColor();
    s_.bottomRight = d.BottomRightInnerBorderColor();
    s_.activeFore = d.ActiveTabForeColor();
    s_.activeStart = d.ActiveTabBackStartColor();
    s_.activeEnd = d.ActiveTabBackEndColor();
    s_.inactiveFore = d.InActiveTabForeColor();
    s_.inactiveStart = d.InActiveTabBackStartColor();
    s_.inactiveEnd = d.InActiveTabBackEndColor();
    s_.disabledFore = d.DisabledTabForeColor();
    s_.disabledBack = d.DisabledTabBackColor();
    s_.hover = d.HoverColorInverted();
    s_.xRadius = d.XRadius();
    s_.yRadius = d.YRadius();
    s_.pictureSize =
        int16_t(wnd::GetSystemMetrics(d.PictureSize() != 0 ? wnd::SM_CXICON : wnd::SM_CXSMICON));
}

// The pointers name base methods, but the calls stay virtual: a derived theme's override runs,
// such as the one in ThemeVS2003 that sends the tabbed dialog to the property pages.
void ThemeWin9x::byStyle(void (ThemeWin9x::*tabbedDialog)(), void (ThemeWin9x::*propertyPages)()) {
    const int32_t style = deck_->TabStyle();
    if (style == xStyleTabbedDialog)
        (this->*tabbedDialog)();
    else if (style == xStylePropertyPages)
        (this->*propertyPages)();
}

void ThemeWin9x::DrawBackground() {
    RefreshState();
    byStyle(&ThemeWin9x::DrawBackgroundTabbedDialog, &ThemeWin9x::DrawBackgroundPropertyPages);
}

void ThemeWin9x::DrawTabs() {
    RefreshState();
    byStyle(&ThemeWin9x::DrawTabsTabbedDialog, &ThemeWin9x::DrawTabsPropertyPages);
}

void ThemeWin9x::ShowHideFocus() {
    RefreshState();
    byStyle(&ThemeWin9x::ShowHideFocusTabbedDialog, &ThemeWin9x::ShowHideFocusPropertyPages);
}

// Tests against the snapshot without refreshing it; before the first refresh the count is 0 and no
// tab is hit. Tab edges are inclusive, so on a pixel two tabs share, the lower index wins, unless
// that tab is disabled: then the search goes on. Pressing the tab that is already active sets
// nothing.
void ThemeWin9x::MouseDownHanlder(int16_t, int16_t, float sngX, float sngY) {
    const int x = round16(sngX), y = round16(sngY);
    if (y > s_.strip()) return;
    for (int16_t i = 0; i < s_.count; ++i) {
        const TabInfo t = deck_->GetTabInfo(i);
        if (x < t.Left || x > t.Right || y < t.Top || y > t.Bottom || !t.Enabled) continue;
        if (i != s_.activeTab) deck_->setActiveTab(i);
        return;
    }
}

// Each colour has its own guard, so a refused one doesn't keep the later ones from being set.
void ThemeWin9x::ResetColorsToDefault() {
    TabDeck& d = *deck_;
    guarded([&] { d.setActiveTabBackStartColor(0x8000000F); });
    guarded([&] { d.setActiveTabBackEndColor(0x8000000F); });
    guarded([&] { d.setActiveTabForeColor(0x80000012); });
    guarded([&] { d.setInActiveTabBackStartColor(0x8000000F); });
    guarded([&] { d.setInActiveTabBackEndColor(0x8000000F); });
    guarded([&] { d.setInActiveTabForeColor(0x80000012); });
    // The ambient colour is fetched inside the guard, so a runtime error from that lookup is
    // skipped too.
    guarded([&] { d.setTabStripBackColor(d.GetAmbient().BackColor); });
    guarded([&] { d.setDisabledTabBackColor(0x8000000F); });
    guarded([&] { d.setDisabledTabForeColor(0x80000015); });
    guarded([&] { d.setTopLeftInnerBorderColor(0x80000014); });
    guarded([&] { d.setOuterBorderColor(0x80000015); });
    guarded([&] { d.setBottomRightInnerBorderColor(0x80000010); });
}

// ---- Helpers

void ThemeWin9x::line(int x1, int y1, int x2, int y2, uint32_t color) {
    deck_->DrawLine(x1, y1, x2, y2, color);
}

void ThemeWin9x::gradient(int x1, int y1, int x2, int y2, uint32_t start, uint32_t end,
                          int16_t steps, bool left, bool right) {
    deck_->GradientTabShape(x1, y1, x2, y2, start, end, steps, left, right);
}

void ThemeWin9x::fillStrip() {
    deck_->DrawLine(0, 0, s_.width, s_.strip(), deck_->TabStripBackColor(), true, true);
}

// The disabled test comes first, so a disabled tab gets the disabled colour even while active;
// endColor follows the same order, which makes its gradient a single colour.
uint32_t ThemeWin9x::startColor(int i, const TabInfo& t) const {
    if (!t.Enabled) return s_.disabledBack;
    return isActive(i) ? s_.activeStart : s_.inactiveStart;
}

uint32_t ThemeWin9x::endColor(int i, const TabInfo& t) const {
    if (!t.Enabled) return s_.disabledBack;
    return isActive(i) ? s_.activeEnd : s_.inactiveEnd;
}

void ThemeWin9x::selectTabText(int i, const TabInfo& t) {
    deck_->SetSurfaceFont(isActive(i) ? deck_->ActiveTabFont() : deck_->InActiveTabFont());
    deck_->SetForeColor(!t.Enabled    ? s_.disabledFore
                        : isActive(i) ? s_.activeFore
                                      : s_.inactiveFore);
}

// Masking applies to bitmaps alone; other picture types take the plain path even when UseMaskColor
// is on.
void ThemeWin9x::drawTabPicture(const gdi::Picture& picture, int x, int y, int size) {
    if (picture.Type() == gdi::PICTYPE_BITMAP && deck_->UseMaskColor())
        DrawTransparentBitmap(deck_->ControlHdc(), picture,
                              TranslateColor(deck_->PictureMaskColor()), int16_t(x), int16_t(y),
                              int16_t(size), int16_t(size));
    else
        deck_->DrawPicture(picture, x, y, int16_t(size), int16_t(size));
}

// Transparent mode keeps the tab's fill visible behind the letters. Font, colour and mode are put
// back afterwards because the device context belongs to the control and outlives this call.
void ThemeWin9x::drawText(const QString& text, gdi::RECT rect, uint32_t format) {
    gdi::DC& dc = deck_->ControlHdc();
    const ax::Surface& surface = deck_->surface();
    const gdi::Font previousFont = dc.SelectObject(surface.Font()->toGdiFont());
    const gdi::COLORREF previousColor = dc.SetTextColor(surface.ForeColor());
    const int previousMode = dc.SetBkMode(gdi::TRANSPARENT);
    gdi::DrawText(dc, text, rect, format | gdi::DT_SINGLELINE);
    dc.SetBkMode(previousMode);
    dc.SetTextColor(previousColor);
    dc.SelectObject(previousFont);
    deck_->update();
}

// Draws nothing: DT_CALCRECT shrinks or extends the copied rectangle to fit the text, keeping its
// left and top, and the caller's rectangle is unchanged.
gdi::RECT ThemeWin9x::measure(const QString& text, gdi::RECT rect) {
    gdi::DC& dc = deck_->ControlHdc();
    const gdi::Font previousFont = dc.SelectObject(deck_->surface().Font()->toGdiFont());
    gdi::DrawText(dc, text, rect, gdi::DT_CALCRECT | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS);
    dc.SelectObject(previousFont);
    return rect;
}

// DrawFocusRect inverts pixels, so a second call with the same rectangle removes the first. Code
// that hides the focus must therefore arrive at exactly the rectangle that was drawn.
void ThemeWin9x::focusRect(const gdi::RECT& rect) {
    gdi::DrawFocusRect(deck_->ControlHdc(), rect);
    deck_->update();
}

// For full repaints, where the rectangle is wanted just while the control has the focus. A
// show/hide toggle can't use this test, since it must also act once the focus is gone.
bool ThemeWin9x::focusShown(int i) const {
    return deck_->IsUserMode() && deck_->ShowFocusRect() && isActive(i) && s_.hasFocus;
}

// The lower kind of tab is pushed down so that all bottoms meet at the strip's height: with
// heights 22 active and 20 inactive, the tops are 0 and 2 and tabBottom gives 22 for both. Equal
// heights give a top of 0.
int ThemeWin9x::tabTop(int i) const {
    if (isActive(i))
        return s_.activeHeight > s_.inactiveHeight ? 0 : s_.inactiveHeight - s_.activeHeight;
    return s_.inactiveHeight > s_.activeHeight ? 0 : s_.activeHeight - s_.inactiveHeight;
}

int ThemeWin9x::tabBottom(int i) const {
    return tabTop(i) + (isActive(i) ? s_.activeHeight : s_.inactiveHeight);
}

}  // namespace tabs
