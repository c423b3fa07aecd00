/*
 * Runs the New, Edit, Exit and Delete buttons of record windows. A button's caption is the state:
 * the first press on New or Edit opens the entry boxes and turns the caption into Save or Update,
 * and the next press validates and writes. Both writes go through writeRecord and writeInGroup,
 * which store the row inside one WriteTransaction; then the list is refilled and the buttons are
 * reset. The steps share recordset_ (the row being written), writtenKey_ (the key to choose in the
 * list afterwards) and ProgressComplete.
 */
#include "core/records/basic_functions.h"

#include <QDateTime>

#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "ado/enums.h"
#include "ado/errors.h"
#include "ado/recordset.h"
#include "buttons/styled_button.h"
#include "com/dispatch.h"
#include "core/data/view_fillers.h"
#include "core/data/write_transaction.h"
#include "core/lookup/lookup.h"
#include "core/records/chosen_row.h"
#include "core/records/record_deletion.h"
#include "core/records/record_window.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "grid/ledger_grid.h"
#include "runtime/convert.h"
#include "runtime/format.h"

namespace core {

using namespace modFunctioins;

namespace {

constexpr int32_t kFieldCannotTakeValue = int32_t(0x80040E21);

// A value its field cannot take: the provider's refusal or a failed conversion.
bool isUnstorableValue(const rt::RuntimeError& error) {
    return error.number() == kFieldCannotTakeValue || error.number() == ado::err::DataConversion;
}

// What a field of the type takes, for the message about a value it cannot take.
QString expectedValue(int type) {
    switch (type) {
        case ado::adDate:
            return QStringLiteral("a date");
        case ado::adBoolean:
            return QStringLiteral("Yes or No");
        case ado::adInteger:
        case ado::adSmallInt:
            return QStringLiteral("a whole number");
        case ado::adDouble:
            return QStringLiteral("a number");
        default:
            return QStringLiteral("a value of its kind");
    }
}

// Swallows runtime errors alone; other exceptions pass through. The action stops at the statement
// that failed, so its remaining steps are skipped. Steps that must run independently need a call
// each.
template <class F>
void ignoringErrors(F&& action) {
    try {
        action();
    } catch (const rt::RuntimeError&) {
    }
}

QString captionOf(const buttons::StyledButton* button) {
    return button ? button->Caption() : QString();
}

void setCaption(buttons::StyledButton* button, const QString& caption) {
    if (button) button->setCaption(caption);
}

void setEnabled(QWidget* control, bool enabled) {
    if (control) control->setEnabled(enabled);
}

void focusBox(const TextBoxes& boxes, int index) {
    if (ax::TextBox* box = elementAt(boxes, index)) box->SetFocus();
}

// Refills the record list. A query the database refuses was reported where it ran: the
// engine goes on with its next step.
void refillList(forms::Form* window, const QString& query, QWidget* view) {
    ignoringErrors([&] { modDB::PopulateView(window, query, view); });
}

QWidget* firstFieldBox(forms::Form* window) {
    return window->control<QWidget>(QStringLiteral("txtObject"), 1);
}

// The number of the record as shown in box 0, or 0 when the window has no such box. CInt narrows
// it to 16 bits.
int16_t firstBoxNumber(forms::Form* window) {
    const auto* box = window->control<ax::TextBox>(QStringLiteral("txtObject"), 0);
    return box ? rt::CInt(rt::Val(box->Text())) : 0;
}

// The frequency-type window writes the rules of the saved type in the same group of writes;
// false when they were not written.
bool writeFrequencyRules(forms::Form* window, const char* procedure) {
    // Other windows have no rules to write and report success, so that their commit goes ahead.
    if (window->Name() != QLatin1String("frmFrequencyType")) return true;
    return com::Invoke(window, QLatin1String(procedure), {firstBoxNumber(window)}).toBool();
}

}  // namespace

// Cleans up after an error thrown in the middle of a write: the open recordset is dropped and the
// button, disabled for the write, works again. The entry boxes keep what the user typed.
void BasicFunctions::abandonWrite(buttons::StyledButton* button) {
    ProgressComplete = false;
    modDB::CloseRecordset(recordset_);
    setEnabled(button, true);
}

void BasicFunctions::Init(forms::Form* window) {
    StyleControls(window);
    StyleButtons(window);
    SetButtonStates(window);
    // Wrapped separately, so a failure to size the list does not keep the labels from getting
    // their field names. writeFields finds the field of a box through the Tag of its label.
    ignoringErrors([&] { modDB::SizeListColumns(window); });
    ignoringErrors([&] { TagLabelsWithFieldNames(window); });
    CenterForm(window);
}

// Settles which controls a button press works on. With arraysGiven the caller's set is used as it
// is, and the range comes from its boxes: indexes 1 to 8 give first 1 and last 8. Without it, the
// missing parts alone are looked up in the window, and first and last stay as passed.
void BasicFunctions::complete(forms::Form* window, Arrays& arrays, bool arraysGiven, int16_t& first,
                              int16_t& last) {
    if (arraysGiven) {
        if (!arrays.boxes.empty()) {
            first = arrays.boxes.front()->Index();
            last = arrays.boxes.back()->Index();
        }
        return;
    }
    if (arrays.boxes.empty()) arrays.boxes = textBoxesOf(window);
    if (arrays.labels.empty()) arrays.labels = labelsOf(window);
    const RecordControls controls = recordControlsOf(window);
    if (!arrays.view) arrays.view = controls.mshfgObject;
    if (!arrays.frame) arrays.frame = controls.frmObject;
    if (arrays.alerts.empty()) arrays.alerts = imagesOf(window);
}

void BasicFunctions::NewButton(forms::Form* window, int16_t& first, int16_t& last,
                               const QString& table, const QString& keyField,
                               const QString& keyQuery, int16_t keyBoxIndex,
                               const QString& keyPrefix, bool& saved, bool wholeTable,
                               TextBoxes boxes, Labels labels, QWidget* view, QWidget* frame,
                               bool arraysGiven, Images alerts, const QString& refreshQuery,
                               bool& enteredNew) {
    enteredNew = false;
    Arrays arrays{std::move(boxes), std::move(labels), view, frame, std::move(alerts)};
    complete(window, arrays, arraysGiven, first, last);
    const RecordControls c = recordControlsOf(window);
    // Any other caption, Save in particular, means that entry is under way and this press stores
    // the record.
    if (captionOf(c.vbNew) == QLatin1String("New")) {
        ClearTextBoxes(arrays.boxes, window);
        // One guarded group: an error ends the remaining steps, yet the press still counts as
        // having entered the new-record state below.
        ignoringErrors([&] {
            ClearPicture(c.imgObject);
            setEnabled(arrays.view, false);
            setEnabled(arrays.frame, true);
            setCaption(c.vbNew, QStringLiteral("Save"));
            setEnabled(c.vbEdit, false);
            setEnabled(c.vbDelete, false);
            setCaption(c.vbExit, QStringLiteral("Cancel"));
            focusBox(arrays.boxes, first);
        });
        enteredNew = true;
        return;
    }
    try {
        save(window, first, last, table, keyField, keyQuery, keyBoxIndex, keyPrefix, wholeTable,
             arrays, refreshQuery);
        saved = false;
    } catch (const rt::RuntimeError& error) {
        // The refused row is dropped and Save stays available, for the user to correct it.
        abandonWrite(c.vbNew);
        modDB::ShowSaveError(error, firstFieldBox(window));
    }
}

// Works in a fixed order: choose the query and the key maker, show a key, validate, write, then
// refresh the window. A return before the refresh leaves the typed values in place for another
// attempt, and errors of the database travel on to NewButton.
void BasicFunctions::save(forms::Form* window, int16_t first, int16_t last, const QString& table,
                          const QString& keyField, const QString& keyQuery, int16_t keyBoxIndex,
                          const QString& keyPrefix, bool wholeTable, const Arrays& arrays,
                          const QString& refreshQuery) {
    const QString wholeTableQuery = QStringLiteral("select * from ") + table;
    // Default for a window without a key query: adds through the whole table and makes no key.
    RowWrite write{wholeTableQuery, true, "SaveFrequencyDetails", keyField, {}};
    if (!rt::Trim(keyQuery).isEmpty()) {
        // Ends at the opening quote of the key value: for table T and key field K it reads select
        // * from T where K='.
        const QString head =
            wholeTableQuery + QStringLiteral(" where ") + keyField + QStringLiteral("='");
        const QString name = window->Name().toLower();
        ax::TextBox* keyBox = elementAt(arrays.boxes, keyBoxIndex);
        std::function<QString()> nextKey;
        if (name == QLatin1String("frmstaff")) {
            // The date is read at each call, so a key made again inside the write takes the month
            // and year of that moment. The captures are copies, since the function outlives this
            // block.
            nextKey = [=] {
                return NextPrefixedId(
                    keyPrefix, keyQuery, head, keyField,
                    rt::Format(QDateTime::currentDateTime(), QStringLiteral("/mm/yy")));
            };
        } else if (name == QLatin1String("frmfrequencytype")) {
            nextKey = [=] { return NextNumber(keyPrefix, keyQuery); };
        } else {
            nextKey = [=] { return NextPrefixedId(keyPrefix, keyQuery, head, keyField); };
            // Set in this branch alone: the staff and frequency-type windows add through the whole
            // table whatever wholeTable says. The query also matters later, as the refill query
            // when none is given.
            write.query = wholeTable ? wholeTableQuery : keyQuery;
        }
        // Made now for the box to show and the required-field check, and again inside the
        // write, where no other program can take the same key before the row is stored.
        write.makeKey = [keyBox, nextKey] {
            // The box is the carrier of the key: writeFields stores what it shows. The number
            // finally stored can therefore differ from the one first displayed, if another program
            // took that one in between.
            const QString key = nextKey();
            if (keyBox) keyBox->setText(key);
        };
        write.makeKey();
    }
    int16_t from = 0;
    int16_t to = 0;
    // A true result stops here, before the button is disabled and before a transaction is opened.
    if (ValidateRequired(window, arrays.boxes, arrays.alerts, from, to)) return;
    YieldEvents(window);
    buttons::StyledButton* vbNew = recordControlsOf(window).vbNew;
    // Stays disabled while the row is written. If writeRecord throws, the line that enables it
    // again is skipped, and abandonWrite does that instead.
    setEnabled(vbNew, false);
    const bool written = writeRecord(window, write, first, last, arrays);
    setEnabled(vbNew, true);
    if (!written) return;
    forms::MsgBox(QStringLiteral("Database Was Successfully Updated!"),
                  forms::vbInformation + forms::vbOKOnly);
    // A blank refresh query falls back to the query the row was added through.
    refillList(window, rt::Trim(refreshQuery).isEmpty() ? write.query : refreshQuery, arrays.view);
    ClearTextBoxes(arrays.boxes, window);
    SetButtonStates(window, arrays.frame, arrays.view, arrays.boxes, arrays.alerts);
    // writtenKey_ is empty when the key could not be read from the stored row.
    ChooseRowLater(window, arrays.view, writtenKey_);
}

bool BasicFunctions::writeRecord(forms::Form* window, const RowWrite& write, int16_t first,
                                 int16_t last, const Arrays& arrays) {
    QString refusal;
    writtenKey_.clear();
    // The refusal is shown after this call has returned: the transaction object is destroyed by
    // then, so it is not held while the box waits for the user.
    const bool written = writeInGroup(window, write, first, last, arrays, refusal);
    if (!refusal.isEmpty()) {
        ProgressComplete = false;
        forms::MsgBox(refusal, forms::vbExclamation);
    }
    return written;
}

// The whole write, from the refusal check to the commit, under one transaction. Each return before
// the last line leaves the group uncommitted. A refusal text is handed back for writeRecord to
// show; other failures either had their message on the way or are thrown.
bool BasicFunctions::writeInGroup(forms::Form* window, const RowWrite& write, int16_t first,
                                  int16_t last, const Arrays& arrays, QString& refusal) {
    WriteTransaction group;
    // A refusal of the database was reported where it arose.
    if (!group.started()) return false;
    // An optional check supplied for the window, asked inside the group so that its answer and the
    // write belong together. An empty text lets the write go on.
    if (writeRefusal_) refusal = writeRefusal_();
    if (!refusal.isEmpty()) return false;
    // The group holds the file's write lock: the key is free until the row is stored.
    if (write.makeKey) write.makeKey();
    if (!modDB::OpenRecordset(write.query, recordset_)) return false;
    // Adding starts a new row, so the rows the query selects do not matter. Editing writes to the
    // first row selected, which is why the record query must pick out the record itself.
    if (write.adding)
        recordset_->AddNew();
    else if (recordset_->EOF_())
        ado::raise(ado::err::NoCurrentRecord);  // the record was deleted meanwhile
    if (const std::optional<int> refused = writeFields(window, first, last, arrays)) {
        reportUnstorableValue(window, *refused, arrays);
        // Closed after the report, which still reads the field's type from it.
        modDB::CloseRecordset(recordset_);
        return false;
    }
    SavePhotograph(window, *recordset_);
    recordset_->Update();
    // Only for choosing the row in the list after: a query without the key writes all the same.
    if (!write.keyField.isEmpty())
        ignoringErrors([&] { writtenKey_ = recordset_->Fields().Item(write.keyField).Text(); });
    modDB::CloseRecordset(recordset_);
    // The commit is reached only when the rules were written as well; if they fail, the row is not
    // committed without them.
    return writeFrequencyRules(window, write.rulesProcedure) && group.commit();
}

// Needs recordset_ open and a box and label at the index; writeFields has checked both before it
// returns one. With the caption Age and the text ten in an integer field, the message begins: The
// Age Field Cannot Hold "ten": a whole number is expected. The same text goes to the alert beside
// the box.
void BasicFunctions::reportUnstorableValue(forms::Form* window, int index, const Arrays& arrays) {
    ax::TextBox* box = elementAt(arrays.boxes, index);
    ax::Label* label = elementAt(arrays.labels, index);
    const QString field = rt::Trim(label->Tag());
    const QString caption = label->Caption().isEmpty() ? field : label->Caption();
    const QString message = QStringLiteral("The ") + caption +
                            QStringLiteral(" Field Cannot Hold \"") + rt::Trim(box->Text()) +
                            QStringLiteral("\": ") +
                            expectedValue(recordset_->Fields().Item(field).Type()) +
                            QStringLiteral(" is expected.\r\nNothing was written.");
    ProgressComplete = false;
    forms::MsgBox(message, forms::vbExclamation);
    ignoringErrors([&] { box->SetFocus(); });
    SetAlert(window, int16_t(index), message, arrays.alerts);
}

// Copies the boxes first to last into the current row, finding each field by its label's Tag.
// Gives the index of the first box whose value does not fit, or nothing when the range went
// through. Errors of another kind are thrown on to the button's handler.
std::optional<int> BasicFunctions::writeFields(forms::Form* window, int16_t first, int16_t last,
                                               const Arrays& arrays) {
    for (int i = first; i <= last; ++i) {
        ax::TextBox* box = elementAt(arrays.boxes, i);
        ax::Label* label = elementAt(arrays.labels, i);
        // Missing indexes and boxes tagged AUTO are passed over, so the range may have gaps. A box
        // without a label is an error instead, as its field is unknown.
        if (!box || rt::Trim(box->Tag()) == QLatin1String("AUTO")) continue;
        if (!label) rt::raise(rt::err::ObjectVariableNotSet);
        try {
            recordset_->Fields().Item(rt::Trim(label->Tag())).setValue(rt::Trim(box->Text()));
        } catch (const rt::RuntimeError& error) {
            if (!isUnstorableValue(error)) throw;
            return i;
        }
        StepProgress(window, last);
    }
    ProgressComplete = false;
    return std::nullopt;
}

void BasicFunctions::EditButton(forms::Form* window, int16_t& first, int16_t& last,
                                const QString& recordQuery, const QString& refreshQuery,
                                TextBoxes boxes, Labels labels, QWidget* view, QWidget* frame,
                                bool arraysGiven, Images alerts) {
    Arrays arrays{std::move(boxes), std::move(labels), view, frame, std::move(alerts)};
    complete(window, arrays, arraysGiven, first, last);
    const RecordControls c = recordControlsOf(window);
    // Same scheme as NewButton: the caption Edit opens the boxes, another caption stores the
    // changes. The list is disabled meanwhile, which keeps the current row, and with it the record
    // query, in place.
    if (captionOf(c.vbEdit) == QLatin1String("Edit")) {
        ignoringErrors([&] {
            setCaption(c.vbEdit, QStringLiteral("Update"));
            setCaption(c.vbExit, QStringLiteral("Cancel"));
            setEnabled(c.vbViewImage, false);
            focusBox(arrays.boxes, first);
            setEnabled(c.vbNew, false);
            setEnabled(c.vbDelete, false);
            setEnabled(arrays.view, false);
            setEnabled(c.vbSearch, false);
            setEnabled(arrays.frame, true);
        });
        return;
    }
    try {
        update(window, first, last, recordQuery, refreshQuery, arrays);
    } catch (const rt::RuntimeError& error) {
        abandonWrite(c.vbEdit);
        modDB::ShowSaveError(error, firstFieldBox(window));
    }
}

// The counterpart of save for an existing row: no key is made, and the key to choose afterwards
// comes from the list, not from the written row.
void BasicFunctions::update(forms::Form* window, int16_t first, int16_t last,
                            const QString& recordQuery, const QString& refreshQuery,
                            const Arrays& arrays) {
    int16_t from = 0;
    int16_t to = 0;
    if (ValidateRequired(window, arrays.boxes, arrays.alerts, from, to)) return;
    YieldEvents(window);
    buttons::StyledButton* vbEdit = recordControlsOf(window).vbEdit;
    setEnabled(vbEdit, false);
    // The record query selects the list's current row.
    auto* list = qobject_cast<grid::LedgerGrid*>(arrays.view);
    // Read before the write and the refill, because the refill replaces the rows. A view that is
    // not a LedgerGrid gives an empty key.
    const QString key = list ? list->Text() : QString();
    // The two empty members are the key field and the key maker, so writtenKey_ stays empty and
    // the key is not made anew.
    const bool written = writeRecord(
        window, {recordQuery, false, "RebuildFrequencyDetails", {}, {}}, first, last, arrays);
    setEnabled(vbEdit, true);
    if (!written) return;
    forms::MsgBox(QStringLiteral("Database Was Successfully Updated!"), forms::vbInformation);
    refillList(window, refreshQuery, arrays.view);
    setEnabled(arrays.frame, false);
    SetButtonStates(window, arrays.frame, arrays.view, arrays.boxes);
    ClearTextBoxes(arrays.boxes, window);
    ChooseRowLater(window, arrays.view, key);
}

// Leaves the window when the caption is Exit or there is no exit button. With another caption,
// such as Cancel, it drops the entry and puts the buttons back, and the window stays open. Errors
// are swallowed for the whole action.
void BasicFunctions::ExitButton(forms::Form* window, int16_t first, int16_t last, QWidget* frame,
                                QWidget* view, TextBoxes boxes, Images alerts, bool arraysGiven) {
    ignoringErrors([&] {
        Arrays arrays{std::move(boxes), {}, view, frame, std::move(alerts)};
        complete(window, arrays, arraysGiven, first, last);
        const buttons::StyledButton* exit = recordControlsOf(window).vbExit;
        if (!exit || exit->Caption() == QLatin1String("Exit")) {
            // Released before Unload, so that no recordset of this engine stays open behind the
            // closed window.
            modDB::CloseRecordset(recordset_);
            window->Unload();
            return;
        }
        ClearTextBoxes(arrays.boxes, window);
        SetButtonStates(window, arrays.frame, arrays.view, arrays.boxes, arrays.alerts);
    });
}

// True means the record is no longer there, whether deleted now or found gone, and the window has
// been reset. False means that the user declined, or the deletion was refused or failed; the list,
// buttons and boxes are then left as they were.
bool BasicFunctions::DeleteButton(forms::Form* window, const RecordKey& record,
                                  const QString& refreshQuery, QWidget* view, TextBoxes boxes,
                                  const DeletionRefusal& refusal) {
    const int answer = forms::MsgBox(
        QStringLiteral("Records deleted cannot be recovered, sure to delete this and all it "
                       "related records?"),
        forms::vbExclamation + forms::vbOKCancel);
    if (answer != forms::vbOK) return false;
    YieldEvents(window);
    // Twelve steps for a range of 0 to 11, run through before the deletion starts: the progress
    // shown does not measure the deletion itself.
    for (int i = 0; i < 12; ++i)
        StepProgress(window, 11);
    ProgressComplete = false;
    const Deletion deletion = DeleteWithRelatedRecords(record, refusal);
    // Ends without a box here, unlike a refusal, whose reason is shown next.
    if (deletion.outcome == Deletion::Outcome::Failed) return false;
    if (deletion.outcome == Deletion::Outcome::Refused) {
        forms::MsgBox(deletion.refusal, forms::vbExclamation);
        return false;
    }
    // A row another program deleted leaves the list as well.
    refillList(window, refreshQuery, view);
    if (deletion.outcome == Deletion::Outcome::Gone)
        forms::MsgBox(QStringLiteral("This record no longer exists: it has been deleted "
                                     "meanwhile, perhaps by another user."),
                      forms::vbExclamation);
    else
        forms::MsgBox(QStringLiteral("Record Was Successfully Deleted!"), forms::vbInformation);
    SetButtonStates(window);
    ClearTextBoxes(std::move(boxes), window);
    return true;
}

}  // namespace core
