#pragma once
// frmFrequencyType, "Create Frequency Type": the frequency types of tblFrequency through the
// record-form workflow, and on five tabs (Daily, Weekly, Monthly, Yearly, As Required) the
// rules each type keeps in tblFreqDetail. The window hosts the next-due engine; the start-up
// due check loads it without showing it.

#include <QDateTime>
#include <optional>

#include "core/due_rules/next_due_engine.h"
#include "core/records/basic_functions.h"
#include "core/records/record_window.h"
#include "forms/form.h"
#include "maintenance/frequency/rule_inputs.h"

namespace ax {
class TextBox;
}
namespace buttons {
class StyledButton;
class XP_ProgressBar;
}  // namespace buttons
namespace forms {
class ComboBox;
class DatePicker;
class Frame;
class ListBox;
class ListView;
class OptionButton;
}  // namespace forms
namespace grid {
class LedgerGrid;
}
namespace tabs {
class TabDeck;
}

namespace maintenance {

class frmFrequencyType : public forms::Form, public core::RecordWindow {
    Q_OBJECT
    Q_PROPERTY(QString DisplayDateFormat READ DisplayDateFormat)

  public:
    frmFrequencyType();

    // The engine in the display date format of the last reset.
    const NextDueEngine& engine() const { return *engine_; }
    QString DisplayDateFormat() const { return engine_->DisplayDateFormat(); }
    // The next due date of the rule from the start, as text (empty when it has none).
    Q_INVOKABLE QString LexicalAnalyser(const QString& rule, const QDateTime& start);

    // Called by the record-form engine after it saved or updated the frequency type's row, in
    // the same group of writes: the rules of the active tab become the type's rules. False
    // when the database refused them (reported); a rule the engine cannot compute raises.
    Q_INVOKABLE bool SaveFrequencyDetails(int frequencyId);
    Q_INVOKABLE bool RebuildFrequencyDetails(int frequencyId);

    // The rule inputs as the tabs hold them now.
    RuleInputs currentInputs() const;

    // Set by the builders the constructor runs; the Monthly and Yearly controls when their
    // tab is first shown (null until then).
    tabs::TabDeck* TabDeck1 = nullptr;
    grid::LedgerGrid* LedgerGrid1 = nullptr;
    buttons::StyledButton *vbNew = nullptr, *vbEdit = nullptr, *vbDelete = nullptr,
                          *vbSearch = nullptr, *vbPrint = nullptr, *vbExit = nullptr;
    ax::TextBox *txtDays = nullptr, *txtWeeks = nullptr, *txtMonth = nullptr, *txtMthDay = nullptr,
                *txtYear = nullptr, *txtYrDay = nullptr, *txtAsRequired = nullptr;
    forms::ListBox* lstWeek = nullptr;
    forms::OptionButton *OptMthDay = nullptr, *optMthWeek = nullptr, *optYrDay = nullptr,
                        *optYrWeek = nullptr;
    forms::ComboBox *cmbWkNum0 = nullptr, *cmbWkNum1 = nullptr, *cmbWeek0 = nullptr,
                    *cmbWeek1 = nullptr, *cmbMonths1 = nullptr;
    forms::DatePicker* dtpObject0 = nullptr;
    buttons::StyledButton *Add = nullptr, *vbRemove = nullptr, *vbAddY = nullptr,
                          *vbRemoveY = nullptr;
    forms::ListView *lsvMonth = nullptr, *lsvYear = nullptr;
    forms::Frame* frmObject = nullptr;
    buttons::XP_ProgressBar* Xp = nullptr;

    core::RecordControls recordControls() const override;

  protected:
    void Form_Load() override;

  private:
    void buildRecordPart();
    void buildRulePage(tabs::TabDeck* deck, int tab);
    void buildDailyPage(QWidget* page);
    void buildWeeklyPage(QWidget* page);
    void buildMonthlyPage(QWidget* page);
    void buildYearlyPage(QWidget* page);
    void buildAsRequiredPage(QWidget* page);
    void buildOnFirstShow(int tab);
    QWidget* rulePage(int tab) const;
    void buildButtons();

    void ResetFrequencyControls();
    void resetMonthlyPage();
    void resetYearlyPage();
    bool ValidateFrequencyRules();
    void ReloadFrequencyDetails();
    void showAddOutcome(const AddOutcome& outcome, ax::TextBox* interval, ax::TextBox* day);
    ax::TextBox* box(int index) const;
    QString selectedKey() const;

    void Add_MouseDown();
    void vbAddY_MouseDown();
    void vbNew_MouseDown();
    void vbEdit_MouseDown();
    void vbExit_MouseDown();
    void vbDelete_MouseDown();
    void LedgerGrid1_Click();

    std::optional<NextDueEngine> engine_;
    core::BasicFunctions functions_;
};

}  // namespace maintenance
