#pragma once
// The services window: the reference-record window of tblServices, whose Yes/No field
// Out_Sourced is picked in a drop-down laid over its entry box. The box carries "True" or
// "False" for the engine to store and takes no typing.

#include "registers/reference_window.h"

namespace forms {
class ComboBox;
}

namespace registers {

class frmServices final : public ReferenceWindow {
    Q_OBJECT

  public:
    frmServices();
    forms::ComboBox* cmbYesNo;  // cmbObject(2)

  protected:
    void Form_Load() override;
    bool keyLocked(int index) const override { return index == 0 || index == 2; }

  private:
    void FillYesNoList();
    void cmbObject_Click(int index);
    void txtObject_Change(int index);
};

}  // namespace registers
