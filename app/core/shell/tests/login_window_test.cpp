/*
 * Drives the log-in and splash windows through the fixture's database, recorded message boxes and
 * stepped clock. The log-in tests type a name and password, then look at which forms are loaded,
 * what the session holds and which boxes were shown. A successful log-in replaces frmLogin with
 * frmMain, while a refused one leaves frmLogin loaded and usable. Forms live in one registry, so a
 * test that logs in repeatedly unloads them between rounds.
 */
#include <QCoreApplication>
#include <QLineEdit>

#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "classlib/cipher/cipher_interface.h"
#include "core/mod_db.h"
#include "core/shell/blowfish_cipher.h"
#include "core/shell/frm_login.h"
#include "core/shell/frm_splash.h"
#include "core/shell/login_password.h"
#include "core/shell/session.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "shell_fixture.h"
#include "testsupport/output_dir.h"

namespace shell::test {
namespace {

const QString kRefused = QStringLiteral(
    "The user name or password may not be valid!\nPlease Verify! (Password Is Case Sensitive)");

using LoginWindow = ShellFixture;

TEST_F(LoginWindow, AcceptsTheNameInAnyCaseButOnlyTheExactPassword) {
    struct Case {
        const char* user;
        const char* password;
        bool accepted;
    };
    const Case cases[] = {
        {"ANN", "Pw-1", true},
        {"ann", "pw-1", false},
        {"ann", "Pw-1 ", false},
        {"nobody", "Pw-1", false},        // an unknown name gets the same answer
        {"x' or '1'='1", "Pw-1", false},  // typed text stays a value
        {"ann", "", false},
    };
    for (const Case& c : cases) {
        // Boxes add up over the cases, so the count of one below holds only after clearing.
        boxes.clear();
        logIn(QString::fromUtf8(c.user), QString::fromUtf8(c.password));
        forms::Form* main = forms::Forms::loaded(QStringLiteral("frmMain"));
        EXPECT_EQ(main != nullptr && main->isVisible(), c.accepted) << c.user << "/" << c.password;
        if (c.accepted) {
            EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmLogin")), nullptr);
            // The session keeps the name as typed: "ANN" stays "ANN" although the row's name is
            // "ann".
            EXPECT_EQ(session().CurrentUserName, QString::fromUtf8(c.user));
            EXPECT_EQ(session().CurrentPrivileges, kAnnPrivileges);
            EXPECT_TRUE(boxes.shown().empty());
            // Otherwise the next, refused case would still find this frmMain and count as
            // accepted.
            forms::Forms::unloadAll();
        } else {
            // An assertion that ends the test, because the next lines index the first box.
            ASSERT_EQ(boxes.shown().size(), 1u) << c.user;
            EXPECT_EQ(boxes.shown()[0].prompt, kRefused);
            EXPECT_EQ(boxes.shown()[0].style, forms::vbInformation);
            auto* login = static_cast<frmLogin*>(forms::Forms::loaded(QStringLiteral("frmLogin")));
            ASSERT_NE(login, nullptr);
            // The button must be usable again after a refusal, or the user could not retry.
            EXPECT_TRUE(login->vbLogin->isEnabled());
            EXPECT_TRUE(session().CurrentUserName.isEmpty());
        }
    }
}

TEST_F(LoginWindow, EnterInEitherBoxLogsInAtOnce) {
    for (const bool inPasswordBox : {false, true}) {
        auto* login = static_cast<frmLogin*>(forms::Forms::get(QStringLiteral("frmLogin")));
        login->Show();
        testsupport::typeText(login->txtLogin->editor(), QStringLiteral("ann"));
        testsupport::typeText(login->txtPassword->editor(), QStringLiteral("Pw-1"));
        EXPECT_EQ(login->txtPassword->editor()->echoMode(), QLineEdit::Password);
        // Both texts are already typed, so Return alone has to start the log-in, first from the
        // name box and then from the password box.
        testsupport::keyClick((inPasswordBox ? login->txtPassword : login->txtLogin)->editor(),
                              Qt::Key_Return);
        EXPECT_NE(forms::Forms::loaded(QStringLiteral("frmMain")), nullptr) << inPasswordBox;
        // Gives the second round a new log-in window with empty boxes.
        forms::Forms::unloadAll();
    }
}

TEST_F(LoginWindow, APasswordInTheOldCipherFormatWorksOnceAndIsThenKeptAsAHash) {
    QString typed = QStringLiteral("Old-Secret");
    QString key;
    // The stored text has to be made with the same key state that the log-in will use, not with
    // one left on the shared cipher.
    BlowfishCipher().setKey(QString());
    const QString legacy = BlowfishCipher().EncryptString(typed, key, false);
    // The row starts without a password; the cipher text follows through the recordset, so it
    // never becomes part of an SQL string.
    run(
        QStringLiteral("insert into tblStaff (Staff_Id, User_Name, Priviledges) values "
                       "('Tavrin/2/01/26', 'bob', 'Help')"));
    modDB::RecordsetPtr rs;
    modDB::OpenRecordset(QStringLiteral("select * from tblStaff where User_Name='bob'"), rs);
    rs->Fields()[QStringLiteral("Password")] = legacy;  // bound: any character survives
    rs->Update();
    modDB::CloseRecordset(rs);
    logIn(QStringLiteral("bob"), QStringLiteral("Old-Secret"));
    ASSERT_NE(forms::Forms::loaded(QStringLiteral("frmMain")), nullptr);
    // The test itself wrote only the cipher text, so a hash found here was put there by the
    // log-in.
    const QString stored = storedPassword(QStringLiteral("bob"));
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_EQ(MatchPassword(stored, QStringLiteral("Old-Secret")), PasswordMatch::Hash);
}

TEST_F(LoginWindow, ANullPrivilegesValueIsReportedAndTheUserMayRetry) {
    // Name and password stay right, so the null privileges alone stop the log-in.
    run("update tblStaff set Priviledges=null where User_Name='ann'");
    logIn(QStringLiteral("ann"), QStringLiteral("Pw-1"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.startsWith(
        QStringLiteral("An Unhandled Exception Occured!\nTechnical info: ")));
    // The message ends with the error number, after the technical text.
    EXPECT_TRUE(boxes.shown()[0].prompt.endsWith(QStringLiteral(" 94")));
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmMain")), nullptr);
    auto* login = static_cast<frmLogin*>(forms::Forms::loaded(QStringLiteral("frmLogin")));
    EXPECT_TRUE(login->vbLogin->isEnabled());
}

TEST_F(LoginWindow, ExitClosesTheWindowAndEndsTheProgramOnThePress) {
    auto* login = static_cast<frmLogin*>(forms::Forms::get(QStringLiteral("frmLogin")));
    login->Show();
    login->grab().save(testsupport::outputPath(QStringLiteral("frmLogin.png")));
    // Only a press is sent, with no release: the button acts on the press, and by the next lines
    // the program end has been counted and the window is gone.
    testsupport::mousePress(login->vbExit, {10, 10});
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmLogin")), nullptr);
}

}  // namespace
}  // namespace shell::test

namespace shell::test {
namespace {

using Splash = ShellFixture;

TEST_F(Splash, FillsItsBarFadesOutAndOnlyThenCloses) {
    auto* splash = static_cast<frmSplash*>(forms::Forms::get(QStringLiteral("frmSplash")));
    splash->Show();
    // Each 100 ms tick adds 3 to the bar, so 33 ticks give 33 * 3 = 99, one tick short of full.
    clock.advance(3300);  // 33 ticks: 99
    EXPECT_EQ(splash->Xp->Value(), 99);
    clock.advance(100);  // the 34th tick fills the bar and starts the fade-out
    // A lower bound, since a further step of 3 from 99 would pass 100.
    EXPECT_GE(splash->Xp->Value(), 100);
    EXPECT_NE(forms::Forms::loaded(QStringLiteral("frmSplash")), nullptr);
    clock.advance(1000);
    EXPECT_NE(forms::Forms::loaded(QStringLiteral("frmSplash")), nullptr) << "still fading";
    // The fade therefore lasts more than one second after the bar fills, and is over within four.
    clock.advance(3000);
    EXPECT_EQ(forms::Forms::loaded(QStringLiteral("frmSplash")), nullptr);
}

}  // namespace
}  // namespace shell::test
