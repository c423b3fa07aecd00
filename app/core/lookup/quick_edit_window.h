#pragma once
// frmQE, the quick edit: the rows of a small look-up table (such as the personal titles)
// edited in place in a data grid beside a drop-down.

#include "forms/form.h"

namespace buttons {
class StyledButton;
}
namespace forms {
class DataGrid;
}

namespace core {

class QuickEditWindow final : public forms::Form {
    Q_OBJECT

  public:
    QuickEditWindow();

    forms::DataGrid* dgObject;
    buttons::StyledButton* vbHide;

  protected:
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void dgObject_Error(int DataError, int& Response);
    void dgObject_LostFocus();
    void vbHide_MouseDown();
};

}  // namespace core
