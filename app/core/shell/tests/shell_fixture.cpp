#include "shell_fixture.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "classlib/library.h"
#include "core/mod_db.h"
#include "core/shell/frm_login.h"
#include "core/shell/login_password.h"
#include "core/shell/menu_tree.h"
#include "core/shell/register_windows.h"
#include "core/shell/session.h"
#include "core/shell/startup.h"
#include "forms/form_registry.h"

namespace shell::test {
namespace {

QHash<QString, int>& showings() {
    static QHash<QString, int> counts;
    return counts;
}

}  // namespace

ShellFixture::ShellFixture() {
    kestrova::DllRegisterServer();
    modDB::DataSource = database.path();
    modDB::OpenConnection();
    registerWindows();
    setProgramEnd([this] { ++programEnds; });
    // The Password column takes the hash, while a test types the plain text. Both values go into
    // one arg call, so a "%2" inside the hash would not be replaced in its turn.
    run(QStringLiteral("insert into tblStaff (Staff_Id, Title, First_Name, Last_Name, User_Name, "
                       "Password, Priviledges) values ('Tavrin/1/01/26', 'Ms', 'Ann', 'Lee', "
                       "'ann', '%1', '%2')")
            .arg(HashPassword(QStringLiteral("Pw-1")), kAnnPrivileges));
}

ShellFixture::~ShellFixture() {
    forms::Forms::unloadAll();
    // Deferred deletions wait for an event loop; sent here, they are done before the connection
    // closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modDB::CloseConnection();
    // The handler set by the constructor captures this fixture, so it must not outlive it.
    setProgramEnd({});
    session() = {};
    mainMenu() = MenuTree::standard();
    showings().clear();
}

void ShellFixture::run(const QString& sql) {
    modDB::RecordsetPtr rs;
    ASSERT_TRUE(modDB::OpenRecordset(sql, rs)) << sql.toStdString();
    modDB::CloseRecordset(rs);
}

QString ShellFixture::storedPassword(const QString& userName) {
    modDB::RecordsetPtr rs;
    modDB::OpenRecordset(
        QStringLiteral("select Password from tblStaff where User_Name='%1'").arg(userName), rs);
    QString stored = rs->Fields()[0].Value().toString();
    modDB::CloseRecordset(rs);
    return stored;
}

void ShellFixture::logIn(const QString& userName, const QString& password) {
    auto* login = static_cast<frmLogin*>(forms::Forms::get(QStringLiteral("frmLogin")));
    ASSERT_NE(login, nullptr);
    login->Show();
    login->txtLogin->setText(userName);
    login->txtPassword->setText(password);
    testsupport::mouseClick(login->vbLogin, {10, 10});
}

StandInWindow::StandInWindow(const QString& name, bool closeWhenShown)
    : Form(name), closeWhenShown_(closeWhenShown) {
    setClientSize(3000, 2000);
}

int StandInWindow::shownCount(const QString& name) {
    return showings().value(name);
}

void StandInWindow::registerAs(const QString& name, bool closeWhenShown) {
    forms::registerForm(name,
                        [name, closeWhenShown] { return new StandInWindow(name, closeWhenShown); });
}

void StandInWindow::Form_Activate() {
    ++showings()[Name()];
    // The zero timer lets the activation finish before the window unloads.
    if (closeWhenShown_) QTimer::singleShot(0, this, [this] { Unload(); });
}

}  // namespace shell::test
