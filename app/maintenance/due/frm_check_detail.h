#pragma once
// frmCheckDetail: the facility, the check to perform and the frequency rule of one due row.

#include "forms/form.h"

class QPlainTextEdit;
namespace ax {
class Label;
}
namespace buttons {
class StyledButton;
}

namespace due {

class frmCheckDetail : public forms::Form {
    Q_OBJECT

  public:
    frmCheckDetail();

    // lblDesc(0): the facility line; txtObject(1): the check; txtObject(2): the rule.
    void showDetail(const QString& facility, const QString& check, const QString& detail);

    buttons::StyledButton* vbOk;

  protected:
    void Form_Load() override;

  private:
    void vbOk_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);

    ax::Label* facility_;
    QPlainTextEdit* check_;
    QPlainTextEdit* detail_;
};

}  // namespace due
