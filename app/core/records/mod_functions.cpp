/*
 * Carries out the shared work of the record windows: button captions and states, box colours,
 * progress, alerts for required boxes, loading the chosen list row into the boxes, key numbering
 * and pictures. The button captions hold the mode: SetButtonStates and ResetButtons write them,
 * and LoadSelectedRecord reads them to learn whether an entry is under way. Several helpers take
 * an empty control array to mean the window's own, looked up by name. Key numbering and picture
 * binding share one recordset, so they must not be nested. Cosmetic steps swallow runtime errors,
 * while key numbering and photograph saving let them reach the caller.
 */
#include "core/records/mod_functions.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>

#include "activex/font.h"
#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "ado/recordset.h"
#include "ado/value_text.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"
#include "core/data/view_fillers.h"
#include "core/lookup/lookup.h"
#include "core/records/record_window.h"
#include "core/sql_text.h"
#include "forms/combo_box.h"
#include "forms/common_dialog.h"
#include "forms/form.h"
#include "forms/list_view.h"
#include "forms/msgbox.h"
#include "forms/ole_color.h"
#include "grid/ledger_grid.h"
#include "runtime/convert.h"
#include "runtime/doevents.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "window/metrics.h"

namespace modFunctioins {

// StepProgress sets this when the bar is full and does nothing while it is set, so a new run needs
// it false beforehand.
bool ProgressComplete = false;
// Reused and closed by NextNumber, NextPrefixedId and BindPicture; a row read through it does not
// outlast a call to one of them.
modDB::RecordsetPtr HelperRecordset;

namespace {

// One object behind a reference, so that setProgressPause assigns what StepProgress reads. It
// starts empty, which selects the fixed sleep.
std::function<void()>& progressPause() {
    static std::function<void()> pause;
    return pause;
}

// Runs the step; a runtime error ends only this step.
template <class F>
void ignoringErrors(F&& step) {
    // Only rt::RuntimeError is stopped here; other exceptions pass through. What follows the
    // failing statement inside the step is skipped, so loops that must reach each control wrap
    // every element separately.
    try {
        step();
    } catch (const rt::RuntimeError&) {
    }
}

// A window need not have all the buttons; a null one is passed over, here and in setEnabled.
void setCaption(buttons::StyledButton* button, const QString& caption) {
    if (button) button->setCaption(caption);
}

void setEnabled(QWidget* control, bool enabled) {
    if (control) control->setEnabled(enabled);
}

// The bounds are inclusive control indexes, not positions in the vector. Gaps in the array are
// skipped, and equal bounds colour a single box.
void setBoxColor(forms::Form* window, int first, int last, TextBoxes boxes, uint32_t colour) {
    if (boxes.empty()) boxes = textBoxesOf(window);
    for (int i = first; i <= last; ++i)
        if (ax::TextBox* box = elementAt(boxes, i)) box->setBackColor(colour);
}

template <class T>
std::vector<T*> arrayOf(forms::Form* window, const QString& name) {
    return window ? window->controlArray<T>(name) : std::vector<T*>{};
}

// A missing button gives an empty text, which equals neither "Save" nor "Update", so such a window
// counts as not being in that mode.
QString caption(const buttons::StyledButton* button) {
    return button ? button->Caption() : QString();
}

bool isStaffWindow(const forms::Form* window) {
    return window && window->Name().toLower() == QLatin1String("frmstaff");
}

QString keyLiteral(const forms::Form* window, const QString& key) {
    // Keys come from the record list; a key that is not a plain number is quoted.
    if (!isStaffWindow(window) && rt::IsNumeric(key)) return key;
    // In the staff window even 12 is quoted; elsewhere 12 stays bare and AB12 is quoted.
    return core::SqlQuote(key);
}

// Order and null elements are kept, so positions in the list match those in the array.
QList<QWidget*> widgets(const auto& array) {
    QList<QWidget*> list;
    for (auto* element : array)
        list.append(element);
    return list;
}

// Fills every box from the record the query selects; false, said to the user, when the boxes
// do not show it whole.
bool loadWhole(const QString& query, const TextBoxes& boxes, const Labels& labels) {
    modDB::RecordsetPtr record;
    // A query the database refuses was reported where it ran.
    if (!modDB::OpenRecordset(query, record)) return false;
    // Two failures are told apart: a false result is reported as a deleted record, a runtime error
    // as one that was loaded only in part. After the latter some boxes may already be filled, so
    // the caller has to clear them.
    try {
        if (modDB::LoadRecordToControls(query, widgets(boxes), widgets(labels), record))
            return true;
        forms::MsgBox(QStringLiteral("This record no longer exists: it has been deleted "
                                     "meanwhile, perhaps by another user."),
                      forms::vbExclamation);
    } catch (const rt::RuntimeError& error) {
        // Closed before the message, so the recordset is not held open while the user reads it.
        modDB::CloseRecordset(record);
        forms::MsgBox(QStringLiteral("This record could not be shown whole, so it cannot be "
                                     "edited or deleted.\r\nTechnical Info: ") +
                          error.description() + rt::Str(error.number()),
                      forms::vbExclamation);
    }
    return false;
}

}  // namespace

// Replaces the 40 ms sleep between progress steps; passing an empty function brings the sleep
// back.
void setProgressPause(std::function<void()> pause) {
    progressPause() = std::move(pause);
}

TextBoxes textBoxesOf(forms::Form* window, const QString& name) {
    return arrayOf<ax::TextBox>(window, name);
}
Labels labelsOf(forms::Form* window, const QString& name) {
    return arrayOf<ax::Label>(window, name);
}
Images imagesOf(forms::Form* window, const QString& name) {
    return arrayOf<ax::Image>(window, name);
}

// Finds an element by its control index, not its position: with indexes 0, 1 and 3, asking for 3
// gives the third element and asking for 2 gives null. Callers must therefore test the result.
template <class T>
T* elementAt(const std::vector<T*>& array, int index) {
    for (T* element : array)
        if (element && element->extender().isArrayElement() && element->Index() == index)
            return element;
    return nullptr;
}
// The template's body is visible only in this source file, so other sources can link to just these
// instantiations. A further element type needs its own line here.
template ax::TextBox* elementAt(const TextBoxes&, int);
template ax::Label* elementAt(const Labels&, int);
template ax::Image* elementAt(const Images&, int);

void StepProgress(forms::Form* window, int16_t steps) {
    if (ProgressComplete) return;
    auto* bar = core::recordControlsOf(window).Xp;
    // Zero steps would divide by zero and add nothing instead. Rounding means the steps need not
    // add up to 100: 3 steps give 33 each, 99 in all, and 8 steps give 12 each (12.5 rounded to
    // even), 96 in all.
    const int increment = steps == 0 ? 0 : int(rt::roundHalfEven(100.0 / steps));
    if (bar) bar->setValue(std::min(bar->Value() + increment, bar->Max()));
    // The bar is seen to move, and the windows behind it show what the work changed; input
    // waits meanwhile.
    rt::LetWindowsPaint();
    if (progressPause())
        progressPause()();
    else
        QThread::msleep(40);
    // A full bar is emptied at once and the flag set, so surplus calls return before touching it.
    if (bar && bar->Value() >= bar->Max()) {
        bar->setValue(0);
        ProgressComplete = true;
    }
}

void HighlightTextBox(forms::Form* window, int first, int last, TextBoxes boxes) {
    // One guard covers the whole range: a box that raises an error leaves the boxes after it in
    // their old colour.
    ignoringErrors([&] { setBoxColor(window, first, last, std::move(boxes), kFocusColor); });
}

void UnhighlightTextBox(forms::Form* window, int first, int last, TextBoxes boxes) {
    ignoringErrors([&] { setBoxColor(window, first, last, std::move(boxes), kBoxColor); });
}

void StyleButtons(forms::Form* window) {
    const core::RecordControls c = core::recordControlsOf(window);
    // Each button has its own guard, so one that refuses the style does not keep the rest from
    // getting it.
    for (buttons::StyledButton* b : {c.vbUpload, c.vbClear, c.vbRemove, c.vbRefresh, c.vbNew,
                                     c.vbEdit, c.vbDelete, c.vbSearch, c.vbExit, c.vbPrint})
        if (b) ignoringErrors([&] { b->setButtonStyle(2); });
    for (buttons::StyledButton* b :
         {c.vbNew, c.vbEdit, c.vbDelete, c.vbSearch, c.vbExit, c.vbPrint})
        if (b) ignoringErrors([&] { b->setGradientMode(4); });
}

void StyleControls(forms::Form* window) {
    if (!window) return;
    for (ax::Label* label : labelsOf(window)) {
        ignoringErrors([&] {
            label->setForeColor(kLabelColor);
            label->Font()->setSize(11);
        });
    }
    // Boxes and labels are paired by equal index. The label's caption becomes the box's tooltip,
    // which ValidateRequired later puts into its message, so this has to run before a required box
    // can be named to the user.
    const Labels labels = labelsOf(window);
    for (ax::TextBox* box : textBoxesOf(window)) {
        ignoringErrors([&] {
            const int index = box->Index();
            UnhighlightTextBox(window, index, index);
            box->setLocked(false);
            if (ax::Label* label = elementAt(labels, index)) box->setToolTipText(label->Caption());
            box->Font()->setSize(11);
        });
    }
    // Read after the loop above has coloured the boxes, so the combos match them. Without a box 0
    // the combos keep their own colour.
    ax::TextBox* first = elementAt(textBoxesOf(window), 0);
    for (auto* combo : arrayOf<forms::ComboBox>(window, QStringLiteral("cmbObject")))
        if (first) combo->setBackColor(first->BackColor());
    if (QWidget* frame = core::recordControlsOf(window).frmObject)
        forms::applyBackColor(frame, kWindowColor);
    window->setBackColor(kWindowColor);
}

void ClearTextBoxes(TextBoxes boxes, forms::Form* window) {
    if (boxes.empty()) boxes = textBoxesOf(window);
    for (ax::TextBox* box : boxes)
        ignoringErrors([&] { box->setText(QString()); });
}

void ClearControls(forms::Form* window, int first, int last, TextBoxes boxes) {
    if (boxes.empty()) boxes = textBoxesOf(window);
    // A last index of 0 means the whole window, combos included; any other value clears only the
    // boxes from first to last. The range 0 to 0 therefore cannot be used to clear box 0 alone.
    if (last != 0) {
        for (int i = first; i <= last; ++i)
            if (ax::TextBox* box = elementAt(boxes, i)) box->setText(QString());
        return;
    }
    ClearTextBoxes(boxes, window);
    for (auto* combo : arrayOf<forms::ComboBox>(window, QStringLiteral("cmbObject")))
        ignoringErrors([&] { combo->setText(QString()); });
}

// Puts the window into its idle state, with no record chosen: New and Search are offered, Edit and
// Delete are not, and the entry frame is closed. ResetButtons is the counterpart for a chosen
// record.
void SetButtonStates(forms::Form* window, QWidget* frame, QWidget* view, TextBoxes boxes,
                     Images alerts) {
    const core::RecordControls c = core::recordControlsOf(window);
    // All the steps share one guard, so a runtime error in one leaves out those after it; the
    // captions and states come first.
    ignoringErrors([&] {
        setEnabled(frame, false);
        setEnabled(c.frmObject, false);
        setCaption(c.vbNew, QStringLiteral("New"));
        setCaption(c.vbDelete, QStringLiteral("Delete"));
        setEnabled(c.vbNew, true);
        setEnabled(c.vbDelete, false);
        setCaption(c.vbExit, QStringLiteral("Exit"));
        setCaption(c.vbEdit, QStringLiteral("Edit"));
        setEnabled(c.vbEdit, false);
        setEnabled(c.vbViewImage, false);
        setEnabled(view, true);
        setCaption(c.vbSearch, QStringLiteral("Search"));
        setEnabled(c.vbSearch, true);
        if (c.Xp) c.Xp->setValue(0);
        if (c.imgObject) ClearPicture(c.imgObject);
        UnhighlightTextBox(window, 0, 0, boxes);
        HideAlerts(window, alerts);
        HideLookupForms();
    });
}

// Sets the idle captions like SetButtonStates, but with Edit and Delete enabled, since a record is
// there to act on. Frame, list, alerts and box colours are left alone.
void ResetButtons(forms::Form* window) {
    const core::RecordControls c = core::recordControlsOf(window);
    ignoringErrors([&] {
        setCaption(c.vbEdit, QStringLiteral("Edit"));
        setCaption(c.vbNew, QStringLiteral("New"));
        setCaption(c.vbExit, QStringLiteral("Exit"));
        setEnabled(c.vbEdit, true);
        setEnabled(c.vbNew, true);
        setEnabled(c.vbDelete, true);
    });
}

void HideAlerts(forms::Form* window, Images alerts) {
    if (alerts.empty()) alerts = imagesOf(window);
    for (ax::Image* icon : alerts)
        icon->setVisible(false);
}

void TagLabelsWithFieldNames(forms::Form* window, Labels labels) {
    // With neither a window nor labels there is nothing to tag; either one is enough.
    if (!window && labels.empty()) {
        forms::MsgBox(QStringLiteral("One Of The optional Parameters Is Required!"),
                      forms::vbInformation);
        return;
    }
    if (labels.empty()) labels = labelsOf(window);
    // The tag is the field name the boxes are written to: a caption "First Name" gives First_Name.
    // Rewording a caption thus redirects its box to another field.
    for (ax::Label* label : labels)
        label->setTag(label->Caption().replace(QLatin1Char(' '), QLatin1Char('_')));
}

// False means only that the user chose to keep the entry under way. True is also returned when no
// record could be shown, in which case the boxes are empty and the buttons idle.
bool LoadSelectedRecord(forms::Form* window, const QString& table, const QString& keyField,
                        const QString& extraCriteria, QWidget* view, TextBoxes boxes,
                        Labels labels) {
    const core::RecordControls c = core::recordControlsOf(window);
    if (caption(c.vbNew) == QLatin1String("Save") || caption(c.vbEdit) == QLatin1String("Update")) {
        const int answer =
            forms::MsgBox(QStringLiteral("Do You Want To Cancel The Current Process?"),
                          forms::vbInformation + forms::vbYesNo, QStringLiteral("Cancel"));
        if (answer == forms::vbNo) return false;
    }
    if (!view) view = c.lvwObject;
    if (boxes.empty()) boxes = textBoxesOf(window);
    if (labels.empty()) labels = labelsOf(window);

    int count = 0;
    QString key;
    // A view that is neither a grid nor a list view leaves the count at 0 and is treated as having
    // no row chosen.
    if (auto* grid = qobject_cast<grid::LedgerGrid*>(view)) {
        // No current row (a refill dropped it): nothing is chosen.
        count = grid->Row() < 0 ? 0 : grid->Rows();
        key = grid->Text();
    } else if (auto* list = qobject_cast<forms::ListView*>(view)) {
        count = list->ListItems().Count();
        // No row chosen yet: nothing to load.
        if (!list->SelectedItem().isNothing()) key = list->SelectedItem().Text();
        if (list->SelectedItem().isNothing()) count = 0;
    }
    // Leaves Save or Update mode, whose cancelling the user has just accepted, and enables Edit
    // and Delete. The two failure paths below take that back through SetButtonStates.
    ResetButtons(window);
    if (count == 0) {
        // The boxes show no record, and Edit and Delete have none to act on.
        SetButtonStates(window);
        ClearTextBoxes(boxes, window);
        return true;
    }
    // The extra criteria are appended as they stand, so they must bring their own leading space
    // and "and": "... where ID=12" followed by " and Active=1".
    const QString query = QStringLiteral("select * from ") + table + QStringLiteral(" where ") +
                          keyField + QStringLiteral("=") + keyLiteral(window, rt::Trim(key));
    if (!loadWhole(query + extraCriteria, boxes, labels)) {
        // Half-filled boxes would be written over the chosen record by Update: none is shown,
        // and Edit and Delete have none to act on.
        SetButtonStates(window);
        ClearTextBoxes(boxes, window);
        return true;
    }
    if (isStaffWindow(window))
        BindPicture(c.imgObject, query + extraCriteria, QStringLiteral("Photograph"));
    return true;
}

// True means a required box is blank and has been reported, so the caller must not write; false
// lets it go on. A window without boxes gives false too.
bool ValidateRequired(forms::Form* window, TextBoxes boxes, const Images& alerts, int16_t& first,
                      int16_t& last) {
    if (boxes.empty()) boxes = textBoxesOf(window);
    if (boxes.empty()) return false;
    // The caller's bounds are filled in, not just read: with boxes indexed 0 to 7, a last of 0
    // comes back as 7. This relies on the array's front and back holding its lowest and highest
    // index.
    if (last == 0) last = boxes.back()->Index();
    if (first == 0) first = boxes.front()->Index();
    for (int i = first; i <= last; ++i) {
        ax::TextBox* box = elementAt(boxes, i);
        // Text made only of spaces counts as blank. The tag is compared with case, so "required"
        // does not mark a box.
        if (!box || !rt::Trim(box->Text()).isEmpty() ||
            rt::Trim(box->Tag()) != QLatin1String("Required"))
            continue;
        // Focusing can raise an error, which skips the alert; an invalid procedure call is passed
        // over silently, others are shown. Either way the result below is still true, so the blank
        // box stops the write.
        try {
            box->SetFocus();
            SetAlert(
                window, int16_t(i),
                QStringLiteral("The ") + box->ToolTipText() + QStringLiteral(" Field Is Required!"),
                alerts);
            if (auto* record = dynamic_cast<core::RecordWindow*>(window)) record->showBox(i);
        } catch (const rt::RuntimeError& error) {
            if (error.number() != rt::err::InvalidProcedureCall)
                forms::MsgBox(QStringLiteral("An Unknown Error Occurred\r\nTechnical Info: ") +
                                  error.description() + rt::Str(error.number()),
                              forms::vbExclamation);
        }
        return true;
    }
    return false;
}

// Only prepares the blinking: it records the icon's index, the icons and the window, and puts the
// message into the icon's tooltip. BlinkAlerts then shows and hides the icon from these.
void SetAlert(forms::Form* window, int16_t index, const QString& message, Images alerts) {
    ignoringErrors([&] {
        AlertBlink& blink = startAlertBlink();
        blink.AlertIndex = index;
        if (alerts.empty()) alerts = imagesOf(window);
        blink.AlertImages.assign(alerts.begin(), alerts.end());
        if (ax::Image* icon = elementAt(alerts, index)) icon->setToolTipText(message);
        blink.AlertForm = window;
    });
}

// Handles one tick and returns whether another is wanted.
bool BlinkAlerts(AlertBlink& blink) {
    blink.visible = !blink.visible;
    Images icons;
    for (const auto& icon : blink.AlertImages)
        if (icon) icons.push_back(icon);
    // The stored list is tested, not the filtered one: the window is asked only when no icons were
    // stored, not when the stored ones have become null.
    if (blink.AlertImages.empty()) icons = imagesOf(blink.AlertForm);
    // The first tick hides all the icons, so an alert left from an earlier box does not stay
    // beside the new one.
    if (blink.ticks == 0)
        for (ax::Image* icon : icons)
            icon->setVisible(false);
    ax::Image* blinking = elementAt(icons, blink.AlertIndex);
    if (blinking) blinking->setVisible(blink.visible);
    // Ticks 1 to 9 ask for another; the tenth resets the counter for the next alert and leaves the
    // icon visible, whatever phase the blinking was in.
    if (++blink.ticks < 10) return true;
    blink.ticks = 0;
    if (blinking) blinking->setVisible(true);
    return false;
}

void YieldEvents(forms::Form*) {
    // Other handlers may run inside this call, so callers cannot assume that the window's state is
    // the same afterwards.
    rt::DoEvents();
}

QString NextNumber(const QString& prefix, const QString& keyQuery) {
    QVariant highest;
    // The key query must name its result column Maximum.
    if (modDB::OpenRecordset(keyQuery, HelperRecordset) && !HelperRecordset->BOF())
        highest = HelperRecordset->Fields().Item(QStringLiteral("Maximum")).Value();
    const QString text = highest.isNull() ? QStringLiteral("0") : ado::valueText(highest);
    // With prefix ST, a highest key of ST41 gives 41 + 1 and so ST42. An empty table gives the
    // text "0", of which nothing is left after the prefix; that reads as 0 and gives ST1. Str puts
    // a space before a positive number, hence the Trim.
    const double next = rt::Val(text.mid(prefix.size())) + 1;
    modDB::CloseRecordset(HelperRecordset);
    return prefix + rt::Trim(rt::Str(next));
}

// Gives the lowest unused number below the highest one, or else the highest plus one. With numbers
// 1, 2 and 4 in use the result has 3; with 1, 2 and 3 it has 4; with no rows it has 1.
QString NextPrefixedId(const QString& prefix, const QString& keyQuery, const QString& head,
                       const QString& keyField, const QString& suffix) {
    HelperRecordset = std::make_shared<ado::Recordset>();
    int highest = 0;
    if (modDB::OpenRecordset(keyQuery, HelperRecordset) && !HelperRecordset->BOF()) {
        const ado::Field key = HelperRecordset->Fields().Item(keyField);
        for (HelperRecordset->MoveFirst(); !HelperRecordset->EOF_(); HelperRecordset->MoveNext()) {
            // Keys above the 16-bit range raise overflow (6), which ends the save.
            const int16_t number =
                rt::CInt(rt::Val(ado::valueText(key.Value()).mid(prefix.size())));
            highest = std::max<int>(highest, number);
        }
    }
    modDB::CloseRecordset(HelperRecordset);
    // The rest of the key query's condition applies to each candidate too.
    QString condition;
    // "where Dept=2" becomes " and Dept=2", to follow the condition already in the head. The word
    // is matched in lower case only, and each occurrence after the first is replaced as well.
    const qsizetype where = keyQuery.indexOf(QStringLiteral("where"));
    if (where >= 0)
        condition = QStringLiteral(" ") +
                    keyQuery.mid(where).replace(QStringLiteral("where"), QStringLiteral("and"));
    QString result;
    // The highest number is known to be taken, so the search stops before it. Each candidate costs
    // one query.
    for (int i = 1; i < highest && result.isEmpty(); ++i) {
        const QString candidate = prefix + QString::number(i) + suffix;
        // The head must end inside an open quote, which is closed here after the candidate. A
        // query the database refuses does not make the candidate count as free; the search moves
        // on.
        if (modDB::OpenRecordset(head + candidate + QStringLiteral("'") + condition,
                                 HelperRecordset) &&
            HelperRecordset->BOF())
            result = candidate;
        modDB::CloseRecordset(HelperRecordset);
    }
    if (result.isEmpty()) result = prefix + QString::number(highest + 1) + suffix;
    modDB::CloseRecordset(HelperRecordset);
    return result;
}

void CenterForm(forms::Form* window) {
    if (!window) return;
    ignoringErrors([&] {
        // Metrics come in pixels while the window is moved in twips. At 15 twips to the pixel a
        // 1920 pixel screen is 28800 wide, so a window 12000 wide is placed at 8400.
        const double screenWidth = rt::PixelsToTwipsX(wnd::GetSystemMetrics(wnd::SM_CXSCREEN));
        const double screenHeight = rt::PixelsToTwipsY(wnd::GetSystemMetrics(wnd::SM_CYSCREEN));
        window->Move((screenWidth - window->Width()) / 2, (screenHeight - window->Height()) / 2);
        if (buttons::XP_ProgressBar* bar = core::recordControlsOf(window).Xp)
            ax::Extender(bar).setWidth(window->ScaleWidth() - 1000);
        // The log-in window's icon is the program's.
        window->setWindowIcon(QApplication::windowIcon());
    });
}

void NumericKeys(int& keyAscii) {
    // Digits, backspace (8) and the point pass; anything else is discarded by zeroing the caller's
    // key code. Single keys are judged, not the text they add up to.
    if ((keyAscii > '9' || keyAscii < '0') && keyAscii != 8 && keyAscii != '.') {
        keyAscii = 0;
        forms::Beep();
    }
}

// The pieces start at index 1, as element 0 stays empty: "a", CR LF, "b" gives "", "a", "b". Empty
// text gives one empty element. An empty delimiter is replaced by CR in the caller's variable too.
void SplitString(const QString& text, QStringList& parts, QString& delimiter) {
    if (delimiter.isEmpty()) delimiter = QStringLiteral("\r");
    if (text.isEmpty()) {
        parts = QStringList{QString()};
        return;
    }
    parts = QStringList{QString(), QString()};
    for (int i = 0; i < text.size(); ++i) {
        if (QString(text[i]) != delimiter) {
            parts.last() += text[i];
            continue;
        }
        // Text that begins with the delimiter is refused with a message, leaving two empty
        // elements.
        if (i == 0) {
            forms::MsgBox(QStringLiteral("Invalid Program Logic"));
            return;
        }
        parts.append(QString());
        if (delimiter == QLatin1String("\r")) ++i;  // the LF of CR LF
    }
}

void UploadPicture(ax::Image* image, float limitKilobytes) {
    if (!image) return;
    forms::OpenFileRequest request;
    request.owner = image->window();
    request.title = QStringLiteral("Open");
    request.filters = {
        {QStringLiteral("Pictures"), QStringLiteral("*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.ico")},
        {QStringLiteral("All Files"), QStringLiteral("*.*")}};
    const std::optional<QString> path = forms::GetOpenFileName(request);
    if (!path) return;
    QFile file(*path);
    if (!file.exists()) return;
    // A limit of 0 or less means no limit.
    if (limitKilobytes > 0) {
        // The size is rounded to two decimals before the comparison, so it agrees with the figure
        // shown: 204805 bytes are 200.0049 KB, count as 200 and pass a limit of 200.
        const float size =
            float(rt::Val(rt::Format(double(file.size()) / 1024, QStringLiteral("#0.##"))));
        if (size > limitKilobytes) {
            forms::MsgBox(QStringLiteral("The file size is too large!\r\nYou should compress the "
                                         "file before uploading.\r\nMaximum file size allowed: ") +
                              rt::CStrSingle(limitKilobytes) +
                              QStringLiteral(" kilobytes\r\nThe file size you attempted to upload "
                                             "is: ") +
                              rt::Format(double(size), QStringLiteral("#,###,###0.##")) +
                              QStringLiteral(" kilobytes"),
                          forms::vbExclamation);
            return;
        }
    }
    ignoringErrors([&] {
        const gdi::Picture picture = gdi::Picture::load(*path);
        if (picture.image().isNull()) return;  // not a picture: the image stays as it was
        image->setPicture(picture);
    });
}

void BindPicture(ax::Image* image, const QString& query, const QString& field,
                 modDB::RecordsetPtr recordset) {
    if (!image) return;
    ignoringErrors([&] {
        // A recordset passed in is read at its current row and the query is not run.
        if (!recordset) {
            modDB::OpenRecordset(query, HelperRecordset);
            recordset = HelperRecordset;
        }
        QVariant value;
        // State 1 is an open recordset. A closed or empty one leaves the value null, which clears
        // the image below.
        if (recordset && recordset->State() == 1 && !recordset->BOF())
            value = recordset->Fields().Item(field).Value();
        const QImage stored = value.isNull() ? QImage() : QImage::fromData(value.toByteArray());
        // Missing or undecodable data clears the image, so the previous record's picture is not
        // left beside the new record.
        if (stored.isNull())
            ClearPicture(image);
        else
            image->setPicture(gdi::Picture::fromImage(stored));
    });
    // Outside the guard, so the shared recordset is closed even when reading or decoding raised an
    // error.
    modDB::CloseRecordset(HelperRecordset);
}

// Only assigns the bytes to the field; updating the row remains with the caller. Any failure to
// open the file is raised as file not found.
void ReadFileToField(ado::Recordset& recordset, const QString& field, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) rt::raise(rt::err::FileNotFound);
    recordset.Fields().Item(field).setValue(file.readAll());
}

void SavePhotograph(forms::Form* window, ado::Recordset& recordset) {
    if (!isStaffWindow(window)) return;
    ax::Image* photo = core::recordControlsOf(window).imgObject;
    // Without a picture the placeholder's image is stored, so the field is written in either case.
    const QImage picture = photo && !photo->Picture().image().isNull() ? photo->Picture().image()
                                                                       : noPicture().image();
    // A file of our own, made new (never one someone placed there), readable only by us,
    // and removed whatever happens.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/TempPics-XXXXXX.pics"));
    if (!file.open() || !picture.save(&file, "PNG") || !file.flush())
        rt::raise(rt::err::PathFileAccessError);
    // Closing does not delete a QTemporaryFile, so it can be read again by name. If reading raises
    // an error, the object's destructor removes the file.
    file.close();
    ReadFileToField(recordset, QStringLiteral("Photograph"), file.fileName());
    RemoveFile(file.fileName());
}

void RemoveFile(const QString& path) {
    QFile::remove(path);
}

}  // namespace modFunctioins
