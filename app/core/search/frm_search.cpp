/*
 * Lets the user choose a field, an operator and a value, or a range of dates, and lists the
 * matching rows in the form that opened the window. RunSearch collects the inputs, has them built
 * into a condition, joins it to the previous one if asked, and passes it to showInCallerList,
 * which refills the caller's list. current_ holds the condition in force and is what appending,
 * sorting and currentQuery work from; it never includes listFilter, which is added when a query is
 * made. The opener has to supply the table, the caller's form and its list before a search can
 * show anything.
 */
#include "search/frm_search.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

#include "activex/extender.h"
#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/data/view_fillers.h"
#include "core/records/mod_functions.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/date_picker.h"
#include "forms/frame.h"
#include "forms/msgbox.h"
#include "gdi/picture.h"
#include "runtime/clock.h"
#include "search/search_handover.h"
#include "search/search_query.h"

namespace {

const QString kSelectField = QStringLiteral("Select Field");
// Stands in when the opener gave no select text. The table is not part of it, because
// ListQuery::sql receives strTable separately.
const QString kDefaultSelect = QStringLiteral("select * from ");

// A decoration: a vertical band from the window's blue to white.
gdi::Picture bandPicture(QColor from, QColor to, bool vertical) {
    // 64 pixels along the gradient and 8 across it are enough, since the image controls stretch
    // the picture to their own size.
    QImage image(vertical ? 8 : 64, vertical ? 64 : 8, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, vertical ? 0 : 64, vertical ? 64 : 0);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    // The painter has to let go of the image before the image is turned into a picture.
    painter.end();
    return gdi::Picture::fromImage(image);
}

// The combos of the window take no typing: every key but Tab is consumed.
class TypingRefusal : public QObject {
  public:
    using QObject::QObject;
    // An editable combo has an inner line edit that receives the keys itself, so the filter goes
    // on both; a combo that is not editable has none.
    void guard(forms::ComboBox* combo) {
        combo->installEventFilter(this);
        if (combo->lineEdit()) combo->lineEdit()->installEventFilter(this);
    }

  protected:
    // Returning true swallows the event. Tab and Shift+Tab (Backtab) pass so that focus can still
    // leave the combo; arrow keys are swallowed along with letters.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
};

}  // namespace

frmSearch::frmSearch() : Form(QStringLiteral("frmSearch")) {
    setCaption(QStringLiteral("Search Engine"));
    setClientSize(7260, 3150);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not clear a link's underline on plain hovering.
    setMouseTracking(true);
    buildControls();
}

// Creates the controls and connects them; their contents and starting state are set in Form_Load.
// Controls given frmObject as parent are placed relative to the frame, not the window. Name and
// index together identify a control: SetDateMode finds labels by them, so they cannot be changed
// here alone.
void frmSearch::buildControls() {
    lblDesc = add<ax::Label>(QStringLiteral("lblDesc"), {600, 60, 6500, 375});
    lblDesc->setCaption(QStringLiteral("Search Engine"));
    lblDesc->Font()->setSize(14);
    lblDesc->Font()->setBold(true);
    lblDesc->setBackStyle(ax::vbTransparent);
    Image1 = add<ax::Image>(QStringLiteral("Image1"), {120, 480, 360, 1485});
    Image1->setStretch(true);
    Image1->setPicture(bandPicture(QColor(0x1F, 0x4E, 0x79), Qt::white, true));
    auto* Image2 = add<ax::Image>(QStringLiteral("Image2"), {120, 60, 375, 375});
    Image2->setStretch(true);  // a square beside the heading, clear of it
    Image2->setPicture(bandPicture(QColor(0x1F, 0x4E, 0x79), QColor(0x9D, 0xC3, 0xE6), false));

    frmObject = add<forms::Frame>(QStringLiteral("frmObject"), {540, 480, 6600, 1678});
    // Labels that share a name are told apart by index; -1 is passed for a name used once.
    auto label = [this](const QString& name, int index, QRectF at, const QString& caption) {
        auto* l = add<ax::Label>(frmObject, name, at, index);
        l->setCaption(caption);
        l->setBackStyle(ax::vbTransparent);
        return l;
    };
    label(QStringLiteral("lblObject"), 0, {120, 270, 1320, 285}, QStringLiteral("Search By"));
    cmbObject =
        add<forms::ComboBox>(frmObject, QStringLiteral("cmbObject"), {1480, 220, 5000, 315});
    cmbObject->setToolTip(QStringLiteral("Search Field"));
    label(QStringLiteral("lblObject"), 1, {120, 670, 1320, 285}, QStringLiteral("Find What?"));
    txtValue = add<ax::TextBox>(frmObject, QStringLiteral("txtObject"), {1480, 620, 2200, 315}, 1);
    txtValue->setToolTipText(QStringLiteral("Search String"));
    cmbOpcode =
        add<forms::ComboBox>(frmObject, QStringLiteral("cmbOpcode"), {3760, 620, 2720, 315});
    cmbOpcode->setToolTip(QStringLiteral("Alpha-Numeric Operator"));
    chkQS = add<forms::CheckBox>(frmObject, QStringLiteral("chkQS"), {1480, 1000, 2800, 255});
    chkQS->setCaption(QStringLiteral("Enable Quick Search"));
    // The date labels and pickers lie over "Find What?", the text box and the operator combo.
    // SetDateMode shows one set and hides the other.
    label(QStringLiteral("lblObjext"), 5, {120, 670, 1320, 285}, QStringLiteral("Date: From"));
    dtpFrom =
        add<forms::DatePicker>(frmObject, QStringLiteral("dtpObject"), {1480, 620, 1700, 315}, 0);
    label(QStringLiteral("lblObjext"), 6, {3260, 670, 300, 255}, QStringLiteral("To"));
    dtpTo =
        add<forms::DatePicker>(frmObject, QStringLiteral("dtpObject"), {3560, 620, 2000, 315}, 1);
    chkNot = add<forms::CheckBox>(frmObject, QStringLiteral("chkNot"), {120, 1320, 1700, 255});
    chkNot->setCaption(QStringLiteral("Negate Result"));
    vbOrder =
        add<buttons::StyledButton>(frmObject, QStringLiteral("vbOrder"), {1860, 1260, 3000, 345});
    vbOrder->setCaption(QStringLiteral("Order By Search Field ASC"));
    lblExtended = label(QStringLiteral("lblExtended"), -1, {5400, 1320, 1080, 255},
                        QStringLiteral("More>>>"));
    // Below the simple view's lower edge: uncovered by the extended view.
    chkAppend =
        add<forms::CheckBox>(frmObject, QStringLiteral("chkAppend"), {120, 1760, 6360, 255});
    chkAppend->setCaption(QStringLiteral("Append Next Search With Current Result"));
    label(QStringLiteral("Label1"), -1, {120, 2080, 1640, 285}, QStringLiteral("Append Operator"));
    cmbLogicalOperator = add<forms::ComboBox>(frmObject, QStringLiteral("cmbLogicalOperator"),
                                              {1780, 2030, 1500, 315});
    cmbLogicalOperator->setToolTip(QStringLiteral("Logical Operator"));
    lblSimple =
        label(QStringLiteral("lblSimple"), -1, {5400, 2080, 1080, 255}, QStringLiteral("Less<<<"));
    for (ax::Label* link : {lblExtended, lblSimple})
        link->setForeColor(0xFF0000);

    // The tops of the buttons, slab and progress bar (2235, 2715, 2805) are repeated in
    // ShowSimpleView, which Form_Load runs. A change made only here is overridden on loading.
    vbRefresh = add<buttons::StyledButton>(QStringLiteral("vbRefresh"), {2340, 2235, 1500, 405});
    vbSearch = add<buttons::StyledButton>(QStringLiteral("vbSearch"), {3990, 2235, 1500, 405});
    vbExit = add<buttons::StyledButton>(QStringLiteral("vbExit"), {5640, 2235, 1500, 405});
    imgSlabD = add<ax::Image>(QStringLiteral("imgSlabD"), {120, 2715, 7020, 60});
    imgSlabD->setStretch(true);
    imgSlabD->setPicture(bandPicture(QColor(0x1F, 0x4E, 0x79), QColor(0xFD, 0xE6, 0xE3), false));
    Xp = add<buttons::XP_ProgressBar>(QStringLiteral("Xp"), {120, 2805, 7020, 225});

    // One filter serves the three combos; as a child of the form it is destroyed with it.
    auto* refusal = new TypingRefusal(this);
    for (forms::ComboBox* combo : {cmbObject, cmbOpcode, cmbLogicalOperator})
        refusal->guard(combo);

    connect(cmbObject, &forms::ComboBox::Click, this, &frmSearch::cmbObject_Click);
    connect(chkAppend, &forms::CheckBox::Click, this, &frmSearch::chkAppend_Click);
    connect(txtValue, &ax::TextBox::KeyPress, this, &frmSearch::txtObject_KeyPress);
    connect(txtValue, &ax::TextBox::KeyUp, this, &frmSearch::txtObject_KeyUp);
    connect(txtValue, &ax::TextBox::GotFocus, this, &frmSearch::txtObject_GotFocus);
    connect(txtValue, &ax::TextBox::LostFocus, this, &frmSearch::txtObject_LostFocus);
    connect(lblExtended, &ax::Label::Click, this, &frmSearch::lblExtended_Click);
    connect(lblSimple, &ax::Label::Click, this, &frmSearch::lblSimple_Click);
    // A move over one link underlines it and clears the other; a move over Image1 or the bare form
    // clears both.
    connect(lblExtended, &ax::Label::MouseMove, this, [this] { underlineViewLinks(lblExtended); });
    connect(lblSimple, &ax::Label::MouseMove, this, [this] { underlineViewLinks(lblSimple); });
    connect(Image1, &ax::Image::MouseMove, this, [this] { underlineViewLinks(nullptr); });
    connect(vbSearch, &buttons::StyledButton::Click, this, &frmSearch::vbSearch_Click);
    connect(vbRefresh, &buttons::StyledButton::Click, this, &frmSearch::vbRefresh_Click);
    connect(vbExit, &buttons::StyledButton::Click, this, &frmSearch::vbExit_Click);
    connect(vbOrder, &buttons::StyledButton::MouseDown, this, &frmSearch::vbOrder_MouseDown);
}

// Designated initialisers have to keep the order in which the struct declares its fields.
core::RecordControls frmSearch::recordControls() const {
    return {.vbSearch = vbSearch,
            .vbExit = vbExit,
            .vbRefresh = vbRefresh,
            .Xp = Xp,
            .frmObject = frmObject};
}

void frmSearch::Form_Load() {
    cmbObject->setText(QStringLiteral("Select A Field"));
    SetDateMode(false);
    vbRefresh->setCaption(QStringLiteral("Refresh"));
    vbSearch->setCaption(QStringLiteral("Search"));
    vbExit->setCaption(QStringLiteral("Exit"));
    functions_.Init(this);
    // Set after Init, so these states hold whatever Init does to the two controls. Search stays
    // disabled until a field is picked in cmbObject_Click.
    vbSearch->setEnabled(false);
    frmObject->setEnabled(true);
    chkQS->setValue(forms::vbChecked);
    dtpTo->setValue(QDateTime(rt::Now().date(), QTime(0, 0)));
    // Cleared first, so loading the window again does not list the operators twice. front() below
    // relies on the list not being empty.
    cmbOpcode->Clear();
    for (const QString& op : search::OperatorList())
        cmbOpcode->AddItem(op);
    cmbOpcode->setText(search::OperatorList().front());
    cmbLogicalOperator->Clear();
    for (const QString& op : search::LogicalOperatorList())
        cmbLogicalOperator->AddItem(op);
    cmbLogicalOperator->setText(search::LogicalOperatorList().front());
    chkAppend->setEnabled(false);
    cmbLogicalOperator->setEnabled(false);
    if (strSelect.trimmed().isEmpty()) strSelect = kDefaultSelect;
    // Comes last: it also forgets the previous condition, unticks appending and disables sorting,
    // so each load starts without a search.
    ShowSimpleView();
}

void frmSearch::Form_Unload(int&) {
    objCallerView = nullptr;
}

void frmSearch::mouseMoveEvent(QMouseEvent* event) {
    underlineViewLinks(nullptr);
    Form::mouseMoveEvent(event);
}

// Switches between searching by text and by dates. Quick search rests in date mode, because the
// key events that trigger it come from the text box hidden here. dateMode_ tells RunSearch which
// set of inputs applies.
void frmSearch::SetDateMode(bool on) {
    for (QObject* dated :
         {control(QStringLiteral("lblObjext"), 5), control(QStringLiteral("lblObjext"), 6)})
        if (auto* w = qobject_cast<QWidget*>(dated)) w->setVisible(on);
    dtpFrom->setVisible(on);
    dtpTo->setVisible(on);
    if (auto* findWhat = control<QWidget>(QStringLiteral("lblObject"), 1))
        findWhat->setVisible(!on);
    txtValue->setVisible(!on);
    cmbOpcode->setVisible(!on);
    chkQS->setVisible(!on);
    dateMode_ = on;
}

// Asks the database for the type of a field by opening a query on that field alone. Returns 0 if
// the query fails or the type cannot be read, so a caller has to take 0 as unknown.
int frmSearch::probeFieldType(const QString& field) const {
    modDB::RecordsetPtr probe;
    int type = 0;
    // No row is needed for the field's type.
    if (modDB::OpenRecordset(QStringLiteral("select ") + core::SqlIdentifier(field) +
                                 QStringLiteral(" from ") + strTable + QStringLiteral(" limit 0"),
                             probe)) {
        try {
            type = probe->Fields().Item(0).Type();
        } catch (const rt::RuntimeError&) {
        }
    }
    // Runs after a failed open as well as after a successful one.
    modDB::CloseRecordset(probe);
    return type;
}

void frmSearch::RunSearch(QString ignored) {
    ignored.clear();
    const QString field = cmbObject->Text();
    if (field.trimmed().isEmpty() || field == kSelectField) return;

    search::SearchInputs inputs;
    inputs.field = field;
    inputs.value = txtValue->Text();
    inputs.opcode = cmbOpcode->Text();
    inputs.dateMode = dateMode_;
    inputs.from = dtpFrom->Value().date();
    inputs.to = dtpTo->Value().date();
    inputs.negate = chkNot->Value() == forms::vbChecked;
    // The type probe is passed as a function, so it costs a query only if the builder calls it.
    std::optional<core::SqlCondition> condition = search::BuildSearchCondition(
        inputs, [this](const QString& name) { return probeFieldType(name); });
    // Without a condition the caller's list and current_ stay as the last search left them.
    if (!condition) {
        forms::MsgBox(QStringLiteral("invalid opcode!"));
        return;
    }
    // current_ is tested too, because ShowSimpleView empties it while leaving the box enabled.
    // Appended searches build up from the left: A, then B with Or, then C with And gives (A Or B)
    // And C.
    if (chkAppend->Value() == forms::vbChecked && chkAppend->isEnabled() && current_)
        condition = current_->joined(search::JunctionOf(cmbLogicalOperator->Text()), *condition);

    // Stored without listFilter. The filter is joined from outside each time, as filter And (A Or
    // B), so appending with Or cannot bring in rows that the filter excludes.
    current_ = *condition;
    showInCallerList(*current_);
    chkAppend->setEnabled(true);
    cmbLogicalOperator->setEnabled(true);
    vbOrder->setEnabled(true);
}

// The query of the current search with the same filter as the list shown, but without its sort
// order. Empty until a search or a refresh has set current_.
QString frmSearch::currentQuery() const {
    if (!current_) return {};
    return search::ListQuery::sql(strSelect, strTable,
                                  listFilter.joined(core::Junction::And, *current_));
}

void frmSearch::showInCallerList(const core::SqlCondition& condition, const QString& sortField,
                                 const QString& direction) {
    const core::SqlCondition shown = listFilter.joined(core::Junction::And, condition);
    // Done before the check below, so the search is remembered even when the caller's form is
    // gone.
    search::RememberSearch(objCallerView, shown);
    if (!objCallerForm) return;  // the caller has closed
    try {
        modDB::PopulateView(
            objCallerForm, search::ListQuery::sql(strSelect, strTable, shown, sortField, direction),
            objCallerView);
    } catch (const rt::RuntimeError&) {
        // A query the database refused was reported where it ran.
    }
}

// The measures (twips) of one of the two views.
struct frmSearch::ViewMeasures {
    // Both views fill these by position, so reordering the fields silently swaps measures.
    double window, progress, buttons, frame, image, slab;
};

// Moves what lies below the frame and resizes the rest. The frame's height decides what can be
// reached: at 1678 it ends above chkAppend, whose top is 1760; at 2380 it takes in the lowest
// label, which ends at 2080 + 285 = 2365.
void frmSearch::applyView(const ViewMeasures& m) {
    setHeight(m.window);
    ax::Extender(Xp).setTop(m.progress);
    for (QWidget* button : {static_cast<QWidget*>(vbRefresh), static_cast<QWidget*>(vbSearch),
                            static_cast<QWidget*>(vbExit)})
        ax::Extender(button).setTop(m.buttons);
    ax::Extender(frmObject).setHeight(m.frame);
    ax::Extender(Image1).setHeight(m.image);
    // Either change of view unticks appending, so it has to be chosen anew.
    chkAppend->setValue(forms::vbUnchecked);
    ax::Extender(imgSlabD).setTop(m.slab);
}

// lblSimple needs no hiding here, as the shortened frame cuts it off. The rows already in the
// caller's list stay, but the condition behind them is forgotten, so the next search starts afresh
// and sorting waits for it.
void frmSearch::ShowSimpleView() {
    applyView({3600, 2805, 2235, 1678, 1485, 2715});
    lblExtended->setVisible(true);
    current_.reset();
    vbOrder->setEnabled(false);
}

// Keeps current_, unlike the simple view, so a search made before "More>>>" can still be appended
// to.
void frmSearch::ShowExtendedView() {
    applyView({4245, 3435, 2865, 2380, 2180, 3345});
    lblExtended->setVisible(false);
}

void frmSearch::cmbObject_Click() {
    vbSearch->setEnabled(true);
    SetDateMode(search::IsDateField(cmbObject->Text()));
}

void frmSearch::chkAppend_Click() {
    // With quick search left on, each key released would join one more condition: typing "ab"
    // would append "a" and then "ab".
    if (chkAppend->Value() == forms::vbChecked) chkQS->setValue(forms::vbUnchecked);
}

void frmSearch::txtObject_KeyPress(int& KeyAscii) {
    // The apostrophe delimits text in SQL. Setting KeyAscii to 0 drops the character.
    if (KeyAscii == '\'') {
        KeyAscii = 0;
        forms::Beep();
    }
}

// Uses the key's release because the box then already holds the new character; at KeyPress it
// would still have the old text.
void frmSearch::txtObject_KeyUp(int&, int&) {
    if (chkQS->Value() == forms::vbChecked) RunSearch(QString());
}

void frmSearch::txtObject_GotFocus() {
    modFunctioins::HighlightTextBox(this, 1, 1);
}

void frmSearch::txtObject_LostFocus() {
    modFunctioins::UnhighlightTextBox(this, 1, 1);
}

void frmSearch::lblExtended_Click() {
    ShowExtendedView();
}

void frmSearch::lblSimple_Click() {
    ShowSimpleView();
}

void frmSearch::underlineViewLinks(ax::Label* hovered) {
    for (ax::Label* link : {lblExtended, lblSimple})
        link->Font()->setUnderline(link == hovered);
}

void frmSearch::vbSearch_Click() {
    RunSearch(QString());
    // Stepped only after the search has returned, so the bar does not measure its progress.
    for (int step = 0; step < 10; ++step)
        modFunctioins::StepProgress(this, 9);
    modFunctioins::ProgressComplete = false;
}

void frmSearch::vbRefresh_Click() {
    // An empty condition, not an empty optional: every row that listFilter allows is listed, and
    // currentQuery and sorting still have a query to work with.
    current_ = core::SqlCondition();
    showInCallerList(*current_);
    vbOrder->setEnabled(true);
}

void frmSearch::vbExit_Click() {
    functions_.ExitButton(this, 1, 1, nullptr, nullptr, {}, {}, false);
}

void frmSearch::vbOrder_MouseDown(int16_t&, int16_t&, float&, float&) {
    const QString field = cmbObject->Text();
    if (field == kSelectField) return;
    // The caption is the only record of the sort direction, so it has to be read before the next
    // line replaces it.
    const QString direction = search::SortDirection(vbOrder->Caption());
    vbOrder->setCaption(search::NextSortCaption(vbOrder->Caption()));
    // The sort is not stored in current_, so the next search lists its rows without it.
    showInCallerList(current_.value_or(core::SqlCondition()), field, direction);
}
