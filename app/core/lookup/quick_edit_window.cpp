/*
 * Edits a small table in place: ShowQuickEdit gives the grid its records and places the window.
 * The window has no frame, so it closes through its own events: leaving the grid hides it, while
 * pressing vbHide unloads it.
 */
#include "core/lookup/quick_edit_window.h"

#include "activex/extender.h"
#include "buttons/styled_button.h"
#include "forms/data_grid.h"
#include "forms/msgbox.h"

namespace core {

QuickEditWindow::QuickEditWindow() : Form(QStringLiteral("frmQE")) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setClientSize(2670, 2460);
    dgObject = add<forms::DataGrid>(QStringLiteral("dgObject"), {0, 0, 2520, 2010});
    dgObject->setCaption(QStringLiteral("Add/Delete/Modify"));
    dgObject->setFont(QFont(QStringLiteral("Arial"), 9));
    connect(dgObject, &forms::DataGrid::Error, this, &QuickEditWindow::dgObject_Error);
    connect(dgObject, &forms::DataGrid::LostFocus, this, &QuickEditWindow::dgObject_LostFocus);
    vbHide = add<buttons::StyledButton>(QStringLiteral("vbHide"), {0, 2025, 2445, 405});
    vbHide->setCaption(QStringLiteral("Hide"));
    connect(vbHide, &buttons::StyledButton::MouseDown, this, &QuickEditWindow::vbHide_MouseDown);
}

// Replaces the caption Hide from the constructor, so the button reads Ok once the window has
// loaded.
void QuickEditWindow::Form_Load() {
    vbHide->setCaption(QStringLiteral("Ok"));
    vbHide->setButtonStyle(2);   // sb_XP
    vbHide->setGradientMode(4);  // sb_Bottom2Top
    vbHide->setBackColor(0x8080FF);
}

void QuickEditWindow::Form_Resize() {
    ax::Extender(dgObject).setWidth(Width());
    ax::Extender(vbHide).setWidth(ScaleWidth());
}

// Duplicates get a box; other errors are passed over, and Response is left as it came.
void QuickEditWindow::dgObject_Error(int DataError, int&) {
    if (DataError == forms::kDataGridDuplicate)
        forms::MsgBox(QStringLiteral("The Value You Entered Already Exist"), forms::vbInformation);
}

// Hidden and not unloaded, so the window stays loaded.
void QuickEditWindow::dgObject_LostFocus() {
    Hide();
}

void QuickEditWindow::vbHide_MouseDown() {
    Unload();
}

}  // namespace core
