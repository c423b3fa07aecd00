#pragma once
// LedgerGrid: the library's owner-drawn data grid. It holds its content in a GridModel (typed
// columns, rows, shared cell formats, totals) and shows it on its surface; hosts fill it from
// a recordset or row by row, sort, find, filter and export it, and reach every member late by
// its dispatch id.
//
// The typed members of the content are the model's (model()); the control adds those that
// involve the container (property notices, the recordset, the desktop, message boxes).

#include <QMetaType>
#include <QPointer>

#include "activex/user_control.h"
#include "grid/input/grid_interaction.h"
#include "grid/layout/column_sizing.h"
#include "grid/layout/scroll_bars.h"
#include "grid/model/csv_export.h"
#include "grid/model/grid_model.h"
#include "grid/paint/grid_look.h"
#include "grid/paint/grid_painter.h"

namespace ado {
class Recordset;
}

namespace grid {

class CellToolTip;
class FocusCommit;

// The last step of a host's call (a member, a property, a late-bound call) or of a window
// event: what it raised may have destroyed the grid, and nothing of the grid follows it.
inline void nothingFollows(ax::AfterHost afterHost) {
    (void)afterHost;
}

class LedgerGrid final : public ax::UserControl, private GridView {
    Q_OBJECT

  public:
    static const QString kClassId;
    static const QString kProgId;

    explicit LedgerGrid(QWidget* parent = nullptr);
    ~LedgerGrid() override;

    const ax::PropertyTable& propertyTable() const override;

    GridModel& model() { return model_; }
    const GridModel& model() const { return model_; }
    // The rows, their order and the columns are the model's (GridModel::partChanges).
    uint64_t partChanges() const override { return model_.partChanges(); }

    // ---- Members of _LedgerGrid that involve the container.
    void FillGridFromQuery(ado::Recordset* rActiveRecordset, bool bAddColumns = false,
                           bool bFitColWidth = false);
    void ExportGrid(const QString& strGridName, bool vbVisibleColsOnly = true,
                    bool vbVisibleRowsOnly = false, bool vbBooleanAsText = true);
    // Where ExportGrid writes and how it opens the file (the desktop and the system's
    // associations unless a host or test gives another place).
    void setExportPlace(ExportPlace place) { exportPlace_ = std::move(place); }

    int32_t Cols() const { return model_.Cols(); }
    int32_t Rows() const { return model_.Rows(); }
    QString Text() const { return model_.Text(); }
    int32_t Row() const { return model_.Row(); }
    void setRow(int32_t row) { nothingFollows(model_.LetRow(row)); }
    int32_t RowFirstVisible() const { return model_.painted().first; }
    int32_t RowLastVisible() const { return model_.painted().lastWhole; }
    bool Redraw() const { return model_.redrawSetting(); }
    void setRedraw(bool value);
    void Refresh() { nothingFollows(model_.Refresh()); }
    bool TotalsLineShow() const { return model_.settings().TotalsLineShow; }
    void setTotalsLineShow(bool value);
    bool RowCheckBoxes() const { return look_.RowCheckBoxes; }
    void setRowCheckBoxes(bool value);
    int32_t CacheIncrement() const { return model_.settings().CacheIncrement; }
    void setCacheIncrement(int32_t value);
    int32_t SearchColumn() const { return model_.settings().SearchColumn; }
    void setSearchColumn(int32_t value);
    uint32_t CellProgressBarColor() const { return look_.CellProgressBarColor; }
    void setCellProgressBarColor(uint32_t color);

    // ---- GridView: what the content asks of its window. The painter, layout, scroll-bar,
    // editor and image-list members below are the entry points that painting and input fill.
    ax::AfterHost DrawGrid(bool redraw, bool hideFocus) override;
    void CalcMetrics() override;
    void SetScrollBars() override;
    int32_t SBGetValue(int32_t bar) override;
    void SBSetValue(int32_t bar, int32_t value) override;
    void ScrollCellIntoView(int32_t row, int32_t colPos) override;
    std::optional<int32_t> MeasureRowHeight(int32_t row) override;
    int32_t VisibleWidth() override;
    // The host's commit: whether the host's work with the grid goes on, false only where the
    // edit stays open (the host refused its value) or a handler destroyed the grid.
    bool UpdateCell(bool allowMove);
    Commit commitEdit(bool allowMove) override;
    void EndEdit() override;
    std::optional<int32_t> ImageIndexOfKey(const QString& key) override;
    std::optional<QString> ImageKeyOfIndex(int32_t index) override;
    ax::AfterHost ColForceFit() override;
    // Runs the pending events.
    ax::AfterHost DoEvents() override;

    bool paintBusy() const { return paintState_.PaintBusy; }

    // ---- Looks, layout and scroll bars (ledger_grid_paint.cpp, ledger_grid_layout.cpp).
    GridLook& look() { return look_; }
    const GridLook& look() const { return look_; }
    GridPaintState& paintState() { return paintState_; }
    GridScrollBars& scrollBars() { return scrollBars_; }
    const GridScrollBars& scrollBars() const { return scrollBars_; }
    const ax::FontRef& FontHeader() const { return fontHeader_ ? fontHeader_ : Font(); }
    void setFontHeader(const ax::FontRef& font) { fontHeader_ = font; }
    void ApplyTheme();
    void DrawCaption();
    int32_t DrawHeaders(bool singleLine);
    void DrawHeader(int32_t position, int32_t state, bool singleLine, bool rowNumberCell);
    QString GetInfo(int32_t lInfo) const;
    int32_t VisibleHeight();
    // VisibleWidth while the vertical bar shows, as it will once rows grown by a fit need it:
    // the room columns can be fitted into without a horizontal bar either way.
    int32_t VisibleWidthBesideVerticalBar();
    int32_t VisibleRowCount() const;
    // With `measured`, also reports the sized columns' text widths (see AutoSizeColumns).
    // The answer is what the handlers of its repaints left.
    ax::AfterHost ColWidthAutoSize(int32_t vCol = -1,
                                   std::vector<ColumnTextWidths>* measured = nullptr);
    void ColWidthsSave(const QString& uniqueGridName);
    void ColWidthsLoad(const QString& uniqueGridName);
    void ColOrderSave(const QString& uniqueGridName);
    void ColOrderLoad(const QString& uniqueGridName);
    void ColOrderRestore(const QString& uniqueGridName = {});

    // The layout figures and scroll values that hit tests and cell moves read.
    HitGeometry hitGeometry() const;

    // ---- Editing, the current cell and the mouse position (ledger_grid_input.cpp).
    GridInteraction& interaction() { return *interaction_; }
    CellToolTip& toolTip() { return *toolTip_; }
    bool EditPending() const;
    void ForceCellEdit(int32_t lNewRow = -1, int32_t lNewCol = -1, bool bBlankCell = false);
    void BindControl(int32_t vCol, QObject* Ctrl, int16_t MoveControl = 15);
    int32_t col() const;
    void setCol(int32_t value);
    int32_t MouseCol() const;
    int32_t MouseRow() const { return model_.mouseRow(); }
    void SelectedClearAll();
    int32_t SelectedCount() const;

  signals:
    // __LedgerGrid events raised by the content; arguments by reference as the handlers get them.
    void RowCountChanged();
    void SelectionChanged();
    void RowColChanged();
    void Scroll();
    void SortComplete();
    void CustomSort(bool& Ascending, int32_t& col, QString& Value1, QString& Value2, bool& Swap);
    // The end of the data came into view (-1: the grid has no rows).
    void RequestRowData(int32_t Row);
    void ColumnOrderChanged(int32_t ToCol, int32_t FromCol);
    void BeforeEdit(int32_t Row, int32_t col, bool& Cancel);
    void AfterEdit(int32_t Row, int32_t col, QString& vNewValue, bool& Cancel);
    void EditKeyPress(int32_t col, int32_t& KeyAscii);
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void BeforeInsert(int32_t Row, bool& Cancel);
    void AfterInsert(int32_t Row);
    void BeforeDelete(int32_t Row, bool& Cancel);
    void AfterDelete();
    void RowChecked(int32_t Row);
    void CellHandClick(int32_t Row, int32_t col, int& Shift);
    void CellButtonClick(int32_t Row, int32_t col);
    void MouseEnter();
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void Click();
    void DblClick();
    void CellClick(int32_t Row, int32_t col, int& Shift);
    void CellImageClick(int32_t Row, int32_t col);
    void ColumnClick(int32_t col);
    void ColumnSizeChanged(int32_t col, int32_t MoveControl);
    void MouseLeave();
    void ThemeChanged();

  protected:
    void UserControl_InitProperties() override;
    void UserControl_KeyDown(int& keyCode, int& shift) override;
    void UserControl_KeyPress(int& keyAscii) override;
    void UserControl_KeyUp(int& keyCode, int& shift) override;
    void UserControl_MouseDown(int button, int shift, float x, float y) override;
    void UserControl_MouseMove(int button, int shift, float x, float y) override;
    void UserControl_MouseUp(int button, int shift, float x, float y) override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;
    void UserControl_ReadProperties(const ax::PropertyBag& bag) override;
    void UserControl_WriteProperties(ax::PropertyBag& bag) const override;
    void UserControl_OLEDragOver(ax::DataObject& dataObject, int32_t& effect, int button, int shift,
                                 float x, float y, int state) override;
    void UserControl_OLEDragDrop(ax::DataObject& dataObject, int32_t& effect, int button, int shift,
                                 float x, float y) override;
    void UserControl_Resize() override;
    void UserControl_Hide() override;

  private:
    class Events;
    // The painter proper: paints the whole surface in one pass; the row to raise
    // RequestRowData with when the end of the data came into view.
    std::optional<int32_t> PaintGrid(bool hideFocus);
    PaintServices paintServices();
    // The cell and header fonts as the font objects stand now (they change in place).
    void takeFonts();
    // After the settings are in (loaded or placed anew): an empty grid laid out, and in the
    // running application the hook, the focus watch, the scroll bars and the hand pointer.
    void prepare();
    // The end of the control (lifecycle/grid_lifecycle.cpp).
    void terminate();
    // The widget that holds the focus while an edit is open; null while none is.
    QWidget* openEditorWidget();
    // Hands the own editor's Left and Right to the grid's keyboard before the editor has them.
    void routeEditorArrows();

    std::unique_ptr<Events> events_;
    GridModel model_;
    ExportPlace exportPlace_ = systemExportPlace();
    GridLook look_;
    GridPaintState paintState_;
    ax::FontRef fontHeader_;  // null: the cell font
    GridScrollBars scrollBars_{model_};
    std::unique_ptr<GridInteraction> interaction_ = std::make_unique<GridInteraction>(*this);
    // Made after the interaction, which sees the events of the tip window's creation.
    std::unique_ptr<CellToolTip> toolTip_;
    std::unique_ptr<FocusCommit> focusCommit_;
};

}  // namespace grid

Q_DECLARE_OPAQUE_POINTER(ado::Recordset*)
Q_DECLARE_METATYPE(ado::Recordset*)
