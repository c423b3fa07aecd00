#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>

#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/mod_db.h"
#include "core/shell/login_password.h"
#include "core/shell/menu_tree.h"
#include "core/shell/privileges.h"
#include "core/shell/session.h"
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
        modDB::DataSource = database.path();
        modDB::OpenConnection();
        shell::session().CurrentUserName = QStringLiteral("root");
        shell::ApplyPrivileges(shell::mainMenu(), [](const QString&) { return false; });
        registerWindows();
        run("insert into tblDepartment (Department_Id, Department) values (1, 'Works')");
        window = static_cast<frmStaff*>(forms::Forms::get(QStringLiteral("frmStaff")));
        window->Show();
    }
    ~StaffWindow() override {
        forms::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modDB::CloseConnection();
        shell::session() = {};
        shell::mainMenu() = shell::MenuTree::standard();
    }

    void run(const QString& sql) {
        modDB::RecordsetPtr rs;
        ASSERT_TRUE(modDB::OpenRecordset(sql, rs)) << sql.toStdString();
        modDB::CloseRecordset(rs);
    }
    QVariant field(const QString& userName, const QString& name) {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(
            QStringLiteral("select * from tblStaff where User_Name='%1'").arg(userName), rs);
        const QVariant value = rs->EOF_() ? QVariant() : rs->Fields()[name].Value();
        modDB::CloseRecordset(rs);
        return value;
    }
    void press(buttons::StyledButton* button) {
        testsupport::mousePress(button, {10, 10});
        testsupport::mouseRelease(button, {10, 10});
    }
    // Ticks a node's check box with the pointer, the way the user does.
    void tickNode(const QString& key) {
        window->vbTab_Click(1);
        forms::TreeNode node = window->tv->Node(key);
        if (node->parent()) node->parent()->setExpanded(true);
        const QRect row = window->tv->visualItemRect(node);
        testsupport::mouseClick(window->tv->viewport(), {row.left() + 10, row.center().y()});
    }
    // Clicks the list row of the staff member, found with the grid's own hit test.
    void clickRow(const QString& staffId) {
        grid::LedgerGrid* grid = window->LedgerGrid1;
        int row = 0;
        while (row < grid->Rows() && grid->model().CellText(row, 0) != staffId)
            ++row;
        ASSERT_LT(row, grid->Rows()) << staffId.toStdString();
        for (int y = 0; y < grid->height(); ++y) {
            testsupport::mouseMove(grid, {40, y});
            if (grid->MouseRow() == row) return testsupport::mouseClick(grid, {40, y + 2});
        }
        ADD_FAILURE() << "row " << row << " is not shown";
    }
    // Starts a new record and fills every required box but the privileges.
    void startNewUser(const QString& userName, const QString& password, const QString& confirm) {
        press(window->vbNew);
        ASSERT_EQ(window->vbNew->Caption(), QLatin1String("Save"));
        const std::pair<int, const char*> values[] = {
            {0, "Jo"}, {1, "Bright"}, {2, "Female"}, {3, "1"}};
        for (const auto& [index, text] : values)
            window->box(index)->setText(QLatin1String(text));
        window->box(8)->setText(userName);
        window->passwordBox(0)->setText(password);
        window->passwordBox(1)->setText(confirm);
    }

    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
    frmStaff* window = nullptr;
};

TEST_F(StaffWindow, ANewUserIsSavedWithAHashedPasswordAndTheTickedPrivileges) {
    startNewUser(QStringLiteral("jo"), QStringLiteral("S3cret!"), QStringLiteral("S3cret!"));
    EXPECT_EQ(window->box(12)->Text(), QLatin1String("Mr"));  // preset for a new record
    tickNode(QStringLiteral("Staff"));
    window->grab().save(testsupport::outputPath(QStringLiteral("frmStaff.png")));
    press(window->vbNew);
    EXPECT_EQ(window->vbNew->Caption(), QLatin1String("New"));
    EXPECT_EQ(field("jo", "Priviledges").toString(), QLatin1String("Setup\r\nStaff\r\n"));
    EXPECT_EQ(shell::MatchPassword(field("jo", "Password").toString(), QStringLiteral("S3cret!")),
              shell::PasswordMatch::Hash);
    EXPECT_EQ(field("jo", "Title").toString(), QLatin1String("Mr"));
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
    const Case cases[] = {
        {"ROOT", "pw",
         "The User Name you entered has already been taken!\r\n"
         "Please enter a diffrent user name."},
        {"kim", "other", "The password entered is not identical!\r\nPlease confirm password."},
    };
    for (const Case& c : cases) {
        boxes.clear();
        startNewUser(QLatin1String(c.userName), QStringLiteral("pw"), QLatin1String(c.confirm));
        tickNode(QStringLiteral("About"));
        press(window->vbNew);
        ASSERT_FALSE(boxes.shown().empty()) << c.userName;
        EXPECT_EQ(boxes.shown()[0].prompt, QLatin1String(c.message));
        EXPECT_EQ(window->vbNew->Caption(), QLatin1String("Save")) << c.userName;
        EXPECT_FALSE(field(QLatin1String(c.userName), "Staff_Id").isValid() &&
                     QLatin1String(c.userName) != QLatin1String("ROOT"));
        press(window->vbExit);  // Cancel
        EXPECT_EQ(window->vbNew->Caption(), QLatin1String("New"));
    }
}

TEST_F(StaffWindow, RootCannotBeEditedOrDeletedInAnySpelling) {
    for (const char* name : {"root", " Root ", "ROOT"}) {
        window->box(8)->setText(QLatin1String(name));
        boxes.clear();
        press(window->vbEdit);
        press(window->vbDelete);
        ASSERT_EQ(boxes.shown().size(), 2u) << name;
        EXPECT_EQ(boxes.shown()[0].prompt, QLatin1String("This user cannot be edited!"));
        EXPECT_EQ(boxes.shown()[1].prompt, QLatin1String("This user cannot be deleted!"));
        EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical);
    }
    EXPECT_TRUE(field("root", "Staff_Id").isValid());
}

TEST_F(StaffWindow, EditingAUserKeepsThePrivilegesOutsideTheEditorsTree) {
    run(QStringLiteral("insert into tblStaff (Staff_Id, First_Name, Last_Name, Sex, Department, "
                       "User_Name, Password, Priviledges, Title) values ('Tavrin/7/01/26', 'Kim', "
                       "'Obi', 'Male', 1, 'kim', '%1', 'Setup\r\nStaff\r\nSMS\r\nSend "
                       "SMS\r\n', 'Mr')")
            .arg(shell::HashPassword(QStringLiteral("pw"))));
    // The editor's own menu offers Setup with Locations and Staff, nothing of SMS.
    forms::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::session().CurrentUserName = QStringLiteral("clerk");
    shell::session().CurrentPrivileges = QStringLiteral("Setup\r\nLocations\r\nStaff\r\n");
    shell::ApplyPrivileges(shell::mainMenu(), shell::IsDenied);
    window = static_cast<frmStaff*>(forms::Forms::get(QStringLiteral("frmStaff")));
    window->Show();

    clickRow(QStringLiteral("Tavrin/7/01/26"));
    press(window->vbEdit);
    ASSERT_EQ(window->vbEdit->Caption(), QLatin1String("Update"));
    tickNode(QStringLiteral("Locations"));
    tickNode(QStringLiteral("Staff"));  // cleared: the editor takes it away
    press(window->vbEdit);
    EXPECT_EQ(window->vbEdit->Caption(), QLatin1String("Edit"));
    EXPECT_EQ(field("kim", "Priviledges").toString(),
              QLatin1String("Setup\r\nLocations\r\nSMS\r\nSend SMS\r\n"));
    EXPECT_EQ(shell::MatchPassword(field("kim", "Password").toString(), QStringLiteral("pw")),
              shell::PasswordMatch::Hash);
}

}  // namespace
}  // namespace staff
