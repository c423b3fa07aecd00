#pragma once
// frmMlog, "Maintainance Log": one maintenance-log entry of a facility's activity, read
// only. The opener sets the facility, the activity and the facility's description, then
// shows it modally; it shows the first entry of that activity.

#include <QString>

#include "forms/form.h"

namespace ax {
class Label;
class TextBox;
}  // namespace ax
namespace buttons {
class StyledButton;
}
namespace forms {
class DatePicker;
}

namespace maintenance {

class frmMlog : public forms::Form {
    Q_OBJECT
    Q_PROPERTY(qint64 intFacilityId MEMBER intFacilityId)
    Q_PROPERTY(qint64 intMaintainanceId MEMBER intMaintainanceId)
    Q_PROPERTY(QString strFacilityDescription MEMBER strFacilityDescription)

  public:
    frmMlog();

    qint64 intFacilityId = 0;
    qint64 intMaintainanceId = 0;
    QString strFacilityDescription;

    ax::Label* lblDesc;
    forms::DatePicker* dtpObject1;
    buttons::StyledButton* vbOk;

  protected:
    // The entry is read when the window shows, after the opener has set what to show.
    void Form_Activate() override;
};

}  // namespace maintenance
