/*
 * Runs an inspection as a set of frames stacked at one place, of which showPage leaves one
 * visible. The constructor builds the pages and wires the buttons; Form_Load fills the facility
 * list and shows the first page. Next loads the chosen facility's activities into the program-wide
 * list, and showNextCheck steps through it, filling the check, causes, maintenance and log pages
 * together. Yes, or a log entry saved by vbOk_MouseDown, calls showNextCheck again until the
 * finish page. step_ is the 1-based place in that shared list, so the list must not be reloaded
 * elsewhere during an inspection.
 */
#include "maintenance/inspection/frm_inspect.h"

#include "activex/label.h"
#include "activex/text_box.h"
#include "ado/errors.h"
#include "buttons/styled_button.h"
#include "core/data/view_fillers.h"
#include "core/mod_db.h"
#include "core/sql_text.h"
#include "forms/combo_box.h"
#include "forms/date_picker.h"
#include "forms/frame.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "maintenance/facility/assigned_staff.h"
#include "maintenance/facility/window_building_blocks.h"
#include "maintenance/inspection/activity_record.h"
#include "maintenance/inspection/maintenance_log.h"
#include "runtime/clock.h"
#include "runtime/convert.h"
#include "search/search_engine.h"

namespace maintenance {
namespace {

// Ends without a where clause: a facility filter must bring its own, with a leading blank, whereas
// strMaintFilter continues an existing condition with " and ".
const QString kFacilityList = QStringLiteral("select * from  qryFacility");
const QRectF kPagePlace{120, 120, 11760, 6960};
// The list's looks (colours as BGR), as the due list's: a light red selection on pale blue
// even rows.
constexpr uint32_t kSelectionBackColor = 0xC0C0FFu;
// In BGR order the low byte is red: 0xFDE6E3 is red E3, green E6, blue FD.
constexpr uint32_t kEvenRowsBackColor = 0xFDE6E3u;
// Below the heading, which takes two lines for a long facility description.
constexpr double kContentTop = 900;

// A text shown whole: wrapped at the box's width, scrolled when longer than the box.
ax::TextBox* addShownText(forms::Form* window, QWidget* page, const QString& name,
                          const QString& caption, double top, double height) {
    // The caption's name is made from the box's: txtCauses gives lblCauses. The box starts 360
    // below the caption, so the pair takes up height + 360 from top.
    addLabel(window, page, QStringLiteral("lbl") + name.mid(3), caption, {240, top, 3000, 315});
    auto* box = window->add<ax::TextBox>(page, name, {240, top + 360, 11160, height});
    box->setMultiLine(true);
    box->setScrollBars(ax::vbVertical);
    box->setLocked(true);
    return box;
}

}  // namespace

frmInspect::frmInspect() : Form(QStringLiteral("frmInspect")) {
    setCaption(QStringLiteral("Inspect Facilities"));
    setClientSize(12000, 7800);
    // The order matters: buildCheckPages wires its Back button to frmFacility, and
    // buildLogEntryPage connects vbMaint and leads back to frmMaintain, so each needs the pages
    // built before it. The facility list is not filled here but in Form_Load.
    buildFacilityPage();
    buildCheckPages();
    buildLogEntryPage();
}

// A headingIndex of -1 leaves the page without a description label. Otherwise it is the label's
// index among the lblDesc labels, a different one for each page; showNextCheck finds them by that
// shared name and gives them the same text. A heading is placed only on a page that has the label.
forms::Frame* frmInspect::addPage(const QString& name, const QString& heading, int headingIndex) {
    auto* page = add<forms::Frame>(name, kPagePlace);
    if (headingIndex >= 0) {
        auto* desc = addDataLabel(this, page, QStringLiteral("lblDesc"), {240, 120, 11280, 720},
                                  headingIndex);
        desc->setFont(ax::Font::create(QStringLiteral("Calibri"), 14, true));
        desc->setWordWrap(true);
        if (!heading.isEmpty())
            addLabel(this, page, QStringLiteral("lblHeading") + name, heading,
                     {240, kContentTop, 11280, 360});
    }
    return page;
}

void frmInspect::buildFacilityPage() {
    frmFacility = addPage(QStringLiteral("frmFacility"), {}, -1);
    LedgerGrid1 =
        add<grid::LedgerGrid>(frmFacility, QStringLiteral("LedgerGrid1"), {120, 120, 11520, 6060});
    vbNext = addButton(this, frmFacility, QStringLiteral("vbNext"), QStringLiteral("Next"),
                       {6000, 6300, 1800, 480});
    vbSearchx = addButton(this, frmFacility, QStringLiteral("vbSearchx"), QStringLiteral("Search"),
                          {7920, 6300, 1800, 480});
    vbExitx = addButton(this, frmFacility, QStringLiteral("vbExitx"), QStringLiteral("Exit"),
                        {9840, 6300, 1800, 480});
    // Form_Load disables Next, and a click in the list enables it. A double-click goes ahead
    // without asking whether Next is enabled, so vbNext_MouseDown checks the selection itself.
    connect(LedgerGrid1, &grid::LedgerGrid::Click, this, [this] { vbNext->setEnabled(true); });
    connect(LedgerGrid1, &grid::LedgerGrid::DblClick, this, &frmInspect::vbNext_MouseDown);
    connect(vbNext, &buttons::StyledButton::MouseDown, this, &frmInspect::vbNext_MouseDown);
    connect(vbSearchx, &buttons::StyledButton::MouseDown, this, [this] {
        search::SearchButtonX(this, {QStringLiteral("*"), QStringLiteral("qryfacility"), {}},
                              LedgerGrid1);
    });
    connect(vbExitx, &buttons::StyledButton::MouseDown, this,
            [this] { functions_.ExitButton(this, 0, 0, nullptr, LedgerGrid1, {}, {}, false); });
}

void frmInspect::buildCheckPages() {
    frmCheck = addPage(QStringLiteral("frmCheck"), {}, 0);
    lblCheck =
        addLabel(this, frmCheck, QStringLiteral("lblCheck"), {}, {240, kContentTop, 6000, 360});
    txtCheck = addShownText(this, frmCheck, QStringLiteral("txtCheck"), QStringLiteral("Check:"),
                            kContentTop + 480, 3600);
    vbYes = addButton(this, frmCheck, QStringLiteral("vbYes"), QStringLiteral("Yes"),
                      {6000, 6300, 1800, 480});
    vbNo = addButton(this, frmCheck, QStringLiteral("vbNo"), QStringLiteral("No"),
                     {7920, 6300, 1800, 480});
    vbBack = addButton(this, frmCheck, QStringLiteral("vbBack"), QStringLiteral("Back"),
                       {9840, 6300, 1800, 480});

    frmCauses = addPage(QStringLiteral("frmCauses"), {}, 1);
    // Each of the three texts takes 360 + 1200 of its 1680 step, which leaves 120 between them;
    // the last ends at 5820, above the buttons at 6300.
    txtCauses = addShownText(this, frmCauses, QStringLiteral("txtCauses"),
                             QStringLiteral("Likely Causes"), kContentTop, 1200);
    txtStaff = addShownText(this, frmCauses, QStringLiteral("txtStaff"),
                            QStringLiteral("Assigned Staff"), kContentTop + 1680, 1200);
    txtOperator = addShownText(this, frmCauses, QStringLiteral("txtOperator"),
                               QStringLiteral("Maintainance Operator:"), kContentTop + 3360, 1200);
    vbViewMaint = addButton(this, frmCauses, QStringLiteral("vbViewMaint"),
                            QStringLiteral("View Maintainance"), {7920, 6300, 1800, 480});
    vbPrevs = addButton(this, frmCauses, QStringLiteral("vbPrevs"), QStringLiteral("Previous"),
                        {9840, 6300, 1800, 480});

    frmMaintain = addPage(QStringLiteral("frmMaintain"), {}, 2);
    txtMaintain =
        addShownText(this, frmMaintain, QStringLiteral("txtMaintain"),
                     QStringLiteral("Proposed Maintainance Operation"), kContentTop, 4800);
    vbMaint = addButton(this, frmMaintain, QStringLiteral("vbMaint"), QStringLiteral("Maintain"),
                        {7920, 6300, 1800, 480});
    vbPrev = addButton(this, frmMaintain, QStringLiteral("vbPrev"), QStringLiteral("Previous"),
                       {9840, 6300, 1800, 480});

    // Index 4, because the log entry page, built later, takes 3.
    frmFinish = addPage(QStringLiteral("frmFinish"), {}, 4);
    addLabel(this, frmFinish, QStringLiteral("lblDone"), QStringLiteral("Check Complete!"),
             {240, 1200, 11280, 420});
    addLabel(
        this, frmFinish, QStringLiteral("lblDoneText"),
        QStringLiteral("All Specified Maintainance Procedures Has Been Checked For This Facility."),
        {240, 1800, 11280, 420});
    vbReturn = addButton(this, frmFinish, QStringLiteral("vbReturn"), QStringLiteral("Return"),
                         {7920, 6300, 1800, 480});
    vbQuit = addButton(this, frmFinish, QStringLiteral("vbQuit"), QStringLiteral("Quit"),
                       {9840, 6300, 1800, 480});

    // The page pointer is copied when the button is connected, so the target frame must exist by
    // then. These buttons only switch pages: texts and entries stay as they are.
    const auto go = [this](buttons::StyledButton* button, forms::Frame* page) {
        connect(button, &buttons::StyledButton::MouseDown, this, [this, page] { showPage(page); });
    };
    connect(vbYes, &buttons::StyledButton::MouseDown, this, &frmInspect::showNextCheck);
    go(vbNo, frmCauses);
    go(vbBack, frmFacility);
    go(vbViewMaint, frmMaintain);
    go(vbPrevs, frmCheck);
    go(vbPrev, frmCauses);
    connect(vbReturn, &buttons::StyledButton::MouseDown, this, &frmInspect::vbReturn_MouseDown);
    connect(vbQuit, &buttons::StyledButton::MouseDown, this, [this] { Unload(); });
}

void frmInspect::buildLogEntryPage() {
    frmMlog = addPage(QStringLiteral("frmMlog"), QStringLiteral("Actual Maintainance Activity"), 3);
    const QStringList captions{QStringLiteral("Maintained By:"),
                               QStringLiteral("Maintainance Report:")};
    // The report is typed in a box that wraps it and shows it whole.
    for (int i = 0; i < 2; ++i) {
        // The boxes are 1200 apart (tops 1500 and 2700), which leaves the row at 2100 for the
        // date. The report ends at 4500, above the recommendation at 4860.
        const double top = kContentTop + 600 + 1200.0 * i;
        addLabel(this, frmMlog, QStringLiteral("lblObject"), captions[i], {240, top, 2400, 315}, i);
        auto* box = add<ax::TextBox>(frmMlog, QStringLiteral("txtObject"),
                                     {2760, top, 8280, i == 0 ? 315.0 : 1800.0}, i);
        if (i == 1) {
            box->setMultiLine(true);
            box->setScrollBars(ax::vbVertical);
        }
        // Both boxes carry this tag and get an alert image of the same index; vbOk_MouseDown hands
        // the text boxes and images, with the range 0 to 1, to ValidateRequired.
        ax::Extender(box).setTag(QStringLiteral("Required"));
        addAlert(this, frmMlog, QStringLiteral("imgAlert"), {11100, top, 300, 300}, i);
    }
    addLabel(this, frmMlog, QStringLiteral("lblDate"), QStringLiteral("Date Maintained:"),
             {240, kContentTop + 1200, 2400, 315});
    dtpObject1 = add<forms::DatePicker>(frmMlog, QStringLiteral("dtpObject"),
                                        {2760, kContentTop + 1200, 2400, 315}, 1);
    addLabel(this, frmMlog, QStringLiteral("lblRecommendation"), QStringLiteral("Recommendation:"),
             {240, kContentTop + 3960, 2400, 315});
    Combo1 = new forms::ComboBox(frmMlog, QStringLiteral("Combo1"), forms::vbComboDropdownList);
    place(Combo1, QStringLiteral("Combo1"), {2760, kContentTop + 3960, 2400, 315});
    for (const char* item : {"NONE", "REPAIR", "REPLACEMENT"})
        Combo1->AddItem(QLatin1String(item));
    // The box starts with no item chosen, and vbOk_MouseDown refuses an empty text, so the first
    // entry needs a pick.
    Combo1->setListIndex(-1);
    // The entry can be left for the page before it without writing anything.
    vbPrevLog = addButton(this, frmMlog, QStringLiteral("vbPrevLog"), QStringLiteral("Previous"),
                          {7920, 6300, 1800, 480});
    vbOk = addButton(this, frmMlog, QStringLiteral("vbOk"), QStringLiteral("Ok"),
                     {9840, 6300, 1800, 480});
    connect(vbMaint, &buttons::StyledButton::MouseDown, this, [this] { showPage(frmMlog); });
    connect(vbPrevLog, &buttons::StyledButton::MouseDown, this, [this] { showPage(frmMaintain); });
    connect(vbOk, &buttons::StyledButton::MouseDown, this, &frmInspect::vbOk_MouseDown);
}

void frmInspect::Form_Load() {
    // Set before the first fill, so that the looks are left to styleGrid from the start.
    ax::Extender(LedgerGrid1).setTag(QStringLiteral("SET"));
    fillFacilities();
    // A caption that is unset or only blanks gets the default here; one set by an opener is
    // already in gridCaption_ and is applied again.
    if (rt::Trim(gridCaption_).isEmpty())
        gridCaption_ = QStringLiteral("Select Facility To Perform Inspection And Checks");
    setStrGridCaption(gridCaption_);
    functions_.Init(this);
    vbNext->setEnabled(false);
    showPage(frmFacility);
}

void frmInspect::QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode == forms::vbFormControlMenu) Cancel = 1;
}

void frmInspect::setStrFacilityFilter(const QString& filter) {
    facilityFilter_ = filter;
    if (isLoaded()) fillFacilities();
}

void frmInspect::setStrGridCaption(const QString& caption) {
    gridCaption_ = caption;
    // An empty caption before loading is only stored, so that Form_Load can put the default in its
    // place. A text given before loading goes to the grid at once.
    if (!isLoaded() && caption.isEmpty()) return;
    LedgerGrid1->setProperty(QStringLiteral("Caption"), gridCaption_);
    LedgerGrid1->Font()->setSize(20);
    LedgerGrid1->Refresh();
}

// The grid filler leaves a grid tagged "SET" as it is: every fill styles and sizes its new rows
// here.
void frmInspect::fillFacilities() {
    modDB::LoadLedgerGrid(kFacilityList + facilityFilter_, LedgerGrid1);
    styleGrid();
}

void frmInspect::styleGrid() {
    LedgerGrid1->setProperty(QStringLiteral("AllowWordWrap"), true);
    LedgerGrid1->setProperty(QStringLiteral("BackColorSel"), kSelectionBackColor);
    LedgerGrid1->setProperty(QStringLiteral("BackColorEvenRows"), kEvenRowsBackColor);
    LedgerGrid1->setProperty(QStringLiteral("ThemeStyle"), 3);
    LedgerGrid1->Font()->setSize(20);
    // Measured at the large font: every text whole, each row at least 60 pixels high.
    modDB::FitLedgerGrid(LedgerGrid1, 60);
}

// In Qt a page counts as visible only while its window is shown too, so nullptr is also the answer
// before the first Show.
forms::Frame* frmInspect::currentPage() const {
    for (forms::Frame* page : {frmFacility, frmCheck, frmCauses, frmMaintain, frmMlog, frmFinish})
        if (page->isVisible()) return page;
    return nullptr;
}

void frmInspect::showPage(forms::Frame* page) {
    // The page must be one of these six, since every frame that is not it gets hidden. A new page
    // has to join this list and the one in currentPage.
    for (forms::Frame* one : {frmFacility, frmCheck, frmCauses, frmMaintain, frmMlog, frmFinish})
        one->setVisible(one == page);
    page->raise();
}

void frmInspect::vbNext_MouseDown() {
    if (rt::Trim(LedgerGrid1->Text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Please select a facility description."),
                      forms::vbInformation);
        return;
    }
    // The grid's text is read as the facility id, and strMaintFilter narrows the load. step_
    // starts at 0 because showNextCheck adds one before it reads.
    LoadFacilityActivities(qint64(rt::Val(LedgerGrid1->Text())), strMaintFilter);
    step_ = 0;
    activityCount_ = int(FacilityActivities().size());
    if (activityCount_ >= 1) {
        showNextCheck();
        return;
    }
    forms::MsgBox(
        QStringLiteral("No maintainance operation has been specified for the selected facility."),
        forms::vbInformation);
}

void frmInspect::showNextCheck() {
    if (FacilityActivities().isEmpty()) return;
    // With 2 activities, the first call makes step_ 1 and reads index 0, the second reads index 1,
    // and the third makes it 3, which is past the count and shows the finish page.
    if (++step_ > activityCount_) {
        showPage(frmFinish);
        return;
    }
    const ActivityRecord& activity = FacilityActivities()[step_ - 1];
    for (ax::Label* desc : modFunctioins::labelsOf(this, QStringLiteral("lblDesc")))
        desc->setCaption(QStringLiteral("Facility Desc: ") + activity.FacilityDescription);
    txtCheck->setText(activity.CheckText);
    txtCauses->setText(activity.LikelyCauses);
    txtOperator->setText(activity.OperatorDepartment);
    txtStaff->setText(activity.AssignedStaff);
    txtMaintain->setText(activity.Instruction);
    lblCheck->setCaption(QStringLiteral("Check %1 Of %2").arg(step_).arg(activityCount_));
    // The log entry is prepared here and not when its page opens, so a report typed there survives
    // going to Previous and back. The assigned staff's names are offered as a starting value for
    // who did the work.
    control<ax::TextBox>(QStringLiteral("txtObject"), 0)
        ->setText(assignedStaffNames(activity.AssignedStaff));
    control<ax::TextBox>(QStringLiteral("txtObject"), 1)->setText({});
    dtpObject1->setValue(rt::Now());
    showPage(frmCheck);
}

void frmInspect::vbOk_MouseDown() {
    // The range covers txtObject 0 and 1, the person and the report. A true answer stops the save
    // and leaves the page in view.
    int16_t first = 0, last = 1;
    if (modFunctioins::ValidateRequired(this, modFunctioins::textBoxesOf(this),
                                        modFunctioins::imagesOf(this), first, last))
        return;
    ax::TextBox* maintainedBy = control<ax::TextBox>(QStringLiteral("txtObject"), 0);
    const qsizetype characters = core::SqlLength(maintainedBy->Text());
    // Checked before anything is written: exactly 50 characters pass, 51 are refused and the
    // message gives the count.
    if (characters > kMaintainedByWidth) {
        forms::MsgBox(QStringLiteral("\"Maintained By\" can hold at most %1 characters; it has "
                                     "%2. Please shorten it.")
                          .arg(kMaintainedByWidth)
                          .arg(characters),
                      forms::vbExclamation);
        maintainedBy->SetFocus();
        return;
    }
    if (rt::Trim(Combo1->Text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Please select a recommendation."), forms::vbOKOnly);
        return;
    }
    const ActivityRecord& activity = FacilityActivities()[step_ - 1];
    try {
        // Each way of failing returns before showNextCheck, so the page stays with what was typed
        // and Ok can be pressed again.
        if (!WriteMaintenanceLog({activity.FacilityId, activity.MaintainanceId,
                                  maintainedBy->Text(), dtpObject1->Value(),
                                  control<ax::TextBox>(QStringLiteral("txtObject"), 1)->Text(),
                                  Combo1->Text()}))
            return;  // the query runner has told the user
    } catch (const rt::RuntimeError& error) {
        // The database names a record of the entry that another user deleted meanwhile.
        if (ado::isStatedRefusal(error)) return modDB::ShowSaveError(error, nullptr);
        forms::MsgBox(QStringLiteral("The maintenance could not be logged; nothing was written.\n"
                                     "Technical Info: ") +
                          error.description() + rt::Str(error.number()),
                      forms::vbExclamation);
        return;
    }
    showNextCheck();
}

void frmInspect::vbReturn_MouseDown() {
    // Saves write to the facility's row, so the list is read again; Back, by contrast, shows the
    // list as it was. Next then waits for a new click.
    fillFacilities();
    vbNext->setEnabled(false);
    showPage(frmFacility);
}

}  // namespace maintenance
