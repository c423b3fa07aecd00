#pragma once
// The reference-record windows (categories, departments, locations, services): a record
// window of the shared workflow over one small table, its grid filled with the whole table,
// every button handed to the window's own record-form engine, and a double-click on a row
// opening the facility or staff register narrowed to that row.

#include <QString>
#include <memory>
#include <vector>

#include "core/records/basic_functions.h"
#include "core/records/record_window.h"
#include "forms/form.h"

namespace ax {
class TextBox;
}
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

namespace registers {

// Where a double-click on a row leads.
enum class DrillDown { None, FacilitiesOfCategory, FacilitiesOfLocation, StaffOfDepartment };

struct ReferenceTable {
    QString windowName;  // frmCategory ...
    QString caption;
    QString heading;
    uint32_t backColor;
    QString table;
    QString keyField;
    struct Box {
        QString label;  // the field's caption: blanks become "_" in its name
        QString tag;    // "AUTO" or "Required"
    };
    std::vector<Box> boxes;
    QString report;  // the print layout
    DrillDown drillDown;
};

class ReferenceWindow : public forms::Form, public core::RecordWindow {
    Q_OBJECT

  public:
    explicit ReferenceWindow(ReferenceTable table);

    grid::LedgerGrid* LedgerGrid1;
    buttons::StyledButton *vbNew, *vbEdit, *vbDelete, *vbSearch, *vbExit, *vbPrint;
    forms::Frame* frmObject;
    buttons::XP_ProgressBar* Xp;
    ax::TextBox* box(int index) const;

    core::RecordControls recordControls() const override;

  protected:
    void Form_Load() override;
    // The table and key field of the window.
    void InitTableInfo();
    // Creates the engine when there is none, runs its Init and locks the boxes the user does not
    // type into.
    void initFunctions();
    void fillGrid();
    // Boxes the user does not type into: the key box, and in the services window the Yes/No box.
    virtual bool keyLocked(int index) const { return index == 0; }

    const ReferenceTable table_;
    QString strTableName;
    QString strKeyField;
    std::unique_ptr<core::BasicFunctions> objFunctions;

  private:
    void buildControls();
    int16_t lastIndex() const { return int16_t(table_.boxes.size() - 1); }
    QString selectedKey() const;
    QString wholeTable() const;

    void LedgerGrid1_Click();
    void LedgerGrid1_DblClick();
    void txtObject_GotFocus(int index);
    void txtObject_LostFocus(int index);
    void vbNew_MouseDown();
    void vbEdit_MouseDown();
    void vbDelete_MouseDown();
    void vbSearch_MouseDown();
    void vbExit_MouseDown();
    void vbPrint_MouseDown();
};

class frmCategory final : public ReferenceWindow {
    Q_OBJECT
  public:
    frmCategory();
};

class frmDepartment final : public ReferenceWindow {
    Q_OBJECT
  public:
    frmDepartment();
};

class frmLocation final : public ReferenceWindow {
    Q_OBJECT
  public:
    frmLocation();
};

}  // namespace registers
