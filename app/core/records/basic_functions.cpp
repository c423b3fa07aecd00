#include "core/records/basic_functions.h"

#include <QDateTime>

#include "activex/image.h"
#include "activex/label.h"
#include "activex/text_box.h"
#include "ado/recordset.h"
#include "buttons/styled_button.h"
#include "com/dispatch.h"
#include "core/data/view_fillers.h"
#include "core/lookup/lookup.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "runtime/convert.h"
#include "runtime/format.h"

namespace core {

using namespace modFunctioins;

namespace {

constexpr int32_t kFieldCannotTakeValue = int32_t(0x80040E21);
constexpr int32_t kDataConversion = 3421;

// A step of a save or update: a value a field cannot take passes the step over; any
// other failure ends the save or update (and is reported by its caller).
template <class F>
void step(F&& action) {
    try {
        action();
    } catch (const rt::RuntimeError& error) {
        if (error.number() != kFieldCannotTakeValue && error.number() != kDataConversion) throw;
    }
}

template <class F>
void ignoringErrors(F&& action) {
    try {
        action();
    } catch (const rt::RuntimeError&) {
    }
}

buttons::StyledButton* button(forms::Form* window, const char* name) {
    return window->control<buttons::StyledButton>(QLatin1String(name));
}

QString captionOf(forms::Form* window, const char* name) {
    const buttons::StyledButton* b = button(window, name);
    return b ? b->Caption() : QString();
}

void setCaption(forms::Form* window, const char* name, const QString& caption) {
    if (auto* b = button(window, name)) b->setCaption(caption);
}

void setEnabled(QWidget* control, bool enabled) {
    if (control) control->setEnabled(enabled);
}

void setEnabled(forms::Form* window, const char* name, bool enabled) {
    setEnabled(window->control<QWidget>(QLatin1String(name)), enabled);
}

void focusBox(const TextBoxes& boxes, int index) {
    if (ax::TextBox* box = elementAt(boxes, index)) box->SetFocus();
}

// Refills the record list. A query the database refuses was reported where it ran: the
// engine goes on with its next step.
void refillList(forms::Form* window, QString& query, QWidget* view) {
    ignoringErrors([&] { modDB::PopulateView(window, query, view); });
}

QWidget* firstFieldBox(forms::Form* window) {
    return window->control<QWidget>(QStringLiteral("txtObject"), 1);
}

int16_t firstBoxNumber(forms::Form* window) {
    const auto* box = window->control<ax::TextBox>(QStringLiteral("txtObject"), 0);
    return box ? rt::CInt(rt::Val(box->Text())) : 0;
}

}  // namespace

void BasicFunctions::abandonWrite(forms::Form* window, const char* button) {
    ProgressComplete = false;
    modDB::CloseRecordset(recordset_);
    setEnabled(window, button, true);
}

void BasicFunctions::Init(forms::Form* window) {
    StyleControls(window);
    StyleButtons(window);
    SetButtonStates(window);
    ignoringErrors([&] { modDB::SizeListColumns(window); });
    ignoringErrors([&] { TagLabelsWithFieldNames(window); });
    CenterForm(window);
}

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
    if (!arrays.view) arrays.view = window->control<QWidget>(QStringLiteral("mshfgObject"));
    if (!arrays.frame) arrays.frame = window->control<QWidget>(QStringLiteral("frmObject"));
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
    if (captionOf(window, "vbNew") == QLatin1String("New")) {
        ClearTextBoxes(arrays.boxes, window);
        ignoringErrors([&] {
            ClearPicture(window->control<ax::Image>(QStringLiteral("imgObject")));
            setEnabled(arrays.view, false);
            setEnabled(arrays.frame, true);
            setCaption(window, "vbNew", QStringLiteral("Save"));
            setEnabled(window, "vbEdit", false);
            setEnabled(window, "vbDelete", false);
            setCaption(window, "vbExit", QStringLiteral("Cancel"));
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
        abandonWrite(window, "vbNew");
        modDB::ShowSaveError(error, firstFieldBox(window));
    }
}

void BasicFunctions::save(forms::Form* window, int16_t first, int16_t last, const QString& table,
                          const QString& keyField, const QString& keyQuery, int16_t keyBoxIndex,
                          const QString& keyPrefix, bool wholeTable, const Arrays& arrays,
                          const QString& refreshQuery) {
    const QString wholeTableQuery = QStringLiteral("select * from ") + table;
    QString insertQuery = wholeTableQuery;
    if (!rt::Trim(keyQuery).isEmpty()) {
        const QString head =
            insertQuery + QStringLiteral(" where ") + keyField + QStringLiteral("='");
        const QString name = window->Name().toLower();
        step([&] {
            ax::TextBox* keyBox = elementAt(arrays.boxes, keyBoxIndex);
            QString key;
            if (name == QLatin1String("frmstaff")) {
                key = NextPrefixedId(
                    keyPrefix, keyQuery, head, keyField,
                    rt::Format(QDateTime::currentDateTime(), QStringLiteral("/mm/yy")));
            } else if (name == QLatin1String("frmfrequencytype")) {
                key = NextNumber(keyPrefix, keyQuery);
            } else {
                key = NextPrefixedId(keyPrefix, keyQuery, head, keyField);
                insertQuery = wholeTable ? wholeTableQuery : keyQuery;
            }
            if (keyBox) keyBox->setText(key);
        });
    }
    int16_t from = 0;
    int16_t to = 0;
    if (ValidateRequired(window, arrays.boxes, arrays.alerts, from, to)) return;
    YieldEvents(window);
    step([&] { modDB::OpenRecordset(insertQuery, recordset_); });
    step([&] { recordset_->AddNew(); });
    writeFields(window, first, last, arrays);
    step([&] { setEnabled(window, "vbNew", false); });
    step([&] { SavePhotograph(window, *recordset_); });
    step([&] { recordset_->Update(); });
    step([&] { modDB::CloseRecordset(recordset_); });
    setEnabled(window, "vbNew", true);
    if (window->Name() == QLatin1String("frmFrequencyType"))
        step([&] {
            com::Invoke(window, QStringLiteral("SaveFrequencyDetails"), {firstBoxNumber(window)});
        });
    forms::MsgBox(QStringLiteral("Database Was Successfully Updated!"),
                  forms::vbInformation + forms::vbOKOnly);
    QString refill = rt::Trim(refreshQuery).isEmpty() ? insertQuery : refreshQuery;
    refillList(window, refill, arrays.view);
    ClearTextBoxes(arrays.boxes, window);
    SetButtonStates(window, arrays.frame, arrays.view, arrays.boxes, arrays.alerts);
}

void BasicFunctions::writeFields(forms::Form* window, int16_t first, int16_t last,
                                 const Arrays& arrays) {
    for (int i = first; i <= last; ++i) {
        ax::TextBox* box = elementAt(arrays.boxes, i);
        ax::Label* label = elementAt(arrays.labels, i);
        if (!box || rt::Trim(box->Tag()) == QLatin1String("AUTO")) continue;
        step([&] {
            if (!label) rt::raise(rt::err::ObjectVariableNotSet);
            recordset_->Fields().Item(rt::Trim(label->Tag())).setValue(rt::Trim(box->Text()));
        });
        StepProgress(window, last);
    }
    ProgressComplete = false;
}

void BasicFunctions::EditButton(forms::Form* window, int16_t& first, int16_t& last,
                                const QString& recordQuery, const QString& refreshQuery,
                                TextBoxes boxes, Labels labels, QWidget* view, QWidget* frame,
                                bool arraysGiven, Images alerts) {
    Arrays arrays{std::move(boxes), std::move(labels), view, frame, std::move(alerts)};
    complete(window, arrays, arraysGiven, first, last);
    if (captionOf(window, "vbEdit") == QLatin1String("Edit")) {
        ignoringErrors([&] {
            setCaption(window, "vbEdit", QStringLiteral("Update"));
            setCaption(window, "vbExit", QStringLiteral("Cancel"));
            setEnabled(window, "vbViewImage", false);
            focusBox(arrays.boxes, first);
            setEnabled(window, "vbNew", false);
            setEnabled(window, "vbDelete", false);
            setEnabled(arrays.view, false);
            setEnabled(window, "vbSearch", false);
            setEnabled(arrays.frame, true);
        });
        return;
    }
    try {
        update(window, first, last, recordQuery, refreshQuery, arrays);
    } catch (const rt::RuntimeError& error) {
        abandonWrite(window, "vbEdit");
        modDB::ShowSaveError(error, firstFieldBox(window));
    }
}

void BasicFunctions::update(forms::Form* window, int16_t first, int16_t last,
                            const QString& recordQuery, const QString& refreshQuery,
                            const Arrays& arrays) {
    int16_t from = 0;
    int16_t to = 0;
    if (ValidateRequired(window, arrays.boxes, arrays.alerts, from, to)) return;
    YieldEvents(window);
    setEnabled(window, "vbEdit", false);
    step([&] { modDB::OpenRecordset(recordQuery, recordset_); });
    writeFields(window, first, last, arrays);
    step([&] { SavePhotograph(window, *recordset_); });
    step([&] { recordset_->Update(); });
    setEnabled(window, "vbEdit", true);
    step([&] { modDB::CloseRecordset(recordset_); });
    if (window->Name() == QLatin1String("frmFrequencyType"))
        step([&] {
            com::Invoke(window, QStringLiteral("RebuildFrequencyDetails"),
                        {firstBoxNumber(window)});
        });
    forms::MsgBox(QStringLiteral("Database Was Successfully Updated!"), forms::vbInformation);
    QString refill = refreshQuery;
    refillList(window, refill, arrays.view);
    setEnabled(arrays.frame, false);
    SetButtonStates(window, arrays.frame, arrays.view, arrays.boxes);
    ClearTextBoxes(arrays.boxes, window);
}

void BasicFunctions::ExitButton(forms::Form* window, int16_t first, int16_t last, QWidget* frame,
                                QWidget* view, TextBoxes boxes, Images alerts, bool arraysGiven) {
    ignoringErrors([&] {
        Arrays arrays{std::move(boxes), {}, view, frame, std::move(alerts)};
        complete(window, arrays, arraysGiven, first, last);
        const buttons::StyledButton* exit = button(window, "vbExit");
        if (!exit || exit->Caption() == QLatin1String("Exit")) {
            modDB::CloseRecordset(recordset_);
            window->Unload();
            return;
        }
        ClearTextBoxes(arrays.boxes, window);
        SetButtonStates(window, arrays.frame, arrays.view, arrays.boxes, arrays.alerts);
    });
}

bool BasicFunctions::DeleteButton(forms::Form* window, const QString& deleteStatement,
                                  const QString& refreshQuery, QWidget* view, TextBoxes boxes) {
    const int answer = forms::MsgBox(
        QStringLiteral("Records deleted cannot be recovered, sure to delete this and all it "
                       "related records?"),
        forms::vbExclamation + forms::vbOKCancel);
    if (answer != forms::vbOK) return false;
    YieldEvents(window);
    for (int i = 0; i < 12; ++i)
        StepProgress(window, 11);
    modDB::OpenRecordset(deleteStatement, recordset_);
    ProgressComplete = false;
    QString refill = refreshQuery;
    refillList(window, refill, view);
    forms::MsgBox(QStringLiteral("Record Was Successfully Deleted!"), forms::vbInformation);
    SetButtonStates(window);
    ClearTextBoxes(std::move(boxes), window);
    return true;
}

}  // namespace core
