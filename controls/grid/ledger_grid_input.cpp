// LedgerGrid's input, editing and life-cycle members: the keyboard and the editor reached
// through the grid's interaction, loading and saving the property bag, and the table rows of
// these members.

#include "grid/ledger_grid_input.h"

#include "activex/keys.h"
#include "activex/ole_drag.h"
#include "activex/text_box.h"
#include "grid/hook/focus_commit.h"
#include "grid/ledger_grid.h"
#include "grid/ledger_grid_dispids.h"
#include "grid/lifecycle/grid_property_bag.h"
#include "grid/tooltip/cell_tool_tip.h"

namespace grid {

namespace {

GridBagAccess bagAccess(const LedgerGrid& grid) {
    auto& g = const_cast<LedgerGrid&>(grid);
    return GridBagAccess{
        [&g] {
            const ax::FontRef ambient = g.Ambient().Font;
            return ambient ? ambient->clone() : ax::Font::createDefault();
        },
        [&g] { return g.interaction().input().KeyInputEnabled; },
        [&g](bool on) { g.interaction().input().KeyInputEnabled = on; },
    };
}

int32_t argLong(const QVariantList& a, int i, int32_t fallback = -1) {
    return i < a.size() && a[i].isValid() && !a[i].isNull() ? ax::toLong(a[i]) : fallback;
}

}  // namespace

bool LedgerGrid::UpdateCell(bool allowMove) {
    // False tells the host that its edit is still open; a handler that unloaded the grid left
    // none.
    return commitEdit(allowMove) != Commit::Refused;
}

Commit LedgerGrid::commitEdit(bool allowMove) {
    interaction_->sync();
    const Commit committed = interaction_->editor().UpdateCell(allowMove);
    if (committed != Commit::Gone) interaction_->publish();
    return committed;
}

void LedgerGrid::EndEdit() {
    interaction_->editor().DropEdit();
    toolTip_->hide();
}

QWidget* LedgerGrid::openEditorWidget() {
    CellEditor& editor = interaction_->editor();
    if (!editor.EditPending()) return nullptr;
    const int32_t colPos = editor.EditCol();
    if (!model_.hasColumnPosition(colPos)) return nullptr;
    QObject* bound = model_.column(model_.columnAt(colPos)).EditControl;
    if (!bound) return &editor.txtEdit();
    // A bound editor without a window of its own leaves the focus with the grid.
    auto* widget = qobject_cast<QWidget*>(bound);
    return widget ? widget : this;
}

bool LedgerGrid::EditPending() const {
    return interaction_->editor().EditPending();
}

// For the length of the call AllowEdit is True, as the host's BeforeEdit handler reads it.
void LedgerGrid::ForceCellEdit(int32_t lNewRow, int32_t lNewCol, bool bBlankCell) {
    const bool allowed = look_.AllowEdit;
    look_.AllowEdit = true;
    interaction_->sync();
    if (interaction_->editor().ForceCellEdit(lNewRow, lNewCol, bBlankCell).gone()) return;
    look_.AllowEdit = allowed;
    interaction_->sync();
    interaction_->publish();
}

void LedgerGrid::BindControl(int32_t vCol, QObject* Ctrl, int16_t MoveControl) {
    interaction_->editor().BindControl(vCol, Ctrl, MoveControl);
}

int32_t LedgerGrid::col() const {
    if (model_.Cols() == 0) return 0;
    const int32_t p = model_.currentColPos();
    return p < 0 ? -1 : model_.columnAt(p);
}

void LedgerGrid::setCol(int32_t value) {
    if (!model_.RowColSet(-1, value).gone()) nothingFollows(model_.DrawGrid());
}

int32_t LedgerGrid::MouseCol() const {
    if (model_.Cols() == 0) return 0;
    const int32_t p = model_.mouseColPos();
    return p < 0 ? -1 : model_.columnAt(p);
}

void LedgerGrid::SelectedClearAll() {
    int32_t from = -1;
    int32_t to = -1;
    model_.SelectRange(false, from, to);
}

int32_t LedgerGrid::SelectedCount() const {
    int32_t count = 0;
    for (int32_t r = 0; r <= model_.lastRow(); ++r)
        if (model_.RowSelected(r)) ++count;
    return count;
}

// Any input may raise an event whose handler unloads the grid: its handling answers whether
// the grid is still there before anything else of it is touched.
void LedgerGrid::UserControl_KeyDown(int& keyCode, int& shift) {
    interaction_->sync();
    if (!interaction_->keys().KeyDown(keyCode, shift).gone()) interaction_->publish();
}

// The editor takes Left and Right for its caret, while at the edge of a typed edit's text the
// grid's keyboard takes them out of the cell: the grid has them first, and the editor only
// those it leaves. The grid's other keys of an edit (Up, Down, Enter, Escape) the editor does
// not take, and Qt hands them on to the grid.
void LedgerGrid::routeEditorArrows() {
    connect(&interaction_->editor().txtEdit(), &ax::TextBox::KeyDown, this,
            [this](int& keyCode, int& shift) {
                if (keyCode == ax::VK_LEFT || keyCode == ax::VK_RIGHT)
                    UserControl_KeyDown(keyCode, shift);
            });
}

void LedgerGrid::UserControl_KeyPress(int& keyAscii) {
    interaction_->sync();
    if (!interaction_->keys().KeyPress(keyAscii).gone()) interaction_->publish();
}

void LedgerGrid::UserControl_KeyUp(int& keyCode, int& shift) {
    nothingFollows(interaction_->keys().KeyUp(keyCode, shift));
}

void LedgerGrid::UserControl_MouseDown(int button, int shift, float x, float y) {
    toolTip_->cancel();
    interaction_->sync();
    const QPointF p = surface().toPixels(QPointF(x, y));
    if (!interaction_->mouse().MouseDown(button, shift, p.x(), p.y()).gone())
        interaction_->publish();
}

void LedgerGrid::UserControl_MouseMove(int button, int shift, float x, float y) {
    interaction_->sync();
    const QPointF p = surface().toPixels(QPointF(x, y));
    if (interaction_->mouse().MouseMove(button, shift, p.x(), p.y()).gone()) return;
    // The pointer off the rows ends a running tool-tip pause.
    if (model_.mouseRow() == -1) toolTip_->cancel();
}

void LedgerGrid::UserControl_MouseUp(int button, int shift, float x, float y) {
    interaction_->sync();
    const QPointF p = surface().toPixels(QPointF(x, y));
    nothingFollows(interaction_->mouse().MouseUp(button, shift, p.x(), p.y()));
}

void LedgerGrid::UserControl_Click() {
    interaction_->sync();
    if (!interaction_->mouse().Click().gone()) interaction_->publish();
}

void LedgerGrid::UserControl_DblClick() {
    interaction_->sync();
    if (!interaction_->mouse().DblClick().gone()) interaction_->publish();
}

void LedgerGrid::UserControl_OLEDragOver(ax::DataObject& dataObject, int32_t& effect, int, int,
                                         float x, float y, int state) {
    if (state == ax::vbLeave) return;
    interaction_->sync();
    const QPointF p = surface().toPixels(QPointF(x, y));
    const bool takes =
        dataObject.GetFormat(ax::vbCFText) && interaction_->mouse().TakesDropAt(p.x(), p.y());
    effect = takes && (effect & ax::vbDropEffectCopy) ? ax::vbDropEffectCopy : ax::vbDropEffectNone;
}

// A refused drop answers no effect, so that a source moving its text keeps it.
void LedgerGrid::UserControl_OLEDragDrop(ax::DataObject& dataObject, int32_t& effect, int, int,
                                         float x, float y) {
    const int32_t offered = effect;
    effect = ax::vbDropEffectNone;
    if (!dataObject.GetFormat(ax::vbCFText)) return;
    interaction_->sync();
    const QPointF p = surface().toPixels(QPointF(x, y));
    const QString text = dataObject.GetData(ax::vbCFText).toString();
    bool taken = false;
    if (interaction_->mouse().DropText(text, p.x(), p.y(), taken).gone()) return;
    interaction_->publish();
    if (taken) effect = offered & ax::vbDropEffectCopy ? ax::vbDropEffectCopy : offered;
}

void LedgerGrid::UserControl_ReadProperties(const ax::PropertyBag& bag) {
    LoadGridBag(propertyTable(), *this, bag, bagAccess(*this));
    ApplyTheme();
    setBackColor(look_.BackColorBkg);
    prepare();
}

void LedgerGrid::UserControl_WriteProperties(ax::PropertyBag& bag) const {
    SaveGridBag(propertyTable(), *this, bag, bagAccess(*this));
}

void addInputMembers(ax::PropertyTableBuilder<LedgerGrid>& b) {
    using Args = QVariantList;
    b.method("UpdateCell", dispid::UpdateCell, [](LedgerGrid& g, const Args& a) -> QVariant {
        return g.UpdateCell(a.isEmpty() ? false : ax::toBoolean(a[0]));
    });
    b.method("ForceCellEdit", dispid::ForceCellEdit, [](LedgerGrid& g, const Args& a) -> QVariant {
        g.ForceCellEdit(argLong(a, 0), argLong(a, 1), a.size() > 2 && ax::toBoolean(a[2]));
        return {};
    });
    b.method("BindControl", dispid::BindControl, [](LedgerGrid& g, const Args& a) -> QVariant {
        QObject* control = a.size() > 1 ? a[1].value<QObject*>() : nullptr;
        g.BindControl(argLong(a, 0), control, int16_t(argLong(a, 2, 15)));
        return {};
    });
    b.readOnly("EditPending", dispid::EditPending, &LedgerGrid::EditPending);
    b.property("col", dispid::col, &LedgerGrid::col, &LedgerGrid::setCol);
    b.readOnly("MouseCol", dispid::MouseCol, &LedgerGrid::MouseCol);
    b.readOnly("MouseRow", dispid::MouseRow, &LedgerGrid::MouseRow);
    b.method("SelectedClearAll", dispid::SelectedClearAll, &LedgerGrid::SelectedClearAll);
    b.method("SelectedCount", dispid::SelectedCount,
             [](LedgerGrid& g, const Args&) -> QVariant { return g.SelectedCount(); });
}

}  // namespace grid
