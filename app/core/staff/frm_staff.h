#pragma once
// frmStaff: the register of staff members, who are also the program's users. A record
// window of the shared workflow with two pages (General, System Access), the user name with
// its uniqueness check, the password kept as a hash, the privilege tree from which the
// privileges text is made, the protected user "root", department and title pick lists and
// a photograph.

#include <QString>
#include <memory>
#include <optional>

#include "core/records/basic_functions.h"
#include "core/records/record_window.h"
#include "forms/form.h"
#include "forms/tree_view.h"
#include "staff/account_rights.h"

class QMenu;

namespace ax {
class Image;
class TextBox;
}  // namespace ax
namespace buttons {
class StyledButton;
class XP_ProgressBar;
}  // namespace buttons
namespace forms {
class ComboBox;
class DataCombo;
class Frame;
}  // namespace forms
namespace grid {
class LedgerGrid;
}

namespace staff {

class frmStaff final : public forms::Form, public core::RecordWindow {
    Q_OBJECT
    // A drill-down criterion the opener sets before loading: appended to the list query.
    Q_PROPERTY(QString strFilter MEMBER strFilter)

  public:
    frmStaff();

    QString strFilter;
    // Brings page Index to the front.
    void vbTab_Click(int Index);

    ax::TextBox* box(int index) const;
    ax::TextBox* passwordBox(int index) const;  // txtObjectx: 0 password, 1 confirmation
    forms::DataCombo* pickList(int index) const;

    grid::LedgerGrid* LedgerGrid1;
    forms::TreeView* tv;
    forms::ComboBox* cmbSex;
    ax::Image* imgObject;
    QMenu* mnuImage;
    buttons::StyledButton *vbNew, *vbEdit, *vbDelete, *vbSearch, *vbExit, *vbPrint;
    buttons::StyledButton *vbCheck, *vbUnCheck, *vbLink;
    buttons::StyledButton* vbTab[2];
    buttons::XP_ProgressBar* Xp;

    core::RecordControls recordControls() const override;
    // The required-field check shows the page that holds the box.
    void showBox(int index) override;

  protected:
    void Form_Load() override;

  private:
    void buildGeneralPage(forms::Frame* page);
    void buildSystemPage(forms::Frame* page);
    void addField(forms::Frame* page, int index, const QString& caption, const QString& tag,
                  double top, double height = 345);
    void buildButtons();

    bool ValidateStaff();
    void PrepareStaffEdit(const QString& storedPrivileges);
    void ResetStaffTabs();
    void CollectPrivileges();
    void showPrivilegesText();
    void showPrivilegeTree();
    bool isRoot() const;
    QString selectedKey() const;
    // The account of the staff member with that key as stored; none when the row is gone.
    std::optional<Account> storedAccount(const QString& key) const;
    // The logged-in user with his privileges as stored now.
    Editor currentEditor() const;
    // Why the logged-in user may not write the account the boxes hold (a new one while New is
    // under way, else over the list's current account as stored now); empty when he may. A
    // refused password change puts the stored hash back into its box.
    QString accountWriteRefusal();
    // Why the logged-in user may not delete the account with that key as stored now; empty
    // when he may (or when it is gone, which the deletion says).
    QString deletionRefusal(const QString& key) const;
    void refreshList();

    void vbNew_MouseDown();
    void vbEdit_MouseDown();
    void vbDelete_MouseDown();
    void vbExit_MouseDown();
    void vbSearch_MouseDown();
    void vbPrint_MouseDown();
    void LedgerGrid1_Click();
    void tv_NodeCheck(QTreeWidgetItem* Node);
    void dcmbObject_Click(int Index, int Area);
    void dcmbObject_Change(int Index);
    void txtObject_Change();
    void txtObject_KeyPress(int Index, int& KeyAscii);

    std::unique_ptr<core::BasicFunctions> objFunctions;
    bool mirroring_ = false;
};

}  // namespace staff
