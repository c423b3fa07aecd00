/*
 * Builds the staff window and prepares its records for core::BasicFunctions, which carries out the
 * entry, saving and deletion. Pick lists, the typed password pair and the privilege tree all end
 * up in the txtObject boxes. Button captions serve as state: "Save", "Update" and "Cancel" mark a
 * step under way, so handlers read them before an engine call, and some again after it. Account
 * rights are judged on the stored row, through callbacks that run inside the engine's writes.
 */
#include "staff/frm_staff.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <map>

#include "activex/extender.h"
#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/button_enums.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/data/view_fillers.h"
#include "core/lookup/lookup.h"
#include "core/records/alert_picture.h"
#include "core/records/chosen_row.h"
#include "core/shell/login_password.h"
#include "core/shell/menu_tree.h"
#include "core/shell/privileges.h"
#include "core/shell/session.h"
#include "core/sql_text.h"
#include "forms/combo_box.h"
#include "forms/data_combo.h"
#include "forms/frame.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "reports/show_report.h"
#include "runtime/unhandled_error.h"
#include "search/search_engine.h"
#include "search/search_handover.h"
#include "staff/account_rights.h"
#include "staff/privilege_tree.h"

namespace staff {
namespace {

const QString kTable = QStringLiteral("tblstaff");
const QString kKeyField = QStringLiteral("Staff_Id");
const QString kQuery = QStringLiteral("qryStaff");
// Indexes into the txtObject control array. The label, the alert picture and any pick list of a
// field carry the same index, so one number finds them all.
constexpr int kPassword = 9, kPrivileges = 10, kUserName = 8, kStaffId = 11, kTitle = 12;
constexpr int kSex = 2, kDepartment = 3, kMobile = 5;
// Filled by the window only: from the pick lists, the password's hash, the privilege tree and
// the generated key.
constexpr int kFilledBoxes[] = {kSex, kDepartment, kTitle, kPassword, kPrivileges, kStaffId};
constexpr uint32_t kWindowBack = 0xFDE6E3;
constexpr double kRow = 470;  // from one box's top to the next
constexpr double kBoxHeight = 345;
constexpr double kLineHeight = 240;  // each further line of a multi-line box
constexpr double kBoxWidth = 3100;
constexpr double kLabelWidth = 1740;
constexpr double kBoxLeft = 120 + kLabelWidth + 60;
constexpr double kPhotoWidth = 1500;
constexpr double kPhotoHeight = 945;  // the placeholder's own proportions
constexpr double kLinkWidth = 540;
// 1920 + 3100 + 480 + 1500 + 240 = 7240: the boxes with their labels, a gap that also holds the
// alert pictures, the photograph and the right margin.
constexpr double kPageWidth = kBoxLeft + kBoxWidth + 480 + kPhotoWidth + 240;

// Runs the handler on the press of the mouse button instead of on Click, ignoring the event's
// arguments. The connection ends when the context object is destroyed, so a handler may capture
// that object.
void onPress(buttons::StyledButton* button, QObject* context, std::function<void()> handler) {
    QObject::connect(
        button, &buttons::StyledButton::MouseDown, context,
        [handler = std::move(handler)](int16_t&, int16_t&, float&, float&) { handler(); });
}

}  // namespace

frmStaff::frmStaff() : Form(QStringLiteral("frmStaff")) {
    setClientSize(13200, 8400);
    setBackColor(kWindowBack);
    auto* heading = add<ax::Label>(QStringLiteral("lblDesc"), {120, 120, 5000, 420});
    heading->setCaption(QStringLiteral("Staff"));
    heading->setBackStyle(0);
    heading->Font()->setSize(16);
    heading->Font()->setBold(true);

    const QString tabCaptions[] = {QStringLiteral("General"), QStringLiteral("System Access")};
    for (int i = 0; i < 2; ++i) {
        vbTab[i] = add<buttons::StyledButton>(QStringLiteral("vbTab"),
                                              {120 + 1700.0 * i, 600, 1640, 400}, i);
        vbTab[i]->setMode(buttons::sb_OptionButton);
        vbTab[i]->setCaption(tabCaptions[i]);
        connect(vbTab[i], &buttons::StyledButton::Click, this, [this, i] { vbTab_Click(i); });
    }
    // Both frames take the same rectangle; vbTab_Click shows a page by raising its frame over the
    // other.
    const QRectF page{120, 1040, kPageWidth, 6240};
    auto* general = add<forms::Frame>(QStringLiteral("framTabArea"), page, 0);
    auto* system = add<forms::Frame>(QStringLiteral("framTabArea"), page, 1);
    buildGeneralPage(general);
    buildSystemPage(system);

    // page.right() is 120 + 7240 = 7360, so the grid runs from 7480 over a width of 5600 to 13080,
    // which leaves a margin of 120 in the window's 13200.
    LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"),
                                        {page.right() + 120, 600, 12960 - page.right(), 6680});
    core::FollowChosenRow(this, LedgerGrid1, [this] { LedgerGrid1_Click(); });
    buildButtons();
    Xp = add<buttons::XP_ProgressBar>(QStringLiteral("Xp"), {120, 8040, 12960, 225});
}

// Adds the label, the box and the hidden alert picture of one field, all under the field's index.
// The page only decides where they lie: box() finds a box by name and index, whichever frame holds
// it, so an index must be used once across both pages.
void frmStaff::addField(forms::Frame* page, int index, const QString& caption, const QString& tag,
                        double top, double height) {
    auto* label =
        add<ax::Label>(page, QStringLiteral("lblObject"), {120, top + 30, kLabelWidth, 285}, index);
    label->setCaption(caption);
    label->setBackStyle(0);
    auto* text = add<ax::TextBox>(page, QStringLiteral("txtObject"),
                                  {kBoxLeft, top, kBoxWidth, height}, index);
    ax::Extender(text).setTag(tag);
    // A change in any box runs the mirroring, so loading a record into the boxes also brings the
    // lists that lie over them up to date.
    connect(text, &ax::TextBox::Change, this, &frmStaff::txtObject_Change);
    connect(text, &ax::TextBox::GotFocus, this,
            [this, index] { modFunctioins::HighlightTextBox(this, index, index); });
    connect(text, &ax::TextBox::LostFocus, this,
            [this, index] { modFunctioins::UnhighlightTextBox(this, index, index); });
    connect(text, &ax::TextBox::KeyPress, this,
            [this, index](int& KeyAscii) { txtObject_KeyPress(index, KeyAscii); });
    auto* alert = add<ax::Image>(page, QStringLiteral("imgAlert"),
                                 {kBoxLeft + kBoxWidth + 80, top + 50, 240, 240}, index);
    alert->setStretch(true);
    alert->setPicture(modFunctioins::AlertPicture());
    alert->setVisible(false);
}

void frmStaff::buildGeneralPage(forms::Frame* page) {
    struct Field {
        int index;
        const char* caption;
        const char* tag;
        int maxLength;
        int lines;  // more than one: a multi-line box
    };
    // Rows appear in the order listed here, not by index: the title has index 12 but stands first.
    const Field fields[] = {
        {12, "Title", "Required", 50, 1},
        {0, "First Name", "Required", 50, 1},
        {1, "Last Name", "Required", 50, 1},
        {2, "Sex", "Required", 6, 1},
        {3, "Department", "Required", 50, 1},
        {4, "Address", "", 100, 2},
        {5, "Mobile Phone", "", 20, 1},
        {6, "EMail", "", 100, 1},
        {7, "Notes", "", 0, 3},
        {11, "Staff_Id", "", 50, 1},
    };
    double top = 240;
    std::map<int, double> tops;
    for (const Field& f : fields) {
        // Notes, with 3 lines, is 345 + 2 * 240 = 825 high. The next top lies 125 below the box's
        // end, the same gap that single-line rows have.
        const double height = kBoxHeight + (f.lines - 1) * kLineHeight;
        addField(page, f.index, QLatin1String(f.caption), QLatin1String(f.tag), top, height);
        box(f.index)->setMultiLine(f.lines > 1);
        box(f.index)->setMaxLength(f.maxLength);
        // The tops are kept so that the lists can be laid exactly over their boxes afterwards.
        tops[f.index] = top;
        top += height + kRow - kBoxHeight;
    }
    // The sex choices and the two pick lists lie over the boxes they fill.
    cmbSex = add<forms::ComboBox>(page, QStringLiteral("cmbObject"),
                                  {kBoxLeft, tops[kSex], kBoxWidth, kBoxHeight}, kSex);
    cmbSex->AddItem(QStringLiteral("Male"));
    cmbSex->AddItem(QStringLiteral("Female"));
    cmbSex->setText(QStringLiteral("Select"));
    cmbSex->lineEdit()->setReadOnly(true);  // "Male" or "Female" only
    connect(cmbSex, &forms::ComboBox::Click, this, [this] { box(kSex)->setText(cmbSex->Text()); });
    // The title list is only 3100 - 540 - 60 = 2500 wide, which leaves room on its row for the
    // "***" button.
    for (const int index : {kDepartment, kTitle}) {
        auto* list = add<forms::DataCombo>(
            page, QStringLiteral("dcmbObject"),
            {kBoxLeft, tops[index], index == kTitle ? kBoxWidth - kLinkWidth - 60 : kBoxWidth,
             kBoxHeight},
            index);
        connect(list, &forms::DataCombo::Click, this,
                [this, index](int Area) { dcmbObject_Click(index, Area); });
        connect(list, &forms::DataCombo::Change, this, [this, index] { dcmbObject_Change(index); });
        // A value can only be picked from the list: nothing typed or pasted.
        list->lineEdit()->setReadOnly(true);
    }
    vbLink = add<buttons::StyledButton>(
        page, QStringLiteral("vbLink"),
        {kBoxLeft + kBoxWidth - kLinkWidth, tops[kTitle], kLinkWidth, kBoxHeight}, kTitle);
    vbLink->setCaption(QStringLiteral("***"));
    // Tab walks the page from top to bottom and left to right, through the lists that fill the
    // title, the sex and the department instead of the boxes under them.
    QWidget* const order[] = {pickList(kTitle),
                              vbLink,
                              box(0)->editWidget(),
                              box(1)->editWidget(),
                              cmbSex,
                              pickList(kDepartment),
                              box(4)->editWidget(),
                              box(5)->editWidget(),
                              box(6)->editWidget(),
                              box(7)->editWidget()};
    // Each call places one widget right after another, so the pairs must be linked from first to
    // last.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    onPress(vbLink, this, [this] {
        modFunctioins::ShowQuickEdit(this, QStringLiteral("select Title from tblTitle"),
                                     pickList(kTitle), 400, 150);
    });

    // The photograph beside the boxes; a press on it offers upload and clear.
    imgObject = add<ax::Image>(page, QStringLiteral("imgObject"),
                               {kBoxLeft + kBoxWidth + 480, 240, kPhotoWidth, kPhotoHeight});
    imgObject->setStretch(true);
    imgObject->setKeepProportions(true);
    modFunctioins::ClearPicture(imgObject);
    mnuImage = new QMenu(this);
    mnuImage->setObjectName(QStringLiteral("mnuImage"));
    connect(mnuImage->addAction(QStringLiteral("UpLoad Image")), &QAction::triggered, this,
            rt::handlerForQt([this] { modFunctioins::UploadPicture(imgObject, 50); }));
    connect(mnuImage->addAction(QStringLiteral("Clear Image")), &QAction::triggered, this,
            rt::handlerForQt([this] { modFunctioins::ClearPicture(imgObject); }));
    // The menu opens at the mouse pointer's place on the screen; the coordinates of the event are
    // not used.
    connect(imgObject, &ax::Image::MouseDown, this,
            [this](int, int, float, float) { mnuImage->popup(QCursor::pos()); });
}

// The rows from the top are the user name, the stored hash, the two boxes for typing a password,
// and the privileges. The typed pair lives in a control array of its own, txtObjectx, apart from
// the record's boxes: what is typed there reaches the record only as a hash in box kPassword.
void frmStaff::buildSystemPage(forms::Frame* page) {
    addField(page, kUserName, QStringLiteral("User Name"), QStringLiteral("Required"), 240);
    box(kUserName)->setMaxLength(50);
    addField(page, kPassword, QStringLiteral("Password"), QStringLiteral("Required"), 240 + kRow);
    // The stored hash is what an offline guesser needs: shown masked, never as text.
    box(kPassword)->setPasswordChar(QStringLiteral("*"));
    const QString typed[] = {QStringLiteral("Enter Password"), QStringLiteral("Confirm Password")};
    for (int i = 0; i < 2; ++i) {
        const double top = 240 + (2 + i) * kRow;
        auto* label = add<ax::Label>(page, QStringLiteral("lblObjectx"),
                                     {120, top + 30, kLabelWidth, 285}, i);
        label->setCaption(typed[i]);
        label->setBackStyle(0);
        auto* text = add<ax::TextBox>(page, QStringLiteral("txtObjectx"),
                                      {kBoxLeft, top, kBoxWidth, kBoxHeight}, i);
        text->setPasswordChar(QStringLiteral("*"));
        if (i == 0) ax::Extender(text).setTag(QStringLiteral("Required"));
    }
    // 5760 - 1880 = 3880. From its top at 2120 the area ends at 6000, which leaves 240 below it in
    // the frame of 6240.
    const double treeHeight = 5760 - 4 * kRow;
    addField(page, kPrivileges, QStringLiteral("Priviledges"), QStringLiteral("Required"),
             240 + 4 * kRow, treeHeight);
    box(kPrivileges)->setMultiLine(true);
    box(kPrivileges)->setScrollBars(ax::vbVertical);
    // The tree covers the same place as the privileges box. Which of the two is seen depends on
    // the last raise, by showPrivilegesText or showPrivilegeTree.
    tv = add<forms::TreeView>(page, QStringLiteral("tv"),
                              {kBoxLeft, 240 + 4 * kRow, kBoxWidth, treeHeight});
    // Each privilege reads whole: the tree's column is as wide as its entries and the tree
    // scrolls sideways when they are wider than the tree.
    tv->header()->setStretchLastSection(false);
    tv->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(tv, &forms::TreeView::NodeCheck, this, &frmStaff::tv_NodeCheck);
    vbCheck = add<buttons::StyledButton>(page, QStringLiteral("vbCheck"),
                                         {120, 240 + 6 * kRow, 1440, 400});
    vbCheck->setCaption(QStringLiteral("Check All"));
    vbUnCheck = add<buttons::StyledButton>(page, QStringLiteral("vbUnCheck"),
                                           {120, 240 + 7 * kRow, 1440, 400});
    vbUnCheck->setCaption(QStringLiteral("Un Check All"));
    connect(vbCheck, &buttons::StyledButton::Click, this, [this] { SetAllNodes(*tv, true); });
    connect(vbUnCheck, &buttons::StyledButton::Click, this, [this] { SetAllNodes(*tv, false); });
}

void frmStaff::buildButtons() {
    // Each entry refers to the window's own pointer member, so assigning b.button in the loop
    // fills vbNew, vbEdit and the others.
    struct ButtonSpec {
        buttons::StyledButton*& button;
        const char* name;
        void (frmStaff::*handler)();
    } specs[] = {
        {vbNew, "New", &frmStaff::vbNew_MouseDown},
        {vbEdit, "Edit", &frmStaff::vbEdit_MouseDown},
        {vbDelete, "Delete", &frmStaff::vbDelete_MouseDown},
        {vbSearch, "Search", &frmStaff::vbSearch_MouseDown},
        {vbPrint, "Print", &frmStaff::vbPrint_MouseDown},
        {vbExit, "Exit", &frmStaff::vbExit_MouseDown},
    };
    double left = 120;
    for (const ButtonSpec& b : specs) {
        const QString caption = QLatin1String(b.name);
        b.button =
            add<buttons::StyledButton>(QStringLiteral("vb") + caption, {left, 7440, 1760, 420});
        b.button->setCaption(caption);
        // Copied out of the table, which is gone when this method returns, while the connected
        // lambda lives on.
        const auto handler = b.handler;
        onPress(b.button, this, [this, handler] { (this->*handler)(); });
        left += 1880;
    }
}

ax::TextBox* frmStaff::box(int index) const {
    return control<ax::TextBox>(QStringLiteral("txtObject"), index);
}

ax::TextBox* frmStaff::passwordBox(int index) const {
    return control<ax::TextBox>(QStringLiteral("txtObjectx"), index);
}

forms::DataCombo* frmStaff::pickList(int index) const {
    return control<forms::DataCombo>(QStringLiteral("dcmbObject"), index);
}

void frmStaff::Form_Load() {
    setCaption(QStringLiteral("Staff"));
    objFunctions = std::make_unique<core::BasicFunctions>();
    // Judged inside each save's group of writes, on the rows as they stand then.
    objFunctions->setWriteRefusal([this] { return accountWriteRefusal(); });
    objFunctions->Init(this);
    // After the engine's styling, which unlocks every box.
    for (const int index : kFilledBoxes) {
        box(index)->setLocked(true);
        // Neither Tab nor a click gives it the keys.
        for (QWidget* w = box(index); w; w = w->focusProxy())
            w->setFocusPolicy(Qt::NoFocus);
    }
    // The filter follows the query name directly, so a filter that is set must bring its own
    // leading space. It applies to this first filling only: it is cleared below, and refreshList
    // reads the whole query.
    QString sql = QStringLiteral("select * from ") + kQuery + strFilter;
    modDB::PopulateView(this, sql, LedgerGrid1);
    // The tree is built from the main menu, so the privileges it offers are menu entries.
    BuildPrivilegeTree(*tv, shell::mainMenu());
    strFilter.clear();
    ResetStaffTabs();
    showPrivilegeTree();
}

void frmStaff::vbTab_Click(int Index) {
    control<forms::Frame>(QStringLiteral("framTabArea"), Index)->raise();
    modFunctioins::HideLookupForms();
}

core::RecordControls frmStaff::recordControls() const {
    return core::registerControls(*this);
}

void frmStaff::showBox(int index) {
    const int page = (index <= 7 || index == 12) ? 0 : 1;
    vbTab[page]->setValue(true);
    vbTab_Click(page);
}

void frmStaff::ResetStaffTabs() {
    vbTab[0]->setValue(true);
    vbTab_Click(0);
    // Both typed boxes are emptied with every reset, so that a password typed for one record
    // cannot be hashed into the next one saved.
    passwordBox(0)->setText({});
    passwordBox(1)->setText({});
}

void frmStaff::showPrivilegesText() {
    box(kPrivileges)->raise();
}

void frmStaff::showPrivilegeTree() {
    tv->raise();
}

// Replaces the whole text by what is ticked, which suits a new record. An update goes through
// PrepareStaffEdit, which also passes the stored text.
void frmStaff::CollectPrivileges() {
    box(kPrivileges)->setText(staff::CollectPrivileges(*tv));
}

// Looks at the box, not at the stored row, and ignores case and surrounding spaces: " Root "
// counts as root.
bool frmStaff::isRoot() const {
    return box(kUserName)->Text().trimmed().toLower() == QLatin1String("root");
}

// Returns a finished SQL literal, quotes included, ready to be joined into a condition.
QString frmStaff::selectedKey() const {
    return core::SqlQuote(LedgerGrid1->Text().trimmed());
}

void frmStaff::refreshList() {
    QString sql = QStringLiteral("select * from ") + kQuery;
    modDB::PopulateView(this, sql, LedgerGrid1);
}

// Prepares a new record ahead of NewButton. True stops vbNew_MouseDown, and only a user name
// already taken gives it. With an empty password, an empty name or a pair that differs the answer
// is false and the engine is still called, so false does not mean that the entry is complete.
bool frmStaff::ValidateStaff() {
    // The caption "New" means that this press only begins an entry: the tabs, typed passwords and
    // ticks of earlier work are cleared, and there is nothing to check yet.
    if (vbNew->Caption() == QLatin1String("New")) {
        ResetStaffTabs();
        SetAllNodes(*tv, false);
        showPrivilegeTree();
        return false;
    }
    const QString password = passwordBox(0)->Text();
    if (password.trimmed().isEmpty()) return false;
    const bool confirmed = password == passwordBox(1)->Text();
    const auto showSystemPage = [this] {
        vbTab[1]->setValue(true);
        vbTab_Click(1);
    };
    if (!confirmed) showSystemPage();
    const QString userName = box(kUserName)->Text().trimmed();
    if (userName.isEmpty()) return false;
    modDB::RecordsetPtr rs;
    modDB::OpenRecordset(QStringLiteral("select user_name from tblstaff where user_name=") +
                             core::SqlQuote(userName),
                         rs);
    // The tests run from left to right, so EOF_ is asked only of a recordset that exists and is
    // open.
    const bool taken = rs && rs->State() == ado::adStateOpen && !rs->EOF_();
    modDB::CloseRecordset(rs);
    if (taken) {
        forms::MsgBox(QStringLiteral("The User Name you entered has already been taken!\r\n"
                                     "Please enter a diffrent user name."),
                      forms::vbInformation);
        modFunctioins::SetAlert(this, kUserName, QStringLiteral("User Name Already Taken!"));
        return true;
    }
    if (!confirmed) {
        showSystemPage();
        forms::MsgBox(
            QStringLiteral("The password entered is not identical!\r\nPlease confirm password."),
            forms::vbExclamation);
    } else {
        // Reached only when both typed texts are equal, so the hash always belongs to a confirmed
        // password.
        box(kPassword)->setText(shell::HashPassword(password));
    }
    // Runs for a differing pair too, so the privileges text follows the tree whichever way the
    // password check went.
    CollectPrivileges();
    return false;
}

// Reads the account by its key afresh on each call. The result is empty when no row has the key,
// which callers must tell apart from an account with empty fields. The values are copied into the
// Account before the recordset closes.
std::optional<Account> frmStaff::storedAccount(const QString& key) const {
    modDB::RecordsetPtr rs;
    modDB::OpenRecordset(
        QStringLiteral("select User_Name, Password, Priviledges from tblstaff where Staff_Id=") +
            core::SqlQuote(key.trimmed()),
        rs);
    std::optional<Account> account;
    if (rs && rs->State() == ado::adStateOpen && !rs->EOF_()) {
        const auto text = [&rs](const char* field) {
            return rs->Fields()[QLatin1String(field)].Value().toString();
        };
        account = Account{text("User_Name"), text("Password"), text("Priviledges")};
    }
    modDB::CloseRecordset(rs);
    return account;
}

Editor frmStaff::currentEditor() const {
    Editor editor{shell::session().CurrentUserName, {}};
    // Root needs no privileges text: both refusal functions settle root's case by name, before
    // they look at what the editor holds.
    if (shell::IsRootUser(editor.userName)) return editor;
    modDB::RecordsetPtr rs;
    // Read on every call, so privileges taken away since log-in no longer count. If no row is
    // found they stay empty.
    modDB::OpenRecordset(QStringLiteral("select Priviledges from tblstaff where User_Name=") +
                             core::SqlQuote(editor.userName),
                         rs);
    if (rs && rs->State() == ado::adStateOpen && !rs->EOF_())
        editor.privileges = rs->Fields()[QStringLiteral("Priviledges")].Value().toString();
    modDB::CloseRecordset(rs);
    return editor;
}

// Called back by the engine during a save. The caption "Save" on vbNew marks a new record, which
// is judged without a stored account; otherwise the row chosen in the list is compared with the
// boxes.
QString frmStaff::accountWriteRefusal() {
    const bool adding = vbNew->Caption() == QLatin1String("Save");
    const std::optional<Account> stored =
        adding ? std::nullopt : storedAccount(LedgerGrid1->Text());
    const Account wanted{box(kUserName)->Text(), box(kPassword)->Text(), box(kPrivileges)->Text()};
    const QString refusal = AccountWriteRefusal(currentEditor(), stored, wanted);
    // PrepareStaffEdit may already have put a new hash into the box or emptied it. After a refused
    // update the box gets the stored hash back, so the rejected password does not linger for the
    // next try. A new record has nothing to restore.
    if (!refusal.isEmpty() && stored) box(kPassword)->setText(stored->password);
    return refusal;
}

// Serves two presses: the first opens an empty record, the second saves it. ValidateStaff runs
// ahead of the engine because the hash and the privileges text must be in their boxes before the
// engine reads them.
void frmStaff::vbNew_MouseDown() {
    if (ValidateStaff()) return;
    int16_t first = 0, last = kTitle;
    bool saved = false, enteredNew = false;
    objFunctions->NewButton(
        this, first, last, kTable, kKeyField,
        QStringLiteral("select ") + kKeyField + QStringLiteral(" from ") + kTable, kStaffId,
        QStringLiteral("Tavrin/"), saved, false, {}, {}, LedgerGrid1, nullptr, false, {},
        QStringLiteral("select * from ") + kQuery, enteredNew);
    // The engine sets enteredNew when this press began an entry. Writing the default title into
    // the box also sets the title list, through txtObject_Change.
    if (enteredNew) box(kTitle)->setText(QStringLiteral("Mr"));
    // Read again after the call: "New" now means that no entry is open, so the typed passwords and
    // ticks go and the privileges text covers the tree.
    if (vbNew->Caption() == QLatin1String("New")) {
        ResetStaffTabs();
        SetAllNodes(*tv, false);
        showPrivilegesText();
    }
}

// Works in both directions, depending on the step. On "Edit" the loaded privileges text is turned
// into ticks; on "Update" the ticks are turned back into text, and a newly typed password into its
// hash.
void frmStaff::PrepareStaffEdit(const QString& storedPrivileges) {
    if (vbEdit->Caption() == QLatin1String("Edit")) {
        showPrivilegeTree();
        TickFromPrivileges(*tv, box(kPrivileges)->Text());
        return;
    }
    box(kPrivileges)->setText(staff::CollectPrivileges(*tv, storedPrivileges));
    const QString password = passwordBox(0)->Text();
    // Nothing typed means that the password stays: the box keeps the hash loaded with the record.
    if (password.trimmed().isEmpty()) return;
    if (password == passwordBox(1)->Text()) {
        box(kPassword)->setText(shell::HashPassword(password));
        return;
    }
    vbTab[1]->setValue(true);
    vbTab_Click(1);
    // The pair differs, so the box is emptied, and neither the old hash nor one of an unconfirmed
    // password goes on to the engine.
    box(kPassword)->setText({});
}

void frmStaff::vbEdit_MouseDown() {
    // This holds for every editor, root included, and at both steps, so a record whose user name
    // box reads "root" is neither opened for editing nor updated here.
    if (isRoot()) {
        forms::MsgBox(QStringLiteral("This user cannot be edited!"), forms::vbCritical);
        return;
    }
    if (vbEdit->Caption() == QLatin1String("Update")) {
        // The row as stored now, not as the boxes were filled: what the tree does not offer
        // is kept from it.
        const std::optional<Account> stored = storedAccount(LedgerGrid1->Text());
        // If the row has vanished meanwhile, only the ticked privileges are collected.
        PrepareStaffEdit(stored ? stored->privileges : QString());
    } else {
        PrepareStaffEdit({});
    }
    int16_t first = 0, last = kTitle;
    objFunctions->EditButton(this, first, last,
                             QStringLiteral("select * from ") + kTable + QStringLiteral(" where ") +
                                 kKeyField + QLatin1Char('=') + selectedKey(),
                             QStringLiteral("select * from ") + kQuery, {}, {}, LedgerGrid1,
                             nullptr, false, {});
    // The caption is back at "Edit" once the update is through. While it still reads "Update", the
    // ticks and typed passwords are left alone so that the user can go on.
    if (vbEdit->Caption() == QLatin1String("Edit")) {
        SetAllNodes(*tv, false);
        ResetStaffTabs();
        showPrivilegesText();
    }
}

// Without a stored row there is no account to protect, so nothing is refused.
QString frmStaff::deletionRefusal(const QString& key) const {
    const std::optional<Account> stored = storedAccount(key);
    return stored ? AccountDeletionRefusal(currentEditor(), *stored) : QString();
}

void frmStaff::vbDelete_MouseDown() {
    // Judged on the account as stored, whatever the boxes show: before the user is asked, and
    // again inside the deletion on the rows as they stand then.
    const QString key = LedgerGrid1->Text();
    if (const QString refusal = deletionRefusal(key); !refusal.isEmpty()) {
        forms::MsgBox(refusal, forms::vbCritical);
        return;
    }
    // The key is captured by value, so the question before the deletion and the check within it
    // concern the same account, even if the list's selection moves in between. The tabs are reset
    // only when the engine reports success.
    if (objFunctions->DeleteButton(this, {kTable, kKeyField, key},
                                   QStringLiteral("select * from ") + kQuery, LedgerGrid1, {},
                                   [this, key] { return deletionRefusal(key); }))
        ResetStaffTabs();
}

// While the caption reads "Cancel", the press gives up an entry, and its passwords and ticks are
// cleared first. The engine is called either way and gets to see the button's caption unchanged.
void frmStaff::vbExit_MouseDown() {
    if (vbExit->Caption() == QLatin1String("Cancel")) {
        ResetStaffTabs();
        SetAllNodes(*tv, false);
        showPrivilegesText();
    }
    objFunctions->ExitButton(this, 0, kTitle, nullptr, LedgerGrid1, {}, {}, false);
}

void frmStaff::vbSearch_MouseDown() {
    search::SearchButton(this, kQuery, LedgerGrid1);
}

void frmStaff::vbPrint_MouseDown() {
    reports::PrintRegister(this, QStringLiteral("rptStaff"), search::LastSearch(LedgerGrid1));
}

// The tree is ticked only when editing begins, so for a record merely looked at, its ticks would
// say nothing. The stored privileges are therefore shown as text.
void frmStaff::LedgerGrid1_Click() {
    modFunctioins::LoadSelectedRecord(this, kTable, kKeyField, QString(), LedgerGrid1);
    showPrivilegesText();
}

void frmStaff::tv_NodeCheck(QTreeWidgetItem* Node) {
    PropagateNodeCheck(*tv, Node);
}

void frmStaff::dcmbObject_Click(int Index, int Area) {
    // The list is read from the database each time its arrow is pressed, so titles and departments
    // added meanwhile appear. Clicks on other areas leave it as it is.
    if (Area != forms::dbcAreaButton) return;
    if (Index == kDepartment)
        modDB::BindDataCombo(pickList(Index), QStringLiteral("Department"),
                             QStringLiteral("select department || ' | ' || str(department_id) as "
                                            "department from tbldepartment"));
    else
        modDB::BindDataCombo(pickList(Index), QStringLiteral("Title"),
                             QStringLiteral("select * from tblTitle"));
}

// Carries a pick into the box beneath. A department row reads like "Finance | 3": the bar is found
// at 7, so the text from 10 on, "3", goes into the box. A text without a bar empties it.
void frmStaff::dcmbObject_Change(int Index) {
    if (mirroring_) return;
    mirroring_ = true;
    const QString text = pickList(Index)->Text();
    if (Index == kDepartment) {
        const qsizetype bar = text.indexOf(QLatin1String(" | "));
        box(kDepartment)->setText(bar >= 0 ? text.mid(bar + 3) : QString());
    } else {
        box(kTitle)->setText(text);
    }
    mirroring_ = false;
}

// Carries the boxes into the lists, the opposite way to dcmbObject_Change. The shared flag keeps
// one from setting off the other. Without it, a loaded department, which is only the part after
// the bar, would come back through dcmbObject_Change, be found without a bar and empty its own
// box.
void frmStaff::txtObject_Change() {
    if (mirroring_) return;
    mirroring_ = true;
    cmbSex->setText(box(kSex)->Text());
    pickList(kDepartment)->setText(box(kDepartment)->Text());
    pickList(kTitle)->setText(box(kTitle)->Text());
    mirroring_ = false;
}

void frmStaff::txtObject_KeyPress(int Index, int& KeyAscii) {
    // KeyAscii is passed on by reference, so NumericKeys can change the key before the box takes
    // it.
    if (Index == kMobile) modFunctioins::NumericKeys(KeyAscii);
}

}  // namespace staff
