/*
 * Drives the staff window with pointer and keyboard events over a temporary database and compares
 * the boxes, the messages and the stored rows. The fixture opens the connection, the session and
 * the menu before the window, because the window takes its list and its privilege tree from them.
 * Tests that need another user or added rows unload the window and open it again. Message boxes
 * are recorded in a scripted list, which tests clear before the step they judge. The session, the
 * main menu and the connection are shared by the whole process, so the fixture resets them at the
 * end.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <set>

#include "activex/image.h"
#include "activex/text_box.h"
#include "ado/connection.h"
#include "ado/recordset.h"
#include "buttons/styled_button.h"
#include "core/mod_db.h"
#include "core/shell/login_password.h"
#include "core/shell/menu_tree.h"
#include "core/shell/privileges.h"
#include "core/shell/session.h"
#include "forms/combo_box.h"
#include "forms/data_combo.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "staff/frm_staff.h"
#include "staff/register_windows.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace staff {
namespace {

// The staff window as "root" opens it, over a database with one department.
class StaffWindow : public ::testing::Test {
  protected:
    StaffWindow() {
        // The data source has to be set before the connection is opened, and both before the
        // window loads.
        modDB::DataSource = database.path();
        modDB::OpenConnection();
        shell::session().CurrentUserName = QStringLiteral("root");
        // The predicate answers whether an entry is denied; false for all of them enables the
        // whole menu.
        shell::ApplyPrivileges(shell::mainMenu(), [](const QString&) { return false; });
        registerWindows();
        // Department 1 is the one that the new and the added staff members below refer to.
        run("insert into tblDepartment (Department_Id, Department) values (1, 'Works')");
        window = static_cast<frmStaff*>(forms::Forms::get(QStringLiteral("frmStaff")));
        window->Show();
    }
    ~StaffWindow() override {
        forms::Forms::unloadAll();
        // Delivers the pending deferred deletions while the connection is still open, so that
        // windows waiting for deletion do not outlive it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modDB::CloseConnection();
        // Without these two resets the next test in the process would start with this one's user
        // and enabled menu entries.
        shell::session() = {};
        shell::mainMenu() = shell::MenuTree::standard();
    }

    void run(const QString& sql) {
        modDB::RecordsetPtr rs;
        // A failed ASSERT leaves this helper only; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(modDB::OpenRecordset(sql, rs)) << sql.toStdString();
        modDB::CloseRecordset(rs);
    }
    // Gives an invalid QVariant when no row has that user name, so isValid() on a column that is
    // filled tells whether the user exists.
    QVariant field(const QString& userName, const QString& name) {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(
            QStringLiteral("select * from tblStaff where User_Name='%1'").arg(userName), rs);
        QVariant value = rs->EOF_() ? QVariant() : rs->Fields()[name].Value();
        modDB::CloseRecordset(rs);
        return value;
    }
    void press(buttons::StyledButton* button) {
        testsupport::mousePress(button, {10, 10});
        testsupport::mouseRelease(button, {10, 10});
    }
    // Opens the window again as that user, whose stored row holds these privileges.
    void openAs(const QString& userName, const QString& privileges) {
        // The key is fixed, so the editor can be found in the list as 'Tavrin/9/01/26', and a
        // second call replaces the row. The password 'x' is stored as it stands, since these tests
        // do not log in through it.
        run(QStringLiteral("insert or replace into tblStaff (Staff_Id, First_Name, Last_Name, Sex, "
                           "Department, User_Name, Password, Priviledges, Title) values ('Tavrin/"
                           "9/01/26', 'Ed', 'Itor', 'Male', 1, '%1', 'x', '%2', 'Mr')")
                .arg(userName, privileges));
        // The open window has to go first: Forms::get then gives a new one, whose tree and list
        // come from the menu and rows as they are now.
        forms::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell::session().CurrentUserName = userName;
        shell::session().CurrentPrivileges = privileges;
        // IsDenied judges by the session, so the user and his privileges are set above before the
        // menu is filtered.
        shell::ApplyPrivileges(shell::mainMenu(), shell::IsDenied);
        window = static_cast<frmStaff*>(forms::Forms::get(QStringLiteral("frmStaff")));
        window->Show();
    }
    void addUser(const QString& staffId, const QString& userName, const QString& privileges) {
        // Writes the row behind the window's back. A test that clicks the new row opens the window
        // again before that. The password is stored as the hash of "pw".
        run(QStringLiteral("insert into tblStaff (Staff_Id, First_Name, Last_Name, Sex, "
                           "Department, User_Name, Password, Priviledges, Title) values ('%1', "
                           "'Kim', 'Obi', 'Male', 1, '%2', '%3', '%4', 'Mr')")
                .arg(staffId, userName, shell::HashPassword(QStringLiteral("pw")), privileges));
    }
    // Ticks a node's check box with the pointer, the way the user does.
    void tickNode(const QString& key) {
        // The tree has to be in front, with the node's parent expanded: Qt gives an empty
        // rectangle for an item that is not shown, and the click would miss. A click toggles, so a
        // node that is already ticked is cleared.
        window->vbTab_Click(1);
        forms::TreeNode node = window->tv->Node(key);
        if (node->parent()) node->parent()->setExpanded(true);
        const QRect row = window->tv->visualItemRect(node);
        testsupport::mouseClick(window->tv->viewport(), {row.left() + 10, row.center().y()});
    }
    // Clicks the list row of the staff member, found with the grid's own hit test.
    void clickRow(const QString& staffId) {
        grid::LedgerGrid* grid = window->LedgerGrid1;
        // The key stands in column 0. If no row holds it, the loop ends with row equal to Rows()
        // and the assertion below fails.
        int row = 0;
        while (row < grid->Rows() && grid->model().CellText(row, 0) != staffId)
            ++row;
        ASSERT_LT(row, grid->Rows()) << staffId.toStdString();
        // Moves the pointer down one pixel at a time until the grid reports the wanted row. That
        // is the row's top edge, so the click goes two pixels lower, inside the row.
        for (int y = 0; y < grid->height(); ++y) {
            testsupport::mouseMove(grid, {40, y});
            if (grid->MouseRow() == row) return testsupport::mouseClick(grid, {40, y + 2});
        }
        ADD_FAILURE() << "row " << row << " is not shown";
    }
    // Starts a new record and fills every required box but the privileges.
    void startNewUser(const QString& userName, const QString& password, const QString& confirm) {
        // The button reads "Save" while a new record is under way; without that state the boxes
        // below would be filled for nothing.
        press(window->vbNew);
        ASSERT_EQ(window->vbNew->Caption(), QLatin1String("Save"));
        // Box numbers with their texts: first name, last name, sex and the id of the department
        // that the fixture inserted.
        const std::pair<int, const char*> values[] = {
            {0, "Jo"}, {1, "Bright"}, {2, "Female"}, {3, "1"}};
        for (const auto& [index, text] : values)
            window->box(index)->setText(QLatin1String(text));
        // Privileges are left to the caller, who ticks at least one node before a save that is
        // meant to get past the required fields.
        window->box(8)->setText(userName);
        window->passwordBox(0)->setText(password);
        window->passwordBox(1)->setText(confirm);
    }

    // Members are destroyed after the destructor's body, so the connection is closed before the
    // temporary database goes.
    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
    // Not owned: the form registry unloads the window, and the pointer has to be fetched again
    // after each unloadAll.
    frmStaff* window = nullptr;
};

// The same button starts the record and saves it, so the first press is in startNewUser and the
// second one here.
TEST_F(StaffWindow, ANewUserIsSavedWithAHashedPasswordAndTheTickedPrivileges) {
    startNewUser(QStringLiteral("jo"), QStringLiteral("S3cret!"), QStringLiteral("S3cret!"));
    EXPECT_EQ(window->box(12)->Text(), QLatin1String("Mr"));  // preset for a new record
    // One click stores two lines, because ticking Staff ticks its group Setup as well.
    tickNode(QStringLiteral("Staff"));
    window->grab().save(testsupport::outputPath(QStringLiteral("frmStaff.png")));
    press(window->vbNew);
    EXPECT_EQ(window->vbNew->Caption(), QLatin1String("New"));
    EXPECT_EQ(field("jo", "Priviledges").toString(), QLatin1String("Setup\r\nStaff\r\n"));
    // Hash as the result shows that the column holds a hash of the typed password and not the
    // password itself.
    EXPECT_EQ(shell::MatchPassword(field("jo", "Password").toString(), QStringLiteral("S3cret!")),
              shell::PasswordMatch::Hash);
    EXPECT_EQ(field("jo", "Title").toString(), QLatin1String("Mr"));
    // The key ends in a number, the month and the year: /1/01/26 for the first one given in
    // January 2026.
    EXPECT_EQ(field("jo", "Staff_Id").toString(),
              QStringLiteral("Tavrin/1") + QDate::currentDate().toString(QStringLiteral("/MM/yy")));
    EXPECT_TRUE(window->passwordBox(0)->Text().isEmpty());
    EXPECT_TRUE(window->passwordBox(1)->Text().isEmpty());
}

TEST_F(StaffWindow, ATakenUserNameOrAnUnconfirmedPasswordSavesNothing) {
    struct Case {
        const char* userName;
        const char* confirm;
        const char* message;
    };
    // "ROOT" is taken although the stored name is "root", so the uniqueness check ignores case.
    // "kim" is free and fails on the confirmation alone.
    const Case cases[] = {
        {"ROOT", "pw",
         "The User Name you entered has already been taken!\r\n"
         "Please enter a diffrent user name."},
        {"kim", "other", "The password entered is not identical!\r\nPlease confirm password."},
    };
    for (const Case& c : cases) {
        boxes.clear();
        startNewUser(QLatin1String(c.userName), QStringLiteral("pw"), QLatin1String(c.confirm));
        // Fills the required privileges, so that the expected message is the first one shown.
        tickNode(QStringLiteral("About"));
        press(window->vbNew);
        ASSERT_FALSE(boxes.shown().empty()) << c.userName;
        EXPECT_EQ(boxes.shown()[0].prompt, QLatin1String(c.message));
        EXPECT_EQ(window->vbNew->Caption(), QLatin1String("Save")) << c.userName;
        // Binds for "kim" alone: with "ROOT" the second half is false, whatever the query finds
        // for the user who is there already.
        EXPECT_FALSE(field(QLatin1String(c.userName), "Staff_Id").isValid() &&
                     QLatin1String(c.userName) != QLatin1String("ROOT"));
        // Gives up the record and brings the button back to "New", which startNewUser needs in the
        // next round.
        press(window->vbExit);  // Cancel
        EXPECT_EQ(window->vbNew->Caption(), QLatin1String("New"));
    }
}

TEST_F(StaffWindow, RootCannotBeEditedOrDeletedInAnySpelling) {
    clickRow(field("root", "Staff_Id").toString());  // Edit and Delete act on a chosen row
    // Other case and surrounding blanks do not get round the protection. The name is put into the
    // box by code over the chosen root row, and both buttons are refused on it.
    for (const char* name : {"root", " Root ", "ROOT"}) {
        window->box(8)->setText(QLatin1String(name));
        boxes.clear();
        press(window->vbEdit);
        press(window->vbDelete);
        // One message for each button, in the order pressed; a confirmation question before the
        // refusal would raise the count.
        ASSERT_EQ(boxes.shown().size(), 2u) << name;
        EXPECT_EQ(boxes.shown()[0].prompt, QLatin1String("This user cannot be edited!"));
        EXPECT_EQ(boxes.shown()[1].prompt, QLatin1String("This user cannot be deleted!"));
        EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical);
    }
    EXPECT_TRUE(field("root", "Staff_Id").isValid());
}

TEST_F(StaffWindow, EditingAUserKeepsThePrivilegesOutsideTheEditorsTree) {
    // A privilege of an earlier version that no menu item offers any more; the editor holds
    // it too. His menu offers Setup with Locations and Staff, nothing of SMS.
    addUser(QStringLiteral("Tavrin/7/01/26"), QStringLiteral("kim"),
            QStringLiteral("Setup\r\nStaff\r\nOld Ledger\r\n"));
    openAs(QStringLiteral("clerk"),
           QStringLiteral("Setup\r\nLocations\r\nStaff\r\nOld Ledger\r\n"));
    // Text put into the privileges box behind the tree is never merged.
    window->box(10)->setText(QStringLiteral("Administration\r\nSMS\r\n"));

    clickRow(QStringLiteral("Tavrin/7/01/26"));
    press(window->vbEdit);
    ASSERT_EQ(window->vbEdit->Caption(), QLatin1String("Update"));
    window->box(10)->setText(window->box(10)->Text() + QStringLiteral("Administration\r\n"));
    // The stored text has Staff ticked and Locations not, so the same click grants the one and
    // takes away the other. Setup stays because Locations still holds it. Tree nodes come first in
    // the saved text and "Old Ledger", which has no node, follows them.
    tickNode(QStringLiteral("Locations"));
    tickNode(QStringLiteral("Staff"));  // cleared: the editor takes it away
    press(window->vbEdit);
    EXPECT_EQ(window->vbEdit->Caption(), QLatin1String("Edit"));
    EXPECT_EQ(field("kim", "Priviledges").toString(),
              QLatin1String("Setup\r\nLocations\r\nOld Ledger\r\n"));
    // The password boxes were left alone, so the stored hash still matches "pw".
    EXPECT_EQ(shell::MatchPassword(field("kim", "Password").toString(), QStringLiteral("pw")),
              shell::PasswordMatch::Hash);
}

// Names and an address another program stored (an import) within the table's characters, in
// more UTF-16 units than that, show whole, and Edit then Update with nothing touched write the
// row back unchanged (but for the photograph, which every Update stores as shown).
TEST_F(StaffWindow, StoredNamesOfMoreUnitsThanCharactersAreKeptByAnUntouchedUpdate) {
    // One character in two UTF-16 units. The first name has 49 + 1 = 50 characters in 51 units,
    // the last name 45 + 5 = 50 in 55, and the address 99 + 1 = 100 in 101. A limit counted in
    // units would cut the end of each.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString first = QString(49, QLatin1Char('x')) + emoji;
    const QString last = QString(45, QLatin1Char('y')) + emoji.repeated(5);
    const QString address = QString(99, QLatin1Char('z')) + emoji;
    addUser(QStringLiteral("Tavrin/7/01/26"), QStringLiteral("kim"), QStringLiteral("Setup\r\n"));
    run(QStringLiteral("update tblStaff set First_Name='%1', Last_Name='%2', Address='%3' where "
                       "User_Name='kim'")
            .arg(first, last, address));
    // One text for the whole row but the photograph. hex() shows the exact bytes and turns NULL
    // into an empty text, so a null column does not make the joined result NULL. quote() also
    // keeps the type of the department visible: 1 differs from '1'.
    const QString row = QStringLiteral(
        "select hex(First_Name) || ',' || hex(Last_Name) || ',' || hex(Sex) || ',' || "
        "quote(Department) || ',' || hex(Address) || ',' || hex(Mobile_Phone) || ',' || "
        "hex(EMail) || ',' || hex(Notes) || ',' || hex(User_Name) || ',' || hex(Password) || ',' "
        "|| hex(Priviledges) || ',' || hex(Staff_Id) || ',' || hex(Title) from tblStaff where "
        "Staff_Id='Tavrin/7/01/26'");
    const auto read = [&] {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(row, rs);
        const QString values = rs->EOF_() ? QString() : rs->Fields().Item(0).Value().toString();
        modDB::CloseRecordset(rs);
        return values;
    };
    // Taken before the window opens again, so any change made by loading, choosing or updating
    // shows in the last comparison.
    const QString stored = read();
    forms::Forms::unloadAll();  // opened again, to list the row
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = static_cast<frmStaff*>(forms::Forms::get(QStringLiteral("frmStaff")));
    window->Show();
    clickRow(QStringLiteral("Tavrin/7/01/26"));
    EXPECT_EQ(window->box(0)->Text(), first);
    EXPECT_EQ(window->box(1)->Text(), last);
    EXPECT_EQ(window->box(4)->Text(), address);
    press(window->vbEdit);
    ASSERT_EQ(window->vbEdit->Caption(), QLatin1String("Update"));
    // The second press on the same button writes the row; the success message proves that a write
    // took place and was not skipped.
    press(window->vbEdit);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().prompt, QLatin1String("Database Was Successfully Updated!"));
    EXPECT_EQ(read(), stored) << "the row was changed";
}

// The boxes the window fills itself take no typing, no paste and no Tab: the sex, the
// department id, the password's hash, the privileges text and the key.
TEST_F(StaffWindow, BoxesTheWindowFillsAreNeitherTypedIntoNorReachedByTab) {
    clickRow(QStringLiteral("ROOTUSER"));
    // The key of the chosen row, compared again at the end to show that the abandoned new record
    // left it alone.
    const QString stored = window->box(11)->Text();
    press(window->vbNew);
    // Something for Ctrl+V to paste; with an empty clipboard the paste check would pass without
    // testing anything.
    QApplication::clipboard()->setText(QStringLiteral("999"));
    for (const int index : {2, 3, 9, 10, 11}) {
        ax::TextBox* box = window->box(index);
        // The hash and the privileges are on the second page. The page has to be in front before
        // its box can take the focus.
        window->vbTab_Click(index == 9 || index == 10 ? 1 : 0);
        const QString before = box->Text();
        box->SetFocus();
        // A letter and a digit, so a filter that stops just one kind of character would be
        // noticed.
        testsupport::typeText(box->editWidget(), QStringLiteral("Q9"));
        testsupport::keyClick(box->editWidget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->Text(), before) << index;
    }
    // Tab from every box of either page never lands in one of them.
    const std::set<QWidget*> filled = {window->box(2)->editWidget(), window->box(3)->editWidget(),
                                       window->box(9)->editWidget(), window->box(10)->editWidget(),
                                       window->box(11)->editWidget()};
    for (const int page : {0, 1}) {
        window->vbTab_Click(page);
        // Starts from a box that does accept the focus: the title on the first page, the user name
        // on the second.
        window->box(page == 0 ? 12 : 8)->SetFocus();
        // Forty steps bound the walk, and the focus is checked after each one, so a failure names
        // the step that reached a filled box.
        for (int step = 0; step < 40; ++step) {
            testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(filled.count(QApplication::focusWidget()), 0u)
                << "page " << page << " step " << step;
        }
    }
    // Tab from the last name reaches the sex list, which offers its two choices only.
    window->vbTab_Click(0);
    window->box(1)->SetFocus();
    testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus may rest on the list itself or on a widget inside it; either counts as reaching
    // the list.
    EXPECT_TRUE(window->cmbSex->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == window->cmbSex);
    const QString shown = window->cmbSex->Text();
    testsupport::typeText(QApplication::focusWidget(), QStringLiteral("Q"));
    EXPECT_EQ(window->cmbSex->Text(), shown);
    // The typed letter must not slip through the list into the box behind it.
    EXPECT_TRUE(window->box(2)->Text().isEmpty());
    press(window->vbExit);
    clickRow(QStringLiteral("ROOTUSER"));
    EXPECT_EQ(window->box(11)->Text(), stored);
}

TEST_F(StaffWindow, TheStoredPasswordHashIsShownMaskedOnly) {
    addUser(QStringLiteral("SITE/1"), QStringLiteral("kim"), QStringLiteral("File"));
    forms::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = static_cast<frmStaff*>(forms::Forms::get(QStringLiteral("frmStaff")));
    window->Show();
    clickRow(QStringLiteral("SITE/1"));
    window->vbTab_Click(1);
    const QString hash = field(QStringLiteral("kim"), QStringLiteral("Password")).toString();
    // The box does hold the hash, so the masking below is tested on a real value and not on an
    // empty box.
    ASSERT_EQ(window->box(9)->Text(), hash);
    const auto* edit = qobject_cast<QLineEdit*>(window->box(9)->editWidget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // The first eight characters are enough: a box that displays the hash unmasked would contain
    // them.
    EXPECT_FALSE(edit->displayText().contains(hash.left(8)));
}

// The rights are judged at the save against the rows as stored: the editor's privileges as
// they are now (here narrower than at his log-in, whose menu still offers SMS) and the account
// written over.
TEST_F(StaffWindow, AnAccountChangeBeyondTheEditorsRightsIsRefusedAndWritesNothing) {
    struct Case {
        const char* what;
        const char* staffId;   // the row edited; empty: a new account
        const char* password;  // typed
        const char* tick;      // a node ticked; empty: none
        const char* mobile;    // typed into the mobile phone box
        const char* refusal;   // start of the message; empty: written
    };
    // The editor's stored row holds Setup and Staff. The manager's phone may change because his
    // user name, password and privileges stay as they are, while his password may not, as he holds
    // Administration. Ticking SMS is refused both for an existing account and for a new one.
    const Case cases[] = {
        {"a fuller account's password", "Tavrin/2/01/26", "new", "", "", "You cannot change"},
        {"a fuller account's phone", "Tavrin/2/01/26", "", "", "0803", ""},
        {"an equal's password", "Tavrin/3/01/26", "new", "", "", ""},
        {"a privilege held at log-in only", "Tavrin/3/01/26", "", "SMS", "", "You cannot grant"},
        {"a new account with it", "", "new", "SMS", "", "You cannot grant"},
        {"the editor's own password", "Tavrin/9/01/26", "new", "", "", ""},
    };
    addUser(QStringLiteral("Tavrin/2/01/26"), QStringLiteral("manager"),
            QStringLiteral("Administration\r\nSetup\r\nStaff\r\n"));
    addUser(QStringLiteral("Tavrin/3/01/26"), QStringLiteral("kim"), QStringLiteral("Setup\r\n"));
    openAs(QStringLiteral("clerk"), QStringLiteral("Setup\r\nStaff\r\nSMS\r\n"));
    // Narrows the stored row after the window has opened. Session and tree still offer SMS, so a
    // check against either of them would let the grant through.
    run("update tblStaff set Priviledges='Setup\r\nStaff\r\n' where User_Name='clerk'");
    const QString all = QStringLiteral("select * from tblStaff order by Staff_Id");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        // Every column of every row as text, in key order, so a write to any account shows as a
        // difference.
        const auto rows = [&] {
            QStringList texts;
            modDB::RecordsetPtr rs;
            modDB::OpenRecordset(all, rs);
            for (; !rs->EOF_(); rs->MoveNext())
                for (int i = 0; i < rs->Fields().Count(); ++i)
                    texts << rs->Fields()[i].Value().toString();
            modDB::CloseRecordset(rs);
            return texts;
        };
        // Read afresh for each case, since the allowed cases before it have changed the table.
        const QStringList before = rows();
        const bool adding = *c.staffId == 0;
        buttons::StyledButton* save = adding ? window->vbNew : window->vbEdit;
        if (adding) {
            startNewUser(QStringLiteral("jo"), QLatin1String(c.password),
                         QLatin1String(c.password));
        } else {
            clickRow(QLatin1String(c.staffId));
            press(window->vbEdit);
            // An empty password with an empty confirmation asks for no change, which lets the
            // phone case pass for the fuller account.
            window->passwordBox(0)->setText(QLatin1String(c.password));
            window->passwordBox(1)->setText(QLatin1String(c.password));
            window->box(5)->setText(QLatin1String(c.mobile));
        }
        if (*c.tick)
            tickNode(QLatin1String(c.tick));
        else if (adding)
            tickNode(QStringLiteral("Staff"));
        press(save);
        if (*c.refusal == 0) {
            // The success message must be the only one, so a refusal followed by a write would
            // fail here.
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].prompt, QLatin1String("Database Was Successfully Updated!"));
            EXPECT_NE(rows(), before);
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.shown()[0].prompt.startsWith(QLatin1String(c.refusal)))
            << boxes.shown()[0].prompt.toStdString();
        EXPECT_EQ(boxes.shown()[0].style, forms::vbExclamation);
        EXPECT_EQ(rows(), before);
        // After a refusal the record stays open with its caption, so the user can correct it and
        // try again.
        EXPECT_EQ(save->Caption(), QLatin1String(adding ? "Save" : "Update"));
        // Leaves the record, so that the next case can choose a row or start a new one.
        press(window->vbExit);  // Cancel
    }
}

// Another program grants the account a privilege the editor lacks after Update was pressed,
// before the row is written: the rights are judged on the rows as they stand inside the
// write, so the grant is neither undone nor the password changed.
TEST_F(StaffWindow, AGrantMadeWhileTheUpdateRunsIsNotUndone) {
    addUser(QStringLiteral("Tavrin/3/01/26"), QStringLiteral("kim"), QStringLiteral("Setup\r\n"));
    openAs(QStringLiteral("clerk"), QStringLiteral("Setup\r\nStaff\r\n"));
    // Kept from before the update, to show at the end that the new password was not written.
    const QString password = field("kim", "Password").toString();
    clickRow(QStringLiteral("Tavrin/3/01/26"));
    press(window->vbEdit);
    window->passwordBox(0)->setText(QStringLiteral("new"));
    window->passwordBox(1)->setText(QStringLiteral("new"));
    const QString granted = QStringLiteral("Administration\r\nSetup\r\n");
    // Runs at the first moment the program lets other events run once Update was pressed.
    QTimer::singleShot(0, [&] {
        // A connection of its own, so the change arrives as one from another program would and not
        // through the window's connection.
        ado::Connection other;
        other.setConnectionString(database.connectionString());
        other.Open();
        ado::Recordset().Open(QStringLiteral("update tblStaff set Priviledges='%1' where "
                                             "User_Name='kim'")
                                  .arg(granted),
                              &other);
    });
    boxes.clear();
    press(window->vbEdit);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // Kim was an equal when Update was pressed. The message names Administration, which she got a
    // moment later, so the rights were judged on the row as it stood then.
    EXPECT_EQ(boxes.shown()[0].prompt,
              QStringLiteral("You cannot change the user name, password or privileges of a user "
                             "who holds privileges you do not hold:\r\nAdministration"));
    EXPECT_EQ(field("kim", "Priviledges").toString(), granted);
    EXPECT_EQ(field("kim", "Password").toString(), password);
    // The edit is still open; a completed update would have brought the caption back to "Edit".
    EXPECT_EQ(window->vbEdit->Caption(), QLatin1String("Update"));
}

// Opens a pick list with a press on its drop-down button, as the user does, and closes it.
QStringList dropDown(forms::DataCombo* list) {
    // Six pixels in from the right edge, half-way down, which lies on the drop-down button.
    const QPoint arrow{list->width() - 6, list->height() / 2};
    testsupport::mousePress(list, arrow);
    testsupport::mouseRelease(list, arrow);
    // Read while the list is open, because the test is about what dropping it down fills in.
    QStringList texts = list->listTexts();
    list->hidePopup();
    return texts;
}

TEST_F(StaffWindow, PickListsFillWhenDroppedDownAndRefuseTyping) {
    // Added after the window was loaded, so they can appear only if the list is read when it drops
    // down.
    run("insert into tblTitle (Title) values ('Dr')");
    run("insert into tblTitle (Title) values ('Mr')");
    press(window->vbNew);
    forms::DataCombo* departments = window->pickList(3);
    forms::DataCombo* titles = window->pickList(12);
    EXPECT_EQ(dropDown(departments), QStringList{QStringLiteral("Works |  1")});
    EXPECT_EQ(dropDown(titles), (QStringList{QStringLiteral("Dr"), QStringLiteral("Mr")}));

    // A pick fills the box behind the list: the department's id, the title itself.
    const QPoint arrow{departments->width() - 6, departments->height() / 2};
    testsupport::mousePress(departments, arrow);
    testsupport::mouseRelease(departments, arrow);
    QAbstractItemView* view = departments->view();
    // A real click on the first entry, so the window's own handler has to carry the choice into
    // the box.
    testsupport::mouseClick(view->viewport(),
                            view->visualRect(view->model()->index(0, 0)).center());
    EXPECT_EQ(departments->Text(), QStringLiteral("Works |  1"));
    // What follows "| " in "Works |  1" is a blank and the 1, and the box takes the blank along.
    EXPECT_EQ(window->box(3)->Text(), QStringLiteral(" 1"));
    titles->setFocus();
    // A choice made with the arrow key has to reach the box just as one made with the pointer
    // does.
    testsupport::keyClick(titles, Qt::Key_Down);
    EXPECT_EQ(window->box(12)->Text(), titles->Text());

    for (forms::DataCombo* list : {departments, titles}) {
        const QString before = list->Text();
        list->setFocus();  // keys go where the focus is, as the keyboard's do
        // Shaped like an entry with another id: if the list took it, the department box would no
        // longer hold " 1".
        testsupport::typeText(QApplication::focusWidget(), QStringLiteral("Works | 7x"));
        testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        EXPECT_EQ(list->Text(), before);
    }
    EXPECT_EQ(window->box(3)->Text(), QStringLiteral(" 1"));
}

TEST_F(StaffWindow, ThePhotographShowsWholeAndOffersItsMenu) {
    auto* page = window->control<QWidget>(QStringLiteral("framTabArea"), 0);
    // The image's rectangle in the coordinates of the page, so that contains() tells whether any
    // side is cut off.
    const QRect photo(window->imgObject->mapTo(page, QPoint(0, 0)), window->imgObject->size());
    EXPECT_TRUE(page->rect().contains(photo));
    EXPECT_GE(photo.height(), 60);
    // The placeholder as drawn in the window: its white head on the blue-grey ground.
    const QImage shown = window->grab().toImage();
    const QPoint origin = window->imgObject->mapTo(window, QPoint(0, 0));
    // The sample points are given on a grid of 100 by 63 and scaled to the size shown. With a
    // photograph 200 wide, sx is 2 and the point at 50 lies at pixel 100. (50, 20) falls on the
    // head and (4, 4) on the ground near the corner.
    const double sx = photo.width() / 100.0, sy = photo.height() / 63.0;
    EXPECT_EQ(shown.pixelColor(origin + QPoint(int(50 * sx), int(20 * sy))), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(origin + QPoint(int(4 * sx), int(4 * sy))),
              QColor(0xC8, 0xD2, 0xDC));

    testsupport::mousePress(window->imgObject, window->imgObject->rect().center());
    testsupport::mouseRelease(window->imgObject, window->imgObject->rect().center());
    // A press and release on the picture is enough to open the menu, with no record being edited.
    EXPECT_TRUE(window->mnuImage->isVisible());
    QStringList items;
    for (const QAction* action : window->mnuImage->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("UpLoad Image"), QStringLiteral("Clear Image")}));
    window->mnuImage->hide();
}

TEST_F(StaffWindow, AddressNotesAndPrivilegesTakeSeveralLines) {
    startNewUser(QStringLiteral("jo"), QStringLiteral("S3cret!"), QStringLiteral("S3cret!"));
    // Boxes 4 and 7 are the address and the notes, as the stored columns at the end confirm.
    for (int index : {4, 7}) {
        ax::TextBox* box = window->box(index);
        EXPECT_TRUE(box->MultiLine()) << index;
        box->SetFocus();
        testsupport::typeText(box->editWidget(), QStringLiteral("12 Marina Road"));
        // Return has to break the line inside the box. It reads back as CR LF, and the row must
        // store the same two characters.
        testsupport::keyClick(box->editWidget(), Qt::Key_Return);
        testsupport::typeText(box->editWidget(), QStringLiteral("Lagos"));
        EXPECT_EQ(box->Text(), QStringLiteral("12 Marina Road\r\nLagos")) << index;
    }
    // The cast succeeds only if the privileges box has a multi-line editor; a null result ends the
    // test before the pointer is used.
    auto* privileges = qobject_cast<QPlainTextEdit*>(window->box(10)->editWidget());
    ASSERT_NE(privileges, nullptr);
    EXPECT_EQ(privileges->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Fills the required privileges, without which the save below would not go through.
    tickNode(QStringLiteral("Staff"));
    press(window->vbNew);
    EXPECT_EQ(window->vbNew->Caption(), QLatin1String("New"));
    EXPECT_EQ(field("jo", "Address").toString(), QStringLiteral("12 Marina Road\r\nLagos"));
    EXPECT_EQ(field("jo", "Notes").toString(), QStringLiteral("12 Marina Road\r\nLagos"));
}

}  // namespace
}  // namespace staff
