#include "maintenance/due/frm_maintainance_due.h"

#include <QStringList>

#include "activex/extender.h"
#include "activex/label.h"
#include "buttons/styled_button.h"
#include "com/dispatch.h"
#include "core/data/view_fillers.h"
#include "core/records/mod_functions.h"
#include "core/shell/privileges.h"
#include "forms/date_picker.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "grid/ledger_grid_lets.h"
#include "grid/paint/theme_colors.h"
#include "maintenance/due/due_queries.h"
#include "maintenance/due/frm_check_detail.h"
#include "maintenance/due/frm_reminder_run.h"
#include "maintenance/due/staff_reminder.h"
#include "maintenance/sms/peer_failure.h"
#include "maintenance/sms/sms_config.h"
#include "maintenance/sms/window_browser.h"
#include "regional/regional_settings.h"
#include "runtime/clock.h"

namespace due {

namespace {
// The list's five columns are fixed: maintainance_id, facility_id, facility_description,
// nextdue_date, assigned_staff. Read by these positions, the check detail and the inspection
// finding the due date from the end, the reminders from the start.
constexpr int kFacilityIdColumn = 1;
constexpr int kDateColumnFromEnd = 2;  // the due date is column Cols - 2
constexpr int kFacilityColumn = 2;
constexpr int kDueDateColumn = 3;
constexpr int kStaffColumn = 4;
constexpr float kRowHeight = 60;  // the least height of a row, in pixels
// The list's looks (colours as BGR): a light red selection on pale blue even rows.
constexpr uint32_t kSelectionBackColor = 0xC0C0FFu;
constexpr uint32_t kEvenRowsBackColor = 0xFDE6E3u;

// The list opens for every user after log-in; what its buttons do needs the privilege of the
// menu item that does the same: the inspection writes the log, a reminder costs credit.
bool mayInspect() {
    return !shell::IsWindowDenied(QStringLiteral("frmInspect"));
}
bool mayRemindStaff() {
    return !shell::IsDenied(QStringLiteral("Send SMS"));
}
}  // namespace

frmMaintainanceDue::frmMaintainanceDue() : Form(QStringLiteral("frmMaintainanceDue")) {
    setCaption(QStringLiteral("Facilties Due For Maintainance"));
    setClientSize(12000, 7800);
    const char* captions[] = {
        "From:", "To:", "Please Select Maintainance Date",
        "Double Click an item  to view it 'Check' and frequency details or Click The 'Inspect' "
        "button to Perform Inspection"};
    const QRectF labelPlaces[] = {
        {120, 480, 720, 285}, {3600, 480, 600, 285}, {120, 120, 6000, 285}, {120, 6840, 6000, 480}};
    for (int i = 0; i < 4; ++i) {
        auto* l = add<ax::Label>(QStringLiteral("lblDesc"), labelPlaces[i], i);
        l->setCaption(QLatin1String(captions[i]));
        l->setWordWrap(true);
    }
    pickers_[1] = add<forms::DatePicker>(QStringLiteral("dtpObject"), {840, 450, 2520, 315}, 1);
    pickers_[0] = add<forms::DatePicker>(QStringLiteral("dtpObject"), {4200, 450, 2520, 315}, 0);
    LedgerGrid1 = add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {120, 960, 11760, 5760});
    ax::Extender(LedgerGrid1).setTag(QStringLiteral("SET"));
    vbInspect = add<buttons::StyledButton>(QStringLiteral("vbInspect"), {6240, 6840, 1800, 555});
    vbInspect->setCaption(QStringLiteral("Begin Inspection"));
    vbSendSMS = add<buttons::StyledButton>(QStringLiteral("vbSendSMS"), {8160, 6840, 2400, 555});
    vbSendSMS->setCaption(QStringLiteral("Send Reminder SMS To Staff Assigned."));
    vbExit = add<buttons::StyledButton>(QStringLiteral("vbExit"), {10680, 6840, 1200, 555});
    vbExit->setCaption(QStringLiteral("Exit"));

    connect(LedgerGrid1, &grid::LedgerGrid::DblClick, this,
            &frmMaintainanceDue::LedgerGrid1_DblClick);
    connect(vbInspect, &buttons::StyledButton::MouseDown, this,
            &frmMaintainanceDue::vbInspect_MouseDown);
    connect(vbSendSMS, &buttons::StyledButton::MouseDown, this,
            &frmMaintainanceDue::vbSendSMS_MouseDown);
    connect(vbExit, &buttons::StyledButton::MouseDown, this, &frmMaintainanceDue::vbExit_MouseDown);
}

forms::DatePicker* frmMaintainanceDue::dtpObject(int index) const {
    return pickers_[index];
}

void frmMaintainanceDue::Form_Load() {
    const QDateTime now = rt::Now();
    pickers_[1]->setValue(now);
    pickers_[0]->setValue(now.addDays(7));
    // Connected after the first values: the list is loaded once, below.
    for (forms::DatePicker* picker : pickers_)
        connect(picker, &forms::DatePicker::Change, this, &frmMaintainanceDue::dtpObject_Change);
    WB1 = new sms::WindowBrowser(this);
    vbSendSMS->setEnabled(mayRemindStaff());
    LoadDueFacilities();
    modFunctioins::CenterForm(this);
}

void frmMaintainanceDue::dtpObject_Change() {
    LoadDueFacilities();
}

void frmMaintainanceDue::LoadDueFacilities() {
    // The rows are measured once, by the fit at the list's own font below, not as they load.
    grid::letAllowWordWrap(*LedgerGrid1, false);
    try {
        modDB::LoadLedgerGrid(dueListSql(pickers_[1]->Value(), pickers_[0]->Value()), LedgerGrid1);
    } catch (const rt::RuntimeError& error) {
        forms::MsgBox(error.description(), forms::vbCritical);
    }
    styleGrid();
    vbInspect->setEnabled(LedgerGrid1->Rows() > 0 && mayInspect());
}

void frmMaintainanceDue::styleGrid() {
    grid::letAllowWordWrap(*LedgerGrid1, true);
    grid::letBackColorSel(*LedgerGrid1, kSelectionBackColor);
    grid::letBackColorEvenRows(*LedgerGrid1, kEvenRowsBackColor);
    grid::letThemeStyle(*LedgerGrid1, grid::lgTSOfficeXP);
    grid::letCaption(*LedgerGrid1,
                     QStringLiteral("The Following Facilities are due for maintainance between "
                                    "the specified date range."));
    LedgerGrid1->Font()->setSize(20);
    // Columns and rows measured again at the large font: dates and descriptions whole, each
    // row at least 60 pixels high.
    modDB::FitLedgerGrid(LedgerGrid1, kRowHeight);
    LedgerGrid1->Refresh();
}

std::optional<QDate> frmMaintainanceDue::dueDateOf(int32_t row) const {
    // The date as the grid shows it (the regional date, then the time unless it is midnight);
    // the time's parts are left out.
    const QString shown =
        LedgerGrid1->model().CellText(row, LedgerGrid1->Cols() - kDateColumnFromEnd);
    QStringList dateParts;
    for (const QString& part : shown.split(u' ', Qt::SkipEmptyParts)) {
        if (part.contains(u':') || part.compare(u"AM", Qt::CaseInsensitive) == 0 ||
            part.compare(u"PM", Qt::CaseInsensitive) == 0)
            continue;
        dateParts << part;
    }
    return regional::regionalSettings().readDate(dateParts.join(u' '));
}

void frmMaintainanceDue::LedgerGrid1_DblClick() {
    if (LedgerGrid1->Rows() == 0) return;  // no current row to show
    const int32_t row = LedgerGrid1->Row();
    bool keyOk = false, facilityOk = false;
    const qint64 key = LedgerGrid1->Text().trimmed().toLongLong(&keyOk);
    const qint64 facility = LedgerGrid1->model()
                                .CellValue(row, kFacilityIdColumn)
                                .toString()
                                .trimmed()
                                .toLongLong(&facilityOk);
    const std::optional<QDate> date = dueDateOf(row);
    QString description, check, detailText;
    bool found = false;
    if (keyOk && facilityOk && date &&
        modDB::OpenRecordset(checkDetailSql(*date, key, facility), rsDetail_) &&
        !rsDetail_->EOF_()) {
        description = (*rsDetail_)["facility_description"].Value().toString();
        check = (*rsDetail_)["Check"].Value().toString();
        detailText = (*rsDetail_)["Detail"].Value().toString();
        found = true;
    }
    modDB::CloseRecordset(rsDetail_);
    auto* detail =
        found ? qobject_cast<frmCheckDetail*>(forms::Forms::get(QStringLiteral("frmCheckDetail")))
              : nullptr;
    if (!detail) {
        forms::Beep();
        return;
    }
    detail->showDetail(description, check, detailText);
    detail->Show(forms::vbModal);
}

void frmMaintainanceDue::vbInspect_MouseDown(int16_t&, int16_t&, float&, float&) {
    if (LedgerGrid1->Rows() == 0 || !mayInspect()) return;
    const std::optional<QDate> date = dueDateOf(LedgerGrid1->Row());
    if (!date) {
        forms::Beep();
        return;
    }
    // Its filters are set before it loads: the load fills and styles its grid with them.
    forms::Form* inspect = forms::Forms::instance(QStringLiteral("frmInspect"));
    if (!inspect) {
        forms::MsgBox(QStringLiteral("The inspection window is not available."), forms::vbCritical);
        return;
    }
    com::SetProperty(inspect, QStringLiteral("strFacilityFilter"), inspectionFacilityFilter(*date));
    com::SetProperty(inspect, QStringLiteral("strMaintFilter"), inspectionMaintFilter(*date));
    inspect->Show(forms::vbModal);
}

void frmMaintainanceDue::vbSendSMS_MouseDown(int16_t&, int16_t&, float&, float&) {
    if (!mayRemindStaff()) return;
    if (LedgerGrid1->Rows() == 0) return;
    if (sms::smsConfig().gatewayHost.trimmed().isEmpty()) {
        sms::ShowHostNotSetUp(sms::SmsPeer::Gateway);  // once for the run, not per staff member
        return;
    }
    QList<Reminder> reminders;
    for (int32_t row = 0; row < LedgerGrid1->Rows(); ++row) {
        const QString facility = LedgerGrid1->model().CellText(row, kFacilityColumn);
        const QString dueDate = LedgerGrid1->model().CellText(row, kDueDateColumn);
        for (const ReminderRecipient& to :
             reminderRecipients(LedgerGrid1->model().CellText(row, kStaffColumn)))
            reminders.push_back({to.number, reminderMessage(to.name, facility, dueDate)});
    }
    if (reminders.isEmpty()) {
        forms::MsgBox(QStringLiteral("No reminder SMS can be sent: none of the staff assigned to "
                                     "the listed activities has a mobile number."),
                      forms::vbInformation);
        return;
    }
    const QPointer<frmMaintainanceDue> alive(this);
    if (!confirmReminderRun(int(reminders.size())) || !alive) return;
    auto* run = qobject_cast<frmReminderRun*>(forms::Forms::get(QStringLiteral("frmReminderRun")));
    if (!run) return;
    run->setRun(std::move(reminders), WB1);
    run->Show(forms::vbModal, this);
}

void frmMaintainanceDue::vbExit_MouseDown(int16_t&, int16_t&, float&, float&) {
    Unload();
}

}  // namespace due
