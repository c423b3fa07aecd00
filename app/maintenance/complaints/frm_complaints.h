#pragma once
// frmComplaints, "Complaints / Reports": files a complaint about a facility to the
// department responsible. The facility and the department are picked from lists whose items
// end in " | " and the id; the ids go into the boxes 0 and 1.

#include "forms/form.h"

namespace ax {
class TextBox;
}
namespace buttons {
class StyledButton;
}
namespace forms {
class DataCombo;
class DatePicker;
}  // namespace forms

namespace maintenance {

class frmComplaints : public forms::Form {
    Q_OBJECT

  public:
    frmComplaints();

    ax::TextBox* box(int index) const;

    forms::DataCombo* dcmbFacility;    // dcmbObject(0)
    forms::DataCombo* dcmbDepartment;  // dcmbObject(1)
    forms::DatePicker* dtpObject1;     // dtpObject(1)
    buttons::StyledButton* vbOk;
    buttons::StyledButton* vbExit;

  protected:
    void Form_Load() override;

  private:
    void dcmbObject_Click(int index, int area);
    void dcmbObject_Change(int index);
    void vbOk_MouseDown();
    void vbExit_MouseDown();
};

}  // namespace maintenance
