/*
 * Lays out the window that asks for a user name and password, and turns its input into a log-in or
 * the end of the program. A click on vbLogin and Enter in either text box both lead to
 * vbLogin_Click, which hands the two texts to LogIn. A refusal leaves the window open for another
 * try; success replaces it with frmMain.
 */
#include "core/shell/frm_login.h"

#include <QPointer>

#include "activex/keys.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "core/shell/form_label.h"
#include "core/shell/login.h"
#include "core/shell/startup.h"
#include "forms/form_registry.h"
#include "runtime/doevents.h"

namespace shell {
namespace {

constexpr uint32_t kWindowBack = 0xFDE6E3;  // the record windows' background
constexpr uint32_t kHeadingBack = 0x7D491F;
constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

frmLogin::frmLogin() : Form(QStringLiteral("frmLogin")) {
    setClientSize(5400, 3120);
    setBackColor(kWindowBack);
    auto* heading = AddLabel(*this, QStringLiteral("lblHeading"),
                             QStringLiteral("User Authentication"), {0, 0, 5400, 600});
    // AddLabel makes labels transparent, so the heading must be opaque for its back colour to
    // show.
    heading->setBackStyle(ax::vbOpaque);
    heading->setBackColor(kHeadingBack);
    heading->setForeColor(kWhite);
    heading->setAlignment(ax::vbCenter);
    heading->Font()->setSize(14);
    heading->Font()->setBold(true);

    AddLabel(*this, QStringLiteral("lblLogin"), QStringLiteral("User Name:"),
             {360, 960, 1400, 300});
    txtLogin = add<ax::TextBox>(QStringLiteral("txtLogin"), {1800, 900, 3240, 360});
    AddLabel(*this, QStringLiteral("lblPassword"), QStringLiteral("Password:"),
             {360, 1500, 1400, 300});
    txtPassword = add<ax::TextBox>(QStringLiteral("txtPassword"), {1800, 1440, 3240, 360});
    txtPassword->setPasswordChar(QStringLiteral("*"));

    vbLogin = add<buttons::StyledButton>(QStringLiteral("vbLogin"), {1800, 2220, 1500, 480});
    vbLogin->setCaption(QStringLiteral("Login"));
    vbExit = add<buttons::StyledButton>(QStringLiteral("vbExit"), {3540, 2220, 1500, 480});
    vbExit->setCaption(QStringLiteral("Exit"));

    connect(vbLogin, &buttons::StyledButton::Click, this, &frmLogin::vbLogin_Click);
    connect(vbExit, &buttons::StyledButton::MouseDown, this,
            [this](int16_t&, int16_t&, float&, float&) { vbExit_MouseDown(); });
    for (ax::TextBox* box : {txtLogin, txtPassword})
        connect(box, &ax::TextBox::KeyPress, this, &frmLogin::txt_KeyPress);
}

void frmLogin::Form_Load() {
    setCaption(QStringLiteral("Login"));
    modFunctioins::CenterForm(this);
}

void frmLogin::txt_KeyPress(int& KeyAscii) {
    if (KeyAscii != ax::VK_RETURN) return;
    // KeyAscii is a reference: zero tells the text box to drop the Enter.
    KeyAscii = 0;
    vbLogin_Click();
}

void frmLogin::vbLogin_Click() {
    // Events may run before the last use of this window, so the pointer tells whether it still
    // exists.
    const QPointer<frmLogin> self(this);
    vbLogin->setEnabled(false);
    if (!LogIn(txtLogin->Text(), txtPassword->Text())) {
        if (self) vbLogin->setEnabled(true);
        return;
    }
    Hide();
    // Lets pending events run, so the window is off the screen before frmMain appears.
    rt::DoEvents();
    rt::DoEvents();
    if (self) Unload();
    if (forms::Form* main = forms::Forms::get(QStringLiteral("frmMain"))) main->Show();
}

void frmLogin::vbExit_MouseDown() {
    // The windows go before the connection they may still use, and the program ends last.
    Unload();
    forms::Forms::unloadAll();
    modDB::CloseConnection();
    EndProgram();
}

}  // namespace shell
