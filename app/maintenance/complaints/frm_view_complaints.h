#pragma once
// frmViewComplaints, "View Complaints": the complaints of qryComplaints in a list; a double
// click opens the complaint in the complaint administration window, modally.

#include "forms/form.h"

namespace buttons {
class StyledButton;
}
namespace grid {
class LedgerGrid;
}

namespace maintenance {

class frmViewComplaints : public forms::Form {
    Q_OBJECT

  public:
    frmViewComplaints();

    grid::LedgerGrid* LedgerGrid1;
    buttons::StyledButton* vbSearch;
    buttons::StyledButton* vbExit;

  protected:
    void Form_Load() override;

  private:
    void LedgerGrid1_DblClick();
};

}  // namespace maintenance
