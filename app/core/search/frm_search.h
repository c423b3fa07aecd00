#pragma once
// The search window ("Search Engine"): the user picks a field of the caller's list, an
// operator and a value (or a date range for a date field); the window builds the query, runs
// it and shows the result in the caller's list. Each search opens its own window.

#include <QPointer>
#include <QString>

#include <optional>

#include "core/data/sql_condition.h"
#include "core/records/basic_functions.h"
#include "core/records/record_window.h"
#include "forms/form.h"

namespace ax {
class Image;
class Label;
class TextBox;
}  // namespace ax
namespace buttons {
class StyledButton;
class XP_ProgressBar;
}  // namespace buttons

namespace forms {
class CheckBox;
class ComboBox;
class DatePicker;
class Frame;
}  // namespace forms

class frmSearch : public forms::Form, public core::RecordWindow {
    Q_OBJECT
    // The search hand-over, written by the opener.
    Q_PROPERTY(QObject* objCallerForm READ callerForm WRITE setCallerForm)
    Q_PROPERTY(QString strTable MEMBER strTable)
    Q_PROPERTY(QObject* objCallerView READ callerView WRITE setCallerView)
    Q_PROPERTY(QString strSelect MEMBER strSelect)

  public:
    frmSearch();

    QPointer<forms::Form> objCallerForm;  // whose list shows the results
    QString strTable;                     // the table or stored query searched
    QPointer<QWidget> objCallerView;      // the list refilled with the results
    QString strSelect;                    // the opening of every query, up to "from "
    // The filter the caller's list keeps (one facility's activities): part of every query.
    core::SqlCondition listFilter;

    // The query whose result the list shows; empty until a search or refresh.
    QString currentQuery() const;
    bool dateMode() const { return dateMode_; }

    forms::Frame* frmObject;
    ax::Label* lblDesc;
    forms::ComboBox* cmbObject;
    ax::TextBox* txtValue;  // txtObject(1)
    forms::ComboBox* cmbOpcode;
    forms::CheckBox* chkQS;
    forms::DatePicker* dtpFrom;  // dtpObject(0)
    forms::DatePicker* dtpTo;    // dtpObject(1)
    forms::CheckBox* chkNot;
    forms::CheckBox* chkAppend;
    forms::ComboBox* cmbLogicalOperator;
    ax::Label* lblExtended;
    ax::Label* lblSimple;
    buttons::StyledButton* vbSearch;
    buttons::StyledButton* vbRefresh;
    buttons::StyledButton* vbExit;
    buttons::StyledButton* vbOrder;
    buttons::XP_ProgressBar* Xp;
    ax::Image* Image1;
    ax::Image* imgSlabD;

    core::RecordControls recordControls() const override;

  protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QObject* callerForm() const { return objCallerForm.data(); }
    void setCallerForm(QObject* form) { objCallerForm = qobject_cast<forms::Form*>(form); }
    QObject* callerView() const { return objCallerView.data(); }
    void setCallerView(QObject* view) { objCallerView = qobject_cast<QWidget*>(view); }

    void buildControls();
    void SetDateMode(bool on);
    void RunSearch(QString ignored);
    struct ViewMeasures;
    void applyView(const ViewMeasures& measures);
    void ShowSimpleView();
    void ShowExtendedView();
    // Shows the rows of the list's filter and the condition in the caller's list, sorted by
    // the field when one is given, and leaves the condition for printing.
    void showInCallerList(const core::SqlCondition& condition, const QString& sortField = {},
                          const QString& direction = {});
    int probeFieldType(const QString& field) const;

    void cmbObject_Click();
    void chkAppend_Click();
    void txtObject_KeyPress(int& KeyAscii);
    void txtObject_KeyUp(int& KeyCode, int& Shift);
    void txtObject_GotFocus();
    void txtObject_LostFocus();
    void lblExtended_Click();
    void lblSimple_Click();
    void vbSearch_Click();
    void vbRefresh_Click();
    void vbExit_Click();
    void vbOrder_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void underlineViewLinks(ax::Label* hovered);

    // The search condition of the result the list shows: none after a refresh; nullopt until
    // the first search or refresh.
    std::optional<core::SqlCondition> current_;
    bool dateMode_ = false;
    core::BasicFunctions functions_;
};
