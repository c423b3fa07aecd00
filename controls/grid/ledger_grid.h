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
#include "grid/model/csv_export.h"
#include "grid/model/grid_model.h"

namespace ado {
class Recordset;
}

namespace grid {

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
    int32_t Row() const { return model_.CurrentRow; }
    void setRow(int32_t row) { model_.LetRow(row); }
    int32_t RowFirstVisible() const { return model_.FirstVisibleRow; }
    int32_t RowLastVisible() const { return model_.LastVisibleRow; }
    bool Redraw() const { return model_.RedrawSetting; }
    void setRedraw(bool value);
    void Refresh() { model_.Refresh(); }
    bool TotalsLineShow() const { return model_.TotalsLineShow; }
    void setTotalsLineShow(bool value);
    bool RowCheckBoxes() const { return rowCheckBoxes_; }
    void setRowCheckBoxes(bool value);
    int32_t CacheIncrement() const { return model_.CacheIncrement; }
    void setCacheIncrement(int32_t value);
    int32_t SearchColumn() const { return model_.SearchColumn; }
    void setSearchColumn(int32_t value);
    uint32_t CellProgressBarColor() const { return progressBarColor_; }
    void setCellProgressBarColor(uint32_t color);

    // ---- GridView: what the content asks of its window. The painter, layout, scroll-bar,
    // editor and image-list members below are the entry points that painting and input fill.
    void DrawGrid(bool redraw, bool hideFocus) override;
    void CalcMetrics() override;
    void SetScrollBars() override;
    int32_t SBGetValue(int32_t bar) override;
    void SBSetValue(int32_t bar, int32_t value) override;
    void ScrollCellIntoView(int32_t row, int32_t colPos) override;
    void AutoRowHeight(int32_t row) override;
    int32_t VisibleWidth() override;
    bool UpdateCell(bool allowMove) override;
    void EndEdit() override;
    std::optional<int32_t> ImageIndexOfKey(const QString& key) override;
    std::optional<QString> ImageKeyOfIndex(int32_t index) override;
    void ColForceFit() override;
    void DoEvents() override;

    bool paintBusy() const { return paintBusy_; }

  signals:
    // __LedgerGrid events raised by the content; arguments by reference as the handlers get them.
    void RowCountChanged();
    void SelectionChanged();
    void RowColChanged();
    void Scroll();
    void SortComplete();
    void CustomSort(bool& Ascending, int32_t& col, QString& Value1, QString& Value2, bool& Swap);

  protected:
    void UserControl_InitProperties() override;

  private:
    class Events;
    // The painter proper: paints the whole surface in one pass.
    void PaintGrid(bool hideFocus);

    std::unique_ptr<Events> events_;
    GridModel model_;
    ExportPlace exportPlace_ = systemExportPlace();
    bool rowCheckBoxes_ = false;
    uint32_t progressBarColor_ = 0x008080FF;
    bool paintBusy_ = false;
    int32_t scrollValue_[2] = {0, 0};
};

}  // namespace grid

Q_DECLARE_OPAQUE_POINTER(ado::Recordset*)
Q_DECLARE_METATYPE(ado::Recordset*)
