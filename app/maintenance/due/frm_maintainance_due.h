#pragma once
// frmMaintainanceDue: the maintenance rules due between two chosen moments (from now to a
// week from now at first); the check detail of a row, the inspection of everything due on a
// row's date, and one reminder SMS per listed row to the staff assigned to the activity.

#include <QDate>
#include <optional>

#include "core/mod_db.h"
#include "forms/form.h"

namespace buttons {
class StyledButton;
}
namespace forms {
class DatePicker;
}
namespace grid {
class LedgerGrid;
}
namespace sms {
class WindowBrowser;
}

namespace due {

class frmMaintainanceDue : public forms::Form {
    Q_OBJECT

  public:
    frmMaintainanceDue();

    // dtpObject(1) is the lower bound ("From:"), dtpObject(0) the upper ("To:").
    forms::DatePicker* dtpObject(int index) const;
    grid::LedgerGrid* LedgerGrid1;
    buttons::StyledButton* vbInspect;
    buttons::StyledButton* vbSendSMS;
    buttons::StyledButton* vbExit;
    sms::WindowBrowser* WB1 = nullptr;

  protected:
    void Form_Load() override;

  private:
    void LoadDueFacilities();
    void dtpObject_Change();
    void LedgerGrid1_DblClick();
    void vbInspect_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbSendSMS_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void vbExit_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void styleGrid();
    // The due date of a grid row (column Cols - 2).
    std::optional<QDate> dueDateOf(int32_t row) const;

    forms::DatePicker* pickers_[2];
    modDB::RecordsetPtr rsDetail_;  // the check-detail look-up, closed after it
};

}  // namespace due
