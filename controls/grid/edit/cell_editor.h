#pragma once
// In-cell editing: the editor laid over a cell (the grid's own borderless text box txtEdit,
// or a host control bound to the column), how an edit opens, is dressed for its cell,
// placed, committed into the cell (with the column total, row height and changed bit) and
// cancelled. Every trigger of the keyboard and mouse handling goes through StartEdit.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "activex/font.h"
#include "grid/input/grid_navigation.h"
#include "grid/input/input_state.h"

namespace ax {
class TextBox;
}

namespace grid {

// The grid's settings that editing reads.
struct EditSettings {
    bool AllowEdit = false;
    int32_t EditMove = 0;  // lgEditMoveEnum
    uint32_t ForeColorEdit = 0x80000017;
    uint32_t BackColorEdit = 0x80000018;
    int32_t GridLineWidth = 1;
    int32_t BorderStyle = 1;  // 1 single: a bound editor is placed 2 pixels further in
    ax::FontRef Font;         // the grid's cell font (its size sizes the editor's font)
};

enum lgEditMoveEnum : int32_t { lgDontNone = 0, lgMoveRight = 1, lgMoveDown = 2 };

// A text of blanks only counts as empty when an edit is stored.
bool IsBlankText(const QString& text);

// The events editing raises; arguments by reference are read back. Each answers what its
// handlers left of the grid (activex/raise_event.h).
class EditEvents {
  public:
    virtual ~EditEvents() = default;
    virtual ax::AfterHost BeforeEdit(int32_t Row, int32_t col, bool& Cancel) = 0;
    virtual ax::AfterHost AfterEdit(int32_t Row, int32_t col, QString& vNewValue, bool& Cancel) = 0;
    virtual ax::AfterHost EditKeyPress(int32_t col, int32_t& KeyAscii) = 0;
};

class CellEditor {
  public:
    // txtEdit is created on the surface, borderless and hidden.
    CellEditor(QWidget* surface, GridModel& model, const EditSettings& settings,
               const HitGeometry& geometry, InputState& input, EditEvents& events);
    ~CellEditor();
    CellEditor(const CellEditor&) = delete;
    CellEditor& operator=(const CellEditor&) = delete;

    ax::TextBox& txtEdit() { return *txtEdit_; }
    bool EditPending() const { return editPending_; }
    // The open edit's cell, where its record and column stand now (a host's handler may have
    // moved them): row position, -1 when its record is gone; column position.
    int32_t EditRow() const { return model_.heldRow(GridModel::Held::Edit); }
    int32_t EditCol() const { return model_.ColDisplayIndex(editColumn_); }
    bool CanEdit() const;

    // Opens an edit on the current cell, as it stands once an open edit is committed (the
    // commit's repaint may load rows). Handlers of BeforeEdit that change the rows leave the
    // edit to open on the record it named, wherever that now stands; none opens when they
    // removed it. The members below that may raise an event answer what its handlers left of
    // the grid.
    ax::AfterHost EditCell();
    // Lays the open edit's editor over its cell again.
    void PositionEditor();
    // After the rows changed: the editor goes over its record's cell where that now stands, or
    // the edit ends, as after Clear, when the record is gone.
    void FollowRecord();
    // Commits an open edit into its own record; Refused when the host cancelled AfterEdit (the
    // edit stays open on its record, with the editor and its text). A handler of AfterEdit that
    // changes the rows leaves the value to go into the edit's record wherever it now stands,
    // with the move after it; one that removes the record ends the edit with nothing stored, and
    // the answer is Ended, the move after it still made from the current cell.
    Commit UpdateCell(bool allowMove = false);
    // Escape: hides the own editor and ends the edit without storing anything.
    void CancelEdit();
    // Clear: drops the edit and hides the own editor.
    void DropEdit();
    // The trigger of keys and clicks: commits an open edit or opens one at the current cell.
    // editable: false when the grid may not be edited.
    ax::AfterHost StartEdit(bool allowMove, bool& editable);
    // Opens an edit from code, even while AllowEdit is False.
    ax::AfterHost ForceCellEdit(int32_t newRow = -1, int32_t newCol = -1, bool blankCell = false);
    // Binds a host control as the editor of column index col (null restores txtEdit);
    // error 9 outside the columns.
    void BindControl(int32_t col, QObject* ctrl, int16_t moveControl = 15);
    // The own editor's key filter: the filtered key, after EditKeyPress; nullopt when a
    // handler of EditKeyPress destroyed the grid (one that changed the rows leaves the key to
    // the edit, which follows its record).
    std::optional<int32_t> FilterKey(int32_t keyAscii);
    // The same for a key meant for the column with this index (0: discarded), answering what
    // EditKeyPress left.
    ax::AfterHost FilterKeyFor(int32_t colIndex, int32_t& key);
    // Starts an any-key edit with the typed character as the whole text; false when a handler
    // of EditKeyPress destroyed the grid.
    [[nodiscard]] bool ReplaceTextWithKey(int32_t keyAscii);

  private:
    // Marks the raise of AfterEdit for its length, unless the grid goes meanwhile (the model's
    // lifetime tells, also while a host's runtime error unwinds through it).
    class Committing {
      public:
        Committing(CellEditor& editor, std::weak_ptr<const bool> alive);
        ~Committing();
        Committing(const Committing&) = delete;
        Committing& operator=(const Committing&) = delete;

      private:
        CellEditor& editor_;
        std::weak_ptr<const bool> alive_;
    };

    void dressTextBox(const GridCell& cell, const GridColumn& column);
    void dressBoundControl(QObject* ctrl, const GridCell& cell, const GridColumn& column);
    void closeEditor();
    // Before an editor holding the focus is hidden: the grid takes the focus, which Qt would
    // otherwise hand to the next widget of the window.
    void keepFocusFrom(QWidget* editor);

    QWidget* surface_;
    GridModel& model_;
    const EditSettings& settings_;
    const HitGeometry& geometry_;
    InputState& input_;
    EditEvents& events_;
    ax::TextBox* txtEdit_;    // owned by the surface
    ax::FontRef editorFont_;  // the own editor's font, kept from one edit to the next
    bool editPending_ = false;
    bool forcing_ = false;     // ForceCellEdit opens an edit whatever AllowEdit says
    bool committing_ = false;  // AfterEdit of the open edit is being raised
    // The column index of the open edit; its record the model holds (GridModel::hold).
    int32_t editColumn_ = -1;
    QPointer<QWidget> boundFormerParent_;
};

}  // namespace grid
