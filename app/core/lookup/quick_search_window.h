#pragma once
// frmQuickSearch, the pick list: the rows of a look-up query under the box being typed in.
// It also hosts the placeholder picture, the alert-blink timer and the open-file dialog
// that other module code uses.

#include "core/lookup/lookup.h"
#include "core/records/mod_functions.h"
#include "forms/form.h"

namespace ax {
class Label;
class PictureBox;
class TimerControl;
}  // namespace ax
namespace buttons {
class StyledButton;
}
namespace forms {
class FlexGrid;
}

namespace core {

class QuickSearchWindow final : public forms::Form {
    Q_OBJECT

  public:
    QuickSearchWindow();

    ax::Label* lblDesc;
    forms::FlexGrid* mshfgObject;
    buttons::StyledButton* vbViewAll;
    buttons::StyledButton* vbHide;
    ax::PictureBox* noPicture;
    ax::TimerControl* tmrAlert;

    modFunctioins::LookupPick pick;
    modFunctioins::AlertBlink alertBlink;  // ticked by tmrAlert

    // The pick: the current cell into LookupTarget (and the cell right of it into
    // LookupSecondTarget when asked), then the list closes.
    void mshfgObject_DblClick();

  protected:
    void Form_KeyPress(int& KeyAscii) override;

  private:
    void vbViewAll_MouseDown();
    void vbHide_MouseDown();
    void tmrAlert_Timer();
};

}  // namespace core
