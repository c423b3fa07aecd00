// TabDeck: the drawing surface that the themes draw on, and the owner-draw event raisers.

#include <cmath>

#include "activex/raise_event.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "tabs/mod_utils.h"
#include "tabs/tab_deck.h"
#include "tabs/tab_shape.h"
#include "tabs/themes/itheme.h"
#include "window/timers.h"

namespace tabs {

// A system colour is resolved when it is set, so the surface holds the colour it had at that
// moment.
void TabDeck::SetBackColor(uint32_t color) {
    surface().setBackColor(TranslateColor(color));
}

void TabDeck::SetForeColor(uint32_t color) {
    surface().setForeColor(TranslateColor(color));
}

void TabDeck::SetFillColor(uint32_t color) {
    surface().setFillColor(TranslateColor(color));
}

int16_t TabDeck::GetFillStyle() const {
    return int16_t(surface().FillStyle());
}

void TabDeck::SetFillStyle(int16_t style) {
    surface().setFillStyle(style);
}

int16_t TabDeck::GetDrawMode() const {
    return int16_t(surface().DrawMode());
}

void TabDeck::SetDrawMode(int16_t mode) {
    surface().setDrawMode(mode);
}

void TabDeck::SetSurfaceFont(const ax::FontRef& font) {
    surface().setFont(font);
}

int16_t TabDeck::GetScaleWidth() const {
    return rt::CInt(surface().ScaleWidth());
}

int16_t TabDeck::GetScaleHeight() const {
    return rt::CInt(surface().ScaleHeight());
}

// Hands out a copy: changes to it reach the deck only through SetTabInfo. The index is checked
// before the cast, since a negative one would turn into a huge subscript.
TabInfo TabDeck::GetTabInfo(int16_t index) const {
    checkTabIndex(index);
    return tabs_[size_t(index)];
}

// Replaces the whole entry, its control list included, so a caller changing one field starts from
// what GetTabInfo returned. The call neither repaints nor rebuilds the access keys.
void TabDeck::SetTabInfo(int16_t index, const TabInfo& info) {
    checkTabIndex(index);
    tabs_[size_t(index)] = info;
}

void TabDeck::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, bool box,
                       bool fill) {
    // Fill counts only together with box; without it a plain line is drawn.
    surface().Line(x1, y1, x2, y2, TranslateColor(color), box, box && fill);
}

int16_t TabDeck::GetTextWidth(const QString& text) const {
    return rt::CInt(surface().TextWidth(text));
}

int16_t TabDeck::GetTextHeight(const QString& text) const {
    return rt::CInt(surface().TextHeight(text));
}

void TabDeck::DrawPicture(const gdi::Picture& picture, int32_t x, int32_t y, int16_t width,
                          int16_t height) {
    if (picture.isNull()) return;
    // A size of -1 means not given and goes on as NaN, which no real width or height can equal.
    const auto given = [](int16_t v) { return v == -1 ? qQNaN() : double(v); };
    surface().PaintPicture(picture.image(), x, y, given(width), given(height));
}

// The host gets the deck and the address of its device context, and so draws on the same surface
// as the themes. Raising the event comes last here and in the raisers below, because a handler may
// delete the deck.
void TabDeck::RaiseDrawBackground() {
    ax::raiseLastEvent(*this, &TabDeck::DrawBackground, this, &hDC());
}

void TabDeck::RaiseDrawTabs() {
    ax::raiseLastEvent(*this, &TabDeck::DrawTabs, this, &hDC());
}

void TabDeck::RaiseDrawOnActiveTabChange() {
    ax::raiseLastEvent(*this, &TabDeck::DrawOnActiveTabChange, this, &hDC());
}

// The focus handlers set hasFocus_ before they ask for the display, so the host is told the new
// state.
void TabDeck::RaiseShowHideFocus() {
    ax::raiseLastEvent(*this, &TabDeck::ShowHideFocus, this, &hDC(), hasFocus_);
}

// An interval of 0 stops the timer. Others pass through uint16_t, so a negative number stands for
// the upper half of the range: -1 gives 65535 ms.
void TabDeck::EnableTimer(int16_t intervalMs) {
    if (intervalMs == 0) {
        wnd::KillTimer(this, kMainTimerId);
        return;
    }
    // The timer ends with the deck.
    wnd::SetTimer(this, kMainTimerId, uint32_t(uint16_t(intervalMs)),
                  [this](QWidget*, uint32_t, uintptr_t, uint32_t) {
                      // The theme's timer event may run host code that deletes the deck, so update
                      // is called only while the deck still exists.
                      if (!runTheme([](ITheme& theme) { theme.TimerEvent(); }).gone()) update();
                  });
}

void TabDeck::FillTabShape(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color,
                           int16_t steps, bool left, bool right) {
    FillTabShapeRect(gdi::RECT{x1, y1, x2, y2}, color, steps, left, right);
}

void TabDeck::FillTabShapeRect(const gdi::RECT& rect, uint32_t color, int16_t steps, bool left,
                               bool right) {
    for (const ShapeRow& row : tabShapeRows(rect, steps, left, right))
        DrawLine(row.from, row.y, row.to, row.y, color);
}

void TabDeck::GradientTabShape(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t startColor,
                               uint32_t endColor, int16_t steps, bool left, bool right) {
    GradientTabShapeRect(gdi::RECT{x1, y1, x2, y2}, startColor, endColor, steps, left, right);
}

void TabDeck::GradientTabShapeRect(const gdi::RECT& rect, uint32_t startColor, uint32_t endColor,
                                   int16_t steps, bool left, bool right) {
    // Translated before the gradient is computed, since the steps are taken per channel and a
    // system colour index has no channels to step between.
    const std::vector<gdi::COLORREF> colors =
        gradientRowColors(rect, TranslateColor(startColor), TranslateColor(endColor));
    const std::vector<ShapeRow> rows = tabShapeRows(rect, steps, left, right);
    // Both lists hold one entry for each y from top to bottom, so the same index means the same
    // row.
    for (size_t i = 0; i < rows.size() && i < colors.size(); ++i)
        DrawLine(rows[i].from, rows[i].y, rows[i].to, rows[i].y, colors[i]);
}

}  // namespace tabs
