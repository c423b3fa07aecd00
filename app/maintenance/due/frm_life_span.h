#pragma once
// frmLifeSpan: the maintenance activities whose life span used is above their percentage.

#include "forms/form.h"

namespace buttons {
class StyledButton;
}
namespace grid {
class LedgerGrid;
}

namespace due {

class frmLifeSpan : public forms::Form {
    Q_OBJECT

  public:
    frmLifeSpan();

    grid::LedgerGrid* LedgerGrid1;
    buttons::StyledButton* vbExit;

  protected:
    void Form_Load() override;

  private:
    void vbExit_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
};

}  // namespace due
