/*
 * Turns a menu caption into an action by looking up its lower-cased text in a fixed table; a
 * caption without an entry yields a target that does nothing.
 */
#include "core/shell/menu_targets.h"

namespace shell {
namespace {

struct Route {
    const char* key;
    MenuTarget::Kind kind;
    const char* window;
};

// Keys must be lower case and otherwise equal the captions in MenuTree::standard, unusual
// spellings included. A caption changed there but not here stops working without a message.
constexpr Route kRoutes[] = {
    {"department", MenuTarget::ShowWindow, "frmDepartment"},
    {"locations", MenuTarget::ShowWindow, "frmLocation"},
    {"facility life span", MenuTarget::ShowWindow, "frmLifeSpan"},
    {"facilties due for maintainance", MenuTarget::ShowWindow, "frmMaintainanceDue"},
    {"staff", MenuTarget::ShowWindow, "frmStaff"},
    {"equipment category", MenuTarget::ShowWindow, "frmCategory"},
    {"facilities / equipments", MenuTarget::ShowWindow, "frmEquipment"},
    {"frequency type", MenuTarget::ShowWindow, "frmFrequencyType"},
    {"make complaints", MenuTarget::ShowWindow, "frmComplaints"},
    {"view user complaints", MenuTarget::ShowWindow, "frmViewComplaints"},
    {"services", MenuTarget::ShowWindow, "frmServices"},
    {"inspect facilities", MenuTarget::ShowWindow, "frmInspect"},
    {"regression model", MenuTarget::ShowWindow, "frmRegressionModel"},
    {"send sms", MenuTarget::ShowWindow, "frmSendSMS"},
    {"sms settings", MenuTarget::ShowWindow, "frmSMSSetting"},
    {"about", MenuTarget::ShowWindow, "frmAbout"},
    {"log out", MenuTarget::LogOut, ""},
    {"exit", MenuTarget::Exit, ""},
};

}  // namespace

MenuTarget MenuTargetOf(const QString& caption) {
    const QString key = caption.toLower();
    for (const Route& route : kRoutes)
        if (key == QLatin1String(route.key)) return {route.kind, QString::fromLatin1(route.window)};
    return {};
}

}  // namespace shell
