#pragma once
// frmEquipment, "Facilties And Equipments": the facility register on a three-page tab
// control. Page 0 keeps the facilities of tblFacility (location and category typed by name
// with type-ahead), page 1 the maintenance activities of the facility selected there, each
// with its frequency, operating department and assigned staff, page 2 the facility's
// maintenance log, whose entries open in frmMlog. Both record pages run the record-form
// workflow with the one row of buttons.

#include <QString>

#include "core/records/basic_functions.h"
#include "core/records/record_window.h"
#include "forms/form.h"
#include "search/search_query.h"

namespace ax {
class TextBox;
}
namespace buttons {
class StyledButton;
class XP_ProgressBar;
}  // namespace buttons
namespace forms {
class DataCombo;
class Frame;
class ListBox;
}  // namespace forms
namespace grid {
class LedgerGrid;
}
namespace tabs {
class TabDeck;
}

namespace maintenance {

class frmEquipment : public forms::Form, public core::RecordWindow {
    Q_OBJECT
    // A condition (" where category='...'") for the facility list; a window already loaded
    // lists the facilities it lets through at once. Used once, then cleared.
    Q_PROPERTY(QString strFilter READ strFilter WRITE setStrFilter)

  public:
    frmEquipment();

    QString strFilter() const { return strFilter_; }
    void setStrFilter(const QString& filter);

    tabs::TabDeck* TabDeck1;
    grid::LedgerGrid *LedgerGrid1, *LedgerGrid2, *LedgerGrid3;
    forms::Frame *frmObject, *frmObjectx, *frmNEDS;
    buttons::StyledButton *vbNew, *vbEdit, *vbDelete, *vbSearch, *vbExit, *vbPrint;
    buttons::StyledButton *vbSearchx, *vbPrintX;
    buttons::XP_ProgressBar* Xp;
    forms::DataCombo *dcmbFrequency, *dcmbOperator;  // dcmbObject(3) and dcmbObject(4)
    forms::ListBox* lstStaff;

    core::RecordControls recordControls() const override;

  protected:
    void Form_Load() override;

  private:
    void buildFacilityPage(QWidget* page);
    void buildActivityPage(QWidget* page);
    void buildLogPage(QWidget* page);
    void buildButtons();

    ax::TextBox* box(int index) const;      // txtObject
    ax::TextBox* boxX(int index) const;     // txtObjectx
    ax::TextBox* nameBox(int index) const;  // xtxtObject
    QString facilityId() const;  // the facility of page 0 as a number text; empty for none
    // The named field of the query's first row as text; empty without a row.
    static QString firstText(const QString& sql, const QString& field);

    // Page 0.
    void fillFacilities(const QString& filter);
    void facilityReset();
    void namesToIds();
    void LedgerGrid1_Click();
    void xtxtObject_KeyUp(int index, int& keyCode);
    void BeforeTabSwitch(int16_t newTab);

    // Page 1 (the activities).
    void dcmbObject_Click(int index, int area);
    void loadDepartmentStaff();
    void collectAssignment();
    void clearActivityChoices();
    void setOuterPagesEnabled(bool enabled);
    void LedgerGrid2_Click();
    // The activities of the facility shown on page 0.
    search::ListQuery activitiesList() const;
    QString activitiesQuery() const { return activitiesList().sql(); }
    // The rows of the facility shown on page 0 (none when no facility is shown).
    core::SqlCondition ofFacility(const QString& field) const;

    // Page 2.
    void LedgerGrid3_DblClick();

    void vbNew_MouseDown();
    void vbEdit_MouseDown();
    void vbDelete_MouseDown();
    void vbSearch_MouseDown();
    void vbExit_MouseDown();
    void vbPrint_MouseDown();

    QString strFilter_;
    core::BasicFunctions functions_;
};

}  // namespace maintenance
