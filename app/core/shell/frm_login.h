#pragma once
// frmLogin: user name and password. Log-in acts on a click of its button or Enter in
// either box; Exit (on the press) closes the window and ends the program.

#include "forms/form.h"

namespace ax {
class TextBox;
}
namespace buttons {
class StyledButton;
}

namespace shell {

class frmLogin final : public forms::Form {
    Q_OBJECT

  public:
    frmLogin();

    ax::TextBox* txtLogin;
    ax::TextBox* txtPassword;
    buttons::StyledButton* vbLogin;
    buttons::StyledButton* vbExit;

  protected:
    void Form_Load() override;

  private:
    void vbLogin_Click();
    void vbExit_MouseDown();
    void txt_KeyPress(int& KeyAscii);
};

}  // namespace shell
