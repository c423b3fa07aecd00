/*
 * Shows the rows of a look-up and copies the chosen one into the caller's text boxes. ShowLookup
 * fills the grid and sets pick, which says where a choice goes; a double-click or Enter writes the
 * cells there and unloads the window. The alert blink's timer and state are kept here too, so the
 * window has to be loaded for them to be used.
 */
#include "core/lookup/quick_search_window.h"

#include "activex/font.h"
#include "activex/label.h"
#include "activex/picture_box.h"
#include "activex/text_box.h"
#include "activex/timer.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "forms/flex_grid.h"

namespace core {

QuickSearchWindow::QuickSearchWindow() : Form(QStringLiteral("frmQuickSearch")) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // It opens while the user types: the keys stay with the box being typed into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Lets Form_KeyPress see Escape and Enter while the grid has the focus.
    setKeyPreview(true);
    setClientSize(3885, 3120);
    const ax::FontRef calibri = ax::Font::create(QStringLiteral("Calibri"), 12);

    lblDesc = add<ax::Label>(QStringLiteral("lblDesc"), {1200, 30, 1275, 285});
    lblDesc->setCaption(QStringLiteral("Quick Search"));
    lblDesc->setFont(calibri->clone());
    lblDesc->setBackStyle(0);

    mshfgObject = add<forms::FlexGrid>(QStringLiteral("mshfgObject"), {-15, 405, 3915, 2145});
    mshfgObject->setFixedCols(0);
    mshfgObject->setFont(calibri->toQFont());
    connect(mshfgObject, &forms::FlexGrid::DblClick, this,
            &QuickSearchWindow::mshfgObject_DblClick);

    vbViewAll = add<buttons::StyledButton>(QStringLiteral("vbViewAll"), {0, 2655, 1680, 405});
    vbViewAll->setCaption(QStringLiteral("View All"));
    connect(vbViewAll, &buttons::StyledButton::MouseDown, this,
            &QuickSearchWindow::vbViewAll_MouseDown);
    vbHide = add<buttons::StyledButton>(QStringLiteral("vbHide"), {2145, 2655, 1680, 405});
    vbHide->setCaption(QStringLiteral("Hide"));
    connect(vbHide, &buttons::StyledButton::MouseDown, this, &QuickSearchWindow::vbHide_MouseDown);

    noPicture = add<ax::PictureBox>(QStringLiteral("noPicture"), {0, 0, 1500, 945});
    noPicture->setPicture(modFunctioins::noPicture());
    noPicture->hide();

    tmrAlert = new ax::TimerControl(this, QStringLiteral("tmrAlert"));
    tmrAlert->setEnabled(false);
    tmrAlert->setInterval(100);
    connect(tmrAlert, &ax::TimerControl::Timer, this, &QuickSearchWindow::tmrAlert_Timer);
}

// Setting KeyAscii to 0 uses up the key, so the control with the focus does not act on it as well.
void QuickSearchWindow::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) {
        KeyAscii = 0;
        vbHide_MouseDown();
    } else if (KeyAscii == 13) {
        KeyAscii = 0;
        mshfgObject_DblClick();
    }
}

void QuickSearchWindow::mshfgObject_DblClick() {
    // The targets are QPointers and turn null when their box is destroyed. With an id and name
    // list and the current cell in column 0, the id goes to the first target and the name to the
    // second.
    if (pick.LookupTarget) pick.LookupTarget->setText(mshfgObject->Text());
    // A pick in the last column has nothing to its right: the second target stays as it is.
    const int right = mshfgObject->Col() + 1;
    if (mshfgObject->Cols() >= 2 && pick.LookupSecondTarget && pick.LookupFillSecond &&
        right < mshfgObject->Cols())
        pick.LookupSecondTarget->setText(mshfgObject->TextMatrix(mshfgObject->Row(), right));
    vbHide_MouseDown();
}

void QuickSearchWindow::vbViewAll_MouseDown() {
    // ShowLookup cut LookupQuery before its where, so the filter and the order go; the targets in
    // pick stay, and a row can still be picked.
    modDB::FillFlexGrid(pick.LookupQuery, mshfgObject);
}

void QuickSearchWindow::vbHide_MouseDown() {
    Unload();
}

void QuickSearchWindow::tmrAlert_Timer() {
    // A false from BlinkAlerts stops the timer; startAlertBlink turns it on again.
    if (!modFunctioins::BlinkAlerts(alertBlink)) tmrAlert->setEnabled(false);
}

}  // namespace core
