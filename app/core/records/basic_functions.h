#pragma once
// The record-form engine: the workflow every data-entry window shares. New turns into
// Save, Edit into Update, Exit into Cancel; Save and Update check the required boxes, write
// one row from the boxes (box i into the field named by label i's Tag) and refill the list,
// where the written row then becomes current; Delete asks, deletes and refills. The engine reaches
// the window's buttons, list and frame through its record controls (record_window.h), its entry
// arrays by name, and decides what a press does only by the buttons' captions.

#include <QString>
#include <functional>
#include <optional>

#include "core/mod_db.h"
#include "core/records/mod_functions.h"
#include "core/records/record_deletion.h"

class QWidget;

namespace buttons {
class StyledButton;
}
namespace forms {
class Form;
}

namespace core {

class BasicFunctions {
  public:
    // From the window's load handler: styles, idle state, list columns, field names into
    // the label tags, centring.
    void Init(forms::Form* window);

    // vbNew: "New" enters New mode (entered = true); "Save" writes the new row. With
    // `arraysGiven` first and last are the bounds of `boxes`; otherwise missing arrays,
    // view and frame are the window's own (txtObject, lblObject, mshfgObject, frmObject,
    // imgAlert) and first and last are used as passed.
    void NewButton(forms::Form* window, int16_t& first, int16_t& last, const QString& table,
                   const QString& keyField, const QString& keyQuery, int16_t keyBoxIndex,
                   const QString& keyPrefix, bool& saved, bool wholeTable,
                   modFunctioins::TextBoxes boxes, modFunctioins::Labels labels, QWidget* view,
                   QWidget* frame, bool arraysGiven, modFunctioins::Images alerts,
                   const QString& refreshQuery, bool& enteredNew);
    // vbEdit: "Edit" enters Edit mode; "Update" writes the row the record query selects.
    void EditButton(forms::Form* window, int16_t& first, int16_t& last, const QString& recordQuery,
                    const QString& refreshQuery, modFunctioins::TextBoxes boxes,
                    modFunctioins::Labels labels, QWidget* view, QWidget* frame, bool arraysGiven,
                    modFunctioins::Images alerts);
    // vbExit: "Exit" unloads the window (as does a window without vbExit); "Cancel" returns
    // to the idle state without writing.
    void ExitButton(forms::Form* window, int16_t first, int16_t last, QWidget* frame, QWidget* view,
                    modFunctioins::TextBoxes boxes, modFunctioins::Images alerts, bool arraysGiven);
    // vbDelete: asks, deletes the record with the rows that belong to it (or refuses while
    // other records refer to it), refills. True when the record is gone, deleted now or found
    // deleted meanwhile (said so), for the window to forget it.
    // `refusal` is judged inside the deletion's transaction (record_deletion.h).
    bool DeleteButton(forms::Form* window, const RecordKey& record, const QString& refreshQuery,
                      QWidget* view, modFunctioins::TextBoxes boxes,
                      const DeletionRefusal& refusal = {});
    // Judged inside each save's and update's group of writes, on the rows as they stand then,
    // before anything is written: a text it returns refuses the write, which writes nothing,
    // and is shown once the group has been taken back.
    void setWriteRefusal(std::function<QString()> refusal) { writeRefusal_ = std::move(refusal); }

  private:
    struct Arrays {
        modFunctioins::TextBoxes boxes;
        modFunctioins::Labels labels;
        QWidget* view;
        QWidget* frame;
        modFunctioins::Images alerts;
    };
    // A row to write: the one `query` selects, or a new one. The window's rules are written
    // with it by `rulesProcedure`; the written row's `keyField` is kept. A new row whose key
    // the window makes has it made by `makeKey` inside the write, into its key box.
    struct RowWrite {
        QString query;
        bool adding;
        const char* rulesProcedure;
        QString keyField;
        std::function<void()> makeKey;
    };
    static void complete(forms::Form* window, Arrays& arrays, bool arraysGiven, int16_t& first,
                         int16_t& last);
    void save(forms::Form* window, int16_t first, int16_t last, const QString& table,
              const QString& keyField, const QString& keyQuery, int16_t keyBoxIndex,
              const QString& keyPrefix, bool wholeTable, const Arrays& arrays,
              const QString& refreshQuery);
    void update(forms::Form* window, int16_t first, int16_t last, const QString& recordQuery,
                const QString& refreshQuery, const Arrays& arrays);
    void abandonWrite(buttons::StyledButton* button);
    // Writes the boxes into the row and, in the frequency-type window, the type's rules, all in
    // one group of writes. False, with nothing written, when a value cannot be stored (reported
    // here) or the database refused a query (reported by the query runner); a refused row
    // raises the database's error and writes nothing either. The written row's key field is
    // left in writtenKey_.
    bool writeRecord(forms::Form* window, const RowWrite& write, int16_t first, int16_t last,
                     const Arrays& arrays);
    // The same inside the group of writes; a refusal of the write check is left in `refusal`.
    bool writeInGroup(forms::Form* window, const RowWrite& write, int16_t first, int16_t last,
                      const Arrays& arrays, QString& refusal);
    // The index of the first box whose text its field cannot take; nothing else is written then.
    std::optional<int> writeFields(forms::Form* window, int16_t first, int16_t last,
                                   const Arrays& arrays);
    void reportUnstorableValue(forms::Form* window, int index, const Arrays& arrays);

    modDB::RecordsetPtr recordset_;
    QString writtenKey_;
    std::function<QString()> writeRefusal_;
};

}  // namespace core
