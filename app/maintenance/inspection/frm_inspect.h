#pragma once
// frmInspect, "Inspect Facilities": walks an inspector through the maintenance activities of
// one facility, check by check. A check that passes moves on; one that fails leads through
// the likely causes and the proposed maintenance to a log entry, whose save writes the
// maintenance log and advances the activity. Pages are frames at one place, one in view.

#include <QString>

#include "core/records/basic_functions.h"
#include "forms/form.h"

namespace ax {
class Label;
class TextBox;
}  // namespace ax
namespace buttons {
class StyledButton;
}
namespace forms {
class ComboBox;
class DatePicker;
class Frame;
}  // namespace forms
namespace grid {
class LedgerGrid;
}

namespace maintenance {

class frmInspect : public forms::Form {
    Q_OBJECT
    // Set by an opener (the due list): the facilities and activities offered. A window
    // already loaded lists the facilities of a new filter at once.
    Q_PROPERTY(QString strFacilityFilter READ strFacilityFilter WRITE setStrFacilityFilter)
    Q_PROPERTY(QString strMaintFilter MEMBER strMaintFilter)
    Q_PROPERTY(QString strGridCaption READ strGridCaption WRITE setStrGridCaption)

  public:
    frmInspect();

    QString strFacilityFilter() const { return facilityFilter_; }
    void setStrFacilityFilter(const QString& filter);
    QString strGridCaption() const { return gridCaption_; }
    void setStrGridCaption(const QString& caption);
    QString strMaintFilter;

    // The page in view.
    forms::Frame* currentPage() const;

    grid::LedgerGrid* LedgerGrid1;
    forms::Frame *frmFacility, *frmCheck, *frmCauses, *frmMaintain, *frmMlog, *frmFinish;
    ax::Label* lblCheck;
    ax::TextBox *txtCheck, *txtCauses, *txtStaff, *txtOperator, *txtMaintain;
    forms::DatePicker* dtpObject1;
    forms::ComboBox* Combo1;
    buttons::StyledButton *vbNext, *vbSearchx, *vbExitx, *vbYes, *vbNo, *vbBack, *vbViewMaint,
        *vbPrevs, *vbMaint, *vbPrev, *vbPrevLog, *vbOk, *vbReturn, *vbQuit;

  protected:
    void Form_Load() override;
    // The title-bar close box does not close the wizard.
    void QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    forms::Frame* addPage(const QString& name, const QString& heading, int headingIndex);
    void buildFacilityPage();
    void buildCheckPages();
    void buildLogEntryPage();
    void showPage(forms::Frame* page);
    void fillFacilities();
    void styleGrid();

    void vbNext_MouseDown();
    void showNextCheck();
    void vbOk_MouseDown();
    void vbReturn_MouseDown();

    QString facilityFilter_;
    QString gridCaption_;
    int step_ = 0;
    int activityCount_ = 0;
    core::BasicFunctions functions_;
};

}  // namespace maintenance
