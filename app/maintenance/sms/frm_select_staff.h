#pragma once
// frmSelectStaff: the staff register with a check box on every row; the ticked members'
// mobile numbers, in international form, become the recipients of frmSendSMS.

#include "forms/form.h"

namespace buttons {
class StyledButton;
}
namespace grid {
class LedgerGrid;
}

namespace sms {

class frmSelectStaff : public forms::Form {
    Q_OBJECT

  public:
    frmSelectStaff();

    grid::LedgerGrid* LedgerGrid1;
    buttons::StyledButton* vbOk;
    buttons::StyledButton* vbSearch;
    buttons::StyledButton* vbSelectAll;
    buttons::StyledButton* vbDeSelect;
    buttons::StyledButton* vbCancel;

  protected:
    void Form_Load() override;

  private:
    void vbOk_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbSearch_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbSelectAll_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbDeSelect_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbCancel_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void checkAll(bool checked);
};

}  // namespace sms
