#pragma once
// frmAbout: names the program, shows its warning, and starts the system-information
// program that the registry names.

#include "forms/form.h"

namespace ax {
class Label;
}
namespace buttons {
class StyledButton;
}

namespace about {

class frmAbout final : public forms::Form {
    Q_OBJECT

  public:
    frmAbout();

    // Starts the system-information program, or says that there is none.
    Q_INVOKABLE void StartSysInfo();

    buttons::StyledButton* vbOk;
    buttons::StyledButton* vbSysInfo;
    ax::Label* lblDisclaimer;

  protected:
    void Form_Load() override;
};

}  // namespace about
