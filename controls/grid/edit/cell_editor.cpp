#include "grid/edit/cell_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QValidator>

#include "activex/text_box.h"
#include "com/dispatch.h"
#include "grid/edit/edit_key_filter.h"

namespace grid {

namespace {

// Forces the case of everything that enters the editor, typed or pasted.
class CaseValidator final : public QValidator {
  public:
    CaseValidator(ForcedCase forced, QObject* parent) : QValidator(parent), forced_(forced) {}
    State validate(QString& input, int&) const override {
        input = forced_ == ForcedCase::Upper ? input.toUpper() : input.toLower();
        return Acceptable;
    }

  private:
    ForcedCase forced_;
};

// A member of a host control reached by name: through its dispatch interface when it has
// one, else through its meta-object. False when the control lacks it or refuses the value.
bool setMember(QObject* control, const char* name, const QVariant& value) {
    try {
        if (auto* dispatch = dynamic_cast<com::Dispatch*>(control)) {
            dispatch->setProperty(QString::fromLatin1(name), value);
            return true;
        }
    } catch (const std::exception&) {
        return false;
    }
    const int index = control->metaObject()->indexOfProperty(name);
    return index >= 0 && control->metaObject()->property(index).write(control, value);
}

// The value a bound host control shows: its Text reached by name (through its dispatch
// interface or its meta-object), or the text of a text box, combo box or line edit.
QString boundValue(QObject* control) {
    try {
        if (auto* dispatch = dynamic_cast<com::Dispatch*>(control))
            return dispatch->getProperty(QStringLiteral("Text")).toString();
    } catch (const std::exception&) {
    }
    if (auto* box = dynamic_cast<ax::TextBox*>(control)) return box->Text();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text();
    for (const char* name : {"Text", "text"}) {
        const QVariant value = control->property(name);
        if (value.isValid()) return value.toString();
    }
    return {};
}

// Text box alignment (0 left, 1 right, 2 centre) for a cell alignment.
int editorAlignment(int32_t cellAlignment) {
    switch (cellAlignment) {
        case lgAlignCenterTop:
        case lgAlignCenterCenter:
        case lgAlignCenterBottom:
            return 2;
        case lgAlignLeftTop:
        case lgAlignLeftCenter:
        case lgAlignLeftBottom:
            return 0;
        default:
            return 1;
    }
}

}  // namespace

bool IsBlankText(const QString& text) {
    for (QChar c : text)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

CellEditor::CellEditor(QWidget* surface, GridModel& model, const EditSettings& settings,
                       const HitGeometry& geometry, InputState& input, EditEvents& events)
    : surface_(surface),
      model_(model),
      settings_(settings),
      geometry_(geometry),
      input_(input),
      events_(events),
      txtEdit_(new ax::TextBox(surface, QStringLiteral("txtEdit"))) {
    txtEdit_->setBorderStyle(0);
    txtEdit_->hide();
    editorFont_ = settings.Font ? settings.Font->clone() : ax::Font::createDefault();
    // A key whose EditKeyPress handler destroyed the grid goes no further.
    QObject::connect(txtEdit_, &ax::TextBox::KeyPress,
                     [this](int& keyAscii) { keyAscii = FilterKey(keyAscii).value_or(0); });
}

CellEditor::~CellEditor() = default;

CellEditor::Committing::Committing(CellEditor& editor, std::weak_ptr<const bool> alive)
    : editor_(editor), alive_(std::move(alive)) {
    editor_.committing_ = true;
}

CellEditor::Committing::~Committing() {
    if (!alive_.expired()) editor_.committing_ = false;
}

bool CellEditor::CanEdit() const {
    return (settings_.AllowEdit || forcing_) && model_.lastRow() >= 0;
}

ax::AfterHost CellEditor::EditCell() {
    ax::AfterHost answer;
    if (editPending_) {
        const Commit commit = UpdateCell(false);
        answer = afterCommit(commit);
        if (!inputGoesOn(commit)) return answer;
    }
    const int32_t rowPos = model_.currentRow();
    const int32_t colPos = model_.currentColPos();
    if (!CanEdit() || rowPos < 0 || colPos < 0) return answer;
    try {
        const int32_t colIndex = model_.columnAt(colPos);
        if (model_.column(colIndex).DataType == lgBoolean) return answer;
        // BeforeEdit's handlers may change the rows: the edit opens on the record it names,
        // wherever that now stands.
        RecordRef record = model_.recordRefAt(rowPos);
        bool cancel = false;
        answer |= events_.BeforeEdit(rowPos, colIndex, cancel);
        if (answer.gone() || cancel) return answer;
        const int32_t row = answer.changed() ? model_.positionOf(record) : rowPos;
        // The edit's record or column is gone: there is nothing left to edit.
        if (row < 0 || colIndex > model_.lastCol()) return answer;
        const GridColumn& column = model_.column(colIndex);
        editColumn_ = colIndex;
        model_.hold(GridModel::Held::Edit, row);
        PositionEditor();
        const GridCell& cell = model_.rowAt(row).Cells.at(size_t(colIndex));
        if (column.EditControl)
            dressBoundControl(column.EditControl, cell, column);
        else
            dressTextBox(cell, column);
        // Last, after the editor took the focus: the focus-loss commit sees no edit yet.
        editPending_ = true;
    } catch (const std::exception&) {
    }
    return answer;
}

void CellEditor::dressTextBox(const GridCell& cell, const GridColumn& column) {
    const int alignment = editorAlignment(cell.Alignment);
    txtEdit_->setAlignment(0);
    const ForcedCase forced = ForcedCaseOf(column.InputFilter);
    QLineEdit* line = txtEdit_->editor();
    delete line->validator();
    line->setValidator(forced == ForcedCase::None ? nullptr : new CaseValidator(forced, line));
    txtEdit_->setForeColor(settings_.ForeColorEdit);
    txtEdit_->setBackColor(settings_.BackColorEdit);
    // A progress-bar cell's flag word holds its value: the font style stays as it was.
    if (column.DataType != lgProgressBar) {
        editorFont_->setBold(IsFlagSet(cellflag::Bold, cell.Flags));
        editorFont_->setItalic(IsFlagSet(cellflag::Italic, cell.Flags));
        editorFont_->setUnderline(IsFlagSet(cellflag::Underline, cell.Flags));
    }
    // A cell without a format entry keeps the font name of the previous edit.
    if (cell.FormatIndex >= 0 && cell.FormatIndex < model_.cellFormats().size())
        editorFont_->setName(model_.cellFormats().at(cell.FormatIndex).FontName);
    if (settings_.Font) editorFont_->setSize(settings_.Font->Size());
    txtEdit_->setFont(editorFont_->clone());
    txtEdit_->setAlignment(alignment);
    txtEdit_->setText(cell.Text);
    txtEdit_->setSelStart(0);
    txtEdit_->setSelLength(int(cell.Text.size()));
    txtEdit_->show();
    txtEdit_->raise();
    txtEdit_->SetFocus();
}

void CellEditor::dressBoundControl(QObject* ctrl, const GridCell& cell, const GridColumn& column) {
    auto* widget = qobject_cast<QWidget*>(ctrl);
    QWidget* container = surface_->parentWidget();
    if (widget && container && widget->parentWidget() != container) {
        boundFormerParent_ = widget->parentWidget();
        const bool visible = widget->isVisible();
        widget->setParent(container);
        widget->setVisible(visible);
    }
    setMember(ctrl, "ForeColor", int32_t(settings_.ForeColorEdit));
    setMember(ctrl, "BackColor", int32_t(settings_.BackColorEdit));
    if (column.DataType != lgProgressBar) {
        setMember(ctrl, "FontBold", IsFlagSet(cellflag::Bold, cell.Flags));
        setMember(ctrl, "FontItalic", IsFlagSet(cellflag::Italic, cell.Flags));
        setMember(ctrl, "FontUnderline", IsFlagSet(cellflag::Underline, cell.Flags));
    }
    if (cell.FormatIndex >= 0 && cell.FormatIndex < model_.cellFormats().size())
        setMember(ctrl, "FontName", model_.cellFormats().at(cell.FormatIndex).FontName);
    if (settings_.Font) setMember(ctrl, "FontSize", settings_.Font->Size());
    if (!widget) return;
    widget->setEnabled(true);
    widget->show();
    widget->raise();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->showPopup();
    widget->setFocus(Qt::OtherFocusReason);
}

void CellEditor::PositionEditor() {
    const int32_t row = EditRow();
    if (editColumn_ < 0 || row < 0) return;
    try {
        const int32_t colPos = EditCol();
        gdi::RECT r;
        ColumnLeft(model_, geometry_, colPos, r);
        // A column scrolled out of view has no right edge: the editor gets no width.
        if (r.right < r.left) r.right = r.left;
        const int32_t line = settings_.GridLineWidth;
        if (!IsIndentedFirstColumn(geometry_, colPos)) r.left += line;
        const int32_t top = RowTop(model_, geometry_, row);
        const int32_t height = model_.rowHeight(row);
        QObject* bound = model_.column(editColumn_).EditControl;
        if (!bound) {
            // The editor is a child of the grid's window, whose border lies around the surface.
            const QPoint inset = surface_->contentsRect().topLeft();
            txtEdit_->setGeometry(inset.x() + r.left, inset.y() + top + line, r.right - r.left,
                                  height - line);
            return;
        }
        auto* widget = qobject_cast<QWidget*>(bound);
        if (!widget) return;
        // The bound control lies in the grid's container, in its pixels.
        const int32_t border = settings_.BorderStyle == 1 ? 2 : 0;
        const QPoint origin = surface_->pos();
        const int16_t move = model_.column(editColumn_).MoveControl;
        QRect g = widget->geometry();
        const bool combo = qobject_cast<QComboBox*>(widget) != nullptr;
        if (move & mcLeft) g.moveLeft(origin.x() + r.left + border);
        if (move & mcTop) g.moveTop(origin.y() + top + (combo ? 0 : line) + border);
        if (move & mcWidth) g.setWidth(r.right - r.left);
        if (move & mcHeight) g.setHeight(combo ? height - 2 * line : height - line);
        widget->setGeometry(g);
    } catch (const std::exception&) {
    }
}

void CellEditor::FollowRecord() {
    if (!editPending_) return;
    if (EditRow() < 0)
        DropEdit();
    else
        PositionEditor();
}

Commit CellEditor::UpdateCell(bool allowMove) {
    // A commit asked for by a handler of the commit's own AfterEdit (the host sorts, or the
    // focus moves to its message box): the commit under way stores the edit.
    if (!editPending_ || committing_) return Commit::Stored;
    int32_t row = EditRow();
    if (row < 0) {
        FollowRecord();
        return Commit::Stored;
    }
    const int32_t colIndex = editColumn_;
    QObject* bound = model_.column(colIndex).EditControl;
    // A bound editor always counts as changed; the host sees what the control holds and may
    // replace it, so a host that leaves the value alone keeps what was typed.
    QString value = bound ? boundValue(bound) : QString();
    bool changed = true;
    if (!bound) {
        if (IsBlankText(txtEdit_->Text())) txtEdit_->setText(QString());
        value = txtEdit_->Text();
        changed = value != model_.rowAt(row).Cells.at(size_t(colIndex)).Text;
    }
    // AfterEdit's handlers may change the rows: the value then goes into the edit's record
    // where it now stands, and the move after the edit starts from the current cell as they
    // left it, also where they removed the edit's record.
    ax::AfterHost left;
    bool ended = false;
    if (changed) {
        bool cancel = false;
        {
            const Committing committing(*this, model_.lifetime());
            left = events_.AfterEdit(row, colIndex, value, cancel);
        }
        if (left.gone()) return Commit::Gone;
        if (left.changed()) row = EditRow();
        if (row < 0) {
            // The edit's record is gone: its value has nowhere to go.
            DropEdit();
            ended = true;
        } else if (cancel) {
            return {Commit::Refused, left};
        }
    }
    {
        RedrawSuspension suspended(model_);
        if (!ended) {
            // Cleared first: hiding the editor moves the focus, which must not commit again.
            editPending_ = false;
            closeEditor();
            model_.hold(GridModel::Held::Edit, -1);
        }
        if (changed && !ended) {
            if (IsBlankText(value)) value.clear();
            model_.storeCellText(row, colIndex, value);
            model_.fitRowHeight(row);
            // A progress-bar cell's flag word is its value, not flags.
            if (model_.column(colIndex).DataType != lgProgressBar)
                model_.setCellFlag(row, colIndex, cellflag::Changed, true);
            left |= model_.DisplayChange();
            if (left.gone()) return Commit::Gone;
        }
        // A grid the handlers emptied has no cell to move to.
        if (allowMove && model_.lastRow() >= 0) {
            int32_t current = model_.currentRow();
            int32_t colPos = model_.currentColPos();
            if (settings_.EditMove == lgMoveRight && model_.Cols() > 0) {
                colPos = NextCol(model_, colPos, false);
                input_.SavedColPos = colPos;
            } else if (settings_.EditMove == lgMoveDown) {
                current = NextRow(model_, current, 1, 0);
            }
            left |= model_.moveCurrentAfterEdit(current, colPos);
            if (left.gone()) return Commit::Gone;
        }
    }
    // Rows the repaint's RequestRowData loads end nothing: the caller reads them again.
    left |= model_.DrawGrid();
    if (left.gone()) return Commit::Gone;
    return {ended ? Commit::Ended : Commit::Stored, left};
}

void CellEditor::keepFocusFrom(QWidget* editor) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == editor || editor->isAncestorOf(focus)))
        surface_->setFocus(Qt::OtherFocusReason);
}

void CellEditor::closeEditor() {
    QObject* bound = model_.column(editColumn_).EditControl;
    if (!bound) {
        keepFocusFrom(txtEdit_);
        txtEdit_->hide();
        return;
    }
    if (auto* widget = qobject_cast<QWidget*>(bound)) {
        keepFocusFrom(widget);
        if (boundFormerParent_) widget->setParent(boundFormerParent_);
        boundFormerParent_.clear();
        widget->hide();
    } else {
        setMember(bound, "Visible", false);
    }
}

void CellEditor::CancelEdit() {
    // Cleared first: moving the focus must not commit what was cancelled.
    editPending_ = false;
    model_.hold(GridModel::Held::Edit, -1);
    keepFocusFrom(txtEdit_);
    txtEdit_->hide();
}

void CellEditor::DropEdit() {
    CancelEdit();
}

ax::AfterHost CellEditor::StartEdit(bool allowMove, bool& editable) {
    editable = CanEdit();
    if (!editable) return {};
    if (editPending_) return afterCommit(UpdateCell(allowMove));
    return EditCell();
}

ax::AfterHost CellEditor::ForceCellEdit(int32_t newRow, int32_t newCol, bool blankCell) {
    // The edit opens on the cell the move made current: rows its repaint's RequestRowData
    // loads leave that cell current.
    if (const ax::AfterHost after = model_.RowColSet(newRow, newCol); after.gone()) return after;
    if (model_.lastRow() == -1) return {};
    input_.LastKeyCode = 113;
    // Opens the edit even while the user may not edit; AllowEdit itself stays as it is.
    forcing_ = true;
    const ax::AfterHost opened = EditCell();
    if (opened.gone()) return opened;
    forcing_ = false;
    if (blankCell) txtEdit_->setText(QString());
    return opened;
}

void CellEditor::BindControl(int32_t col, QObject* ctrl, int16_t moveControl) {
    model_.bindEditControl(col, ctrl, moveControl);
}

std::optional<int32_t> CellEditor::FilterKey(int32_t keyAscii) {
    const int32_t col = editPending_ ? editColumn_ : model_.columnAtOrNone(model_.currentColPos());
    if (col < 0 || model_.Cols() == 0) return keyAscii;
    int32_t key = keyAscii;
    if (FilterKeyFor(col, key).gone()) return std::nullopt;
    return key;
}

ax::AfterHost CellEditor::FilterKeyFor(int32_t colIndex, int32_t& key) {
    key = FilterEditKey(model_.column(colIndex).InputFilter, key);
    return events_.EditKeyPress(colIndex, key);
}

bool CellEditor::ReplaceTextWithKey(int32_t keyAscii) {
    const std::optional<int32_t> key = FilterKey(keyAscii);
    if (!key) return false;
    if (*key == 0 || *key == 13 || *key == 27) return true;
    txtEdit_->setText(QString(QChar(char16_t(*key))));
    txtEdit_->setSelStart(1);
    return true;
}

}  // namespace grid
