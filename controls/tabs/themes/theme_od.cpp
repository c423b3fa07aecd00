/*
 * Forwards paint and focus requests to the host as events raised on the control. SetControl must
 * come first, because the other methods raise their events through the pointer it stores. Painting
 * of its own happens just there: the surface is cleared, and outside user mode a framed notice is
 * drawn.
 */
#include "tabs/themes/theme_od.h"

#include "gdi/text.h"
#include "tabs/mod_utils.h"
#include "tabs/tab_deck.h"

namespace tabs {

void ThemeOD::SetControl(TabDeck* oTabDeck) {
    deck_ = oTabDeck;
    deck_->SetAutoRedraw(true);
    deck_->ClearSurface();
    deck_->SetAutoRedraw(false);
    // In user mode AutoRedraw stays off; the designer branch turns it back on and leaves it on
    // after the notice.
    if (deck_->IsUserMode()) return;
    deck_->SetAutoRedraw(true);
    const int W = deck_->GetScaleWidth(), Hs = deck_->GetScaleHeight();
    deck_->DrawLine(0, 0, W - 1, Hs - 1, deck_->OuterBorderColor(), true);
    gdi::DC& dc = deck_->ControlHdc();
    const ax::Surface& surface = deck_->surface();
    const gdi::Font previousFont = dc.SelectObject(surface.Font()->toGdiFont());
    const gdi::COLORREF previousColor = dc.SetTextColor(surface.ForeColor());
    const int previousMode = dc.SetBkMode(gdi::TRANSPARENT);
    gdi::RECT rect{0, 0, W, Hs};
    gdi::DrawText(dc, QStringLiteral("Owner Drawn not available at design time"), rect,
                  gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS);
    dc.SetBkMode(previousMode);
    dc.SetTextColor(previousColor);
    dc.SelectObject(previousFont);
    deck_->update();
}

void ThemeOD::DrawBackground() {
    deck_->SetAutoRedraw(false);
    deck_->RaiseDrawBackground();
}

void ThemeOD::DrawTabs() {
    deck_->SetAutoRedraw(false);
    deck_->RaiseDrawTabs();
}

void ThemeOD::DrawOnActiveTabChange() {
    deck_->SetAutoRedraw(false);
    deck_->RaiseDrawOnActiveTabChange();
}

// Unlike the paint events, this leaves AutoRedraw as it is.
void ThemeOD::ShowHideFocus() {
    deck_->RaiseShowHideFocus();
}

}  // namespace tabs
