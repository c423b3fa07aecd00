#pragma once
// frmAdmComplaint, "Complaint": one complaint with its maintenance cost and the three
// payment stages, ticked in their order; shows the amount paid and the balance, saves the
// cost and the stages, and prints the complaints. Opened by the complaint list, which
// writes the complaint into the boxes and its key into intComplaintId.

#include "forms/form.h"

namespace ax {
class TextBox;
}
namespace buttons {
class StyledButton;
}
namespace forms {
class CheckBox;
class DatePicker;
}  // namespace forms

namespace maintenance {

class frmAdmComplaint : public forms::Form {
    Q_OBJECT
    // The key of the complaint shown. Held whole: every key the table gives fits.
    Q_PROPERTY(qint64 intComplaintId MEMBER intComplaintId)

  public:
    frmAdmComplaint();

    qint64 intComplaintId = 0;

    ax::TextBox* box(int index) const;

    forms::DatePicker* dtpObject1;  // dtpObject(1)
    forms::CheckBox* Check2;        // stage 1: 60 % for material
    forms::CheckBox* Check3;        // stage 2: 30 % for labour
    forms::CheckBox* Check1;        // stage 3: 10 % retention
    buttons::StyledButton* StyledButton1;
    buttons::StyledButton* vbPrint;
    buttons::StyledButton* vbExit;

  protected:
    void Form_Load() override;

  private:
    void Check2_Click();
    void Check3_Click();
    void Check1_Click();
    // A cleared stage makes the next one unavailable and clears it (which goes on down the
    // chain); a ticked one makes the next one available.
    static void chain(forms::CheckBox* stage, forms::CheckBox* next);
    void computeAmounts();
    void SaveComplaint();
    void vbPrint_MouseDown();
};

}  // namespace maintenance
