#pragma once
// A small record window over the departments table, wired to the record-form engine as the
// program's reference-record windows are: an AUTO key box, one required box, the list in a
// LedgerGrid, the workflow buttons acting on mouse press.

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
class Frame;
}
namespace grid {
class LedgerGrid;
}

namespace recordtest {

class DepartmentWindow final : public forms::Form, public core::RecordWindow {
    Q_OBJECT

  public:
    DepartmentWindow();

    static constexpr const char* kList = "select * from tblDepartment";

    forms::Frame* frmObject;
    grid::LedgerGrid* LedgerGrid1;
    buttons::StyledButton *vbNew, *vbEdit, *vbDelete, *vbSearch, *vbExit, *vbPrint;
    buttons::XP_ProgressBar* Xp;
    ax::TextBox* box(int index) const;
    ax::Image* alert(int index) const;
    core::RecordControls recordControls() const override;
    // What the last LoadSelectedRecord answered.
    bool lastSelection = true;

  protected:
    void Form_Load() override;

  private:
    QString selectedKey() const;
    void vbNew_MouseDown();
    void vbEdit_MouseDown();
    void vbDelete_MouseDown();
    void vbExit_MouseDown();
    void LedgerGrid1_Click();

    core::BasicFunctions engine_;
};

}  // namespace recordtest
