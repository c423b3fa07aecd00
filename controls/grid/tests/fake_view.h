#pragma once
// A grid model without a widget: the view records what the model asked of it, the events
// record what the model raised.

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "grid/model/grid_model.h"

namespace grid::testing {

class FakeView : public GridView {
  public:
    int paints = 0;         // DrawGrid calls that painted
    int scrollBarSets = 0;  // SetScrollBars calls
    int metrics = 0;        // CalcMetrics calls
    int32_t scroll[2] = {0, 0};
    bool acceptEdit = true;  // what UpdateCell answers
    int updateCells = 0;
    int32_t visibleWidth = 4000;
    std::map<QString, int32_t> images;  // image keys and their indexes
    GridModel* model = nullptr;         // set by the fixture, told of each paint asked for
    // A host's handler run by each repaint, as RequestRowData runs one. As the control's raise
    // does, the paint answers Changed when it changed which rows or columns there are.
    std::function<void()> onRepaint;

    ax::AfterHost DrawGrid(bool redraw, bool) override {
        if (model) model->paintAsked(redraw);
        if (!redraw) return ax::AfterHost::AsItWas;
        ++paints;
        if (!onRepaint || !model) return ax::AfterHost::AsItWas;
        const uint64_t parts = model->partChanges();
        onRepaint();
        return model->partChanges() == parts ? ax::AfterHost::AsItWas : ax::AfterHost::Changed;
    }
    void CalcMetrics() override { ++metrics; }
    void SetScrollBars() override { ++scrollBarSets; }
    int32_t SBGetValue(int32_t bar) override { return scroll[bar]; }
    void SBSetValue(int32_t bar, int32_t value) override { scroll[bar] = value; }
    void ScrollCellIntoView(int32_t, int32_t) override {}
    std::optional<int32_t> MeasureRowHeight(int32_t) override { return std::nullopt; }
    int32_t VisibleWidth() override { return visibleWidth; }
    Commit commitEdit(bool) override {
        ++updateCells;
        return acceptEdit ? Commit::Stored : Commit::Refused;
    }
    void EndEdit() override {}
    std::optional<int32_t> ImageIndexOfKey(const QString& key) override {
        const auto it = images.find(key);
        if (it == images.end()) return std::nullopt;
        return it->second;
    }
    std::optional<QString> ImageKeyOfIndex(int32_t index) override {
        for (const auto& [key, i] : images)
            if (i == index) return key;
        return std::nullopt;
    }
    ax::AfterHost ColForceFit() override { return ax::AfterHost::AsItWas; }
    ax::AfterHost DoEvents() override { return ax::AfterHost::AsItWas; }
};

class RecordingEvents : public GridEvents {
  public:
    QStringList raised;
    // Answers each CustomSort; the default never swaps.
    std::function<bool(const QString&, const QString&, bool)> customSort;
    // A host's handler, run in every event after it is recorded. As the control's raise does,
    // the answer is Changed when it changed which rows or columns there are.
    std::function<void(const QString&)> handler;
    const GridModel* model = nullptr;  // set by the fixture

    ax::AfterHost RowCountChanged() override { return record(QStringLiteral("RowCountChanged")); }
    ax::AfterHost SelectionChanged() override { return record(QStringLiteral("SelectionChanged")); }
    ax::AfterHost RowColChanged() override { return record(QStringLiteral("RowColChanged")); }
    ax::AfterHost Scroll() override { return record(QStringLiteral("Scroll")); }
    ax::AfterHost SortComplete() override { return record(QStringLiteral("SortComplete")); }
    ax::AfterHost CustomSort(bool& ascending, int32_t&, QString& value1, QString& value2,
                             bool& swap) override {
        static_cast<void>(record(QStringLiteral("CustomSort")));
        if (customSort) swap = customSort(value1, value2, ascending);
        value1 = QStringLiteral("overwritten");
        value2 = QStringLiteral("overwritten");
        return ax::AfterHost::AsItWas;
    }
    ax::AfterHost record(const QString& name) {
        raised << name;
        const uint64_t shape = model ? model->partChanges() : 0;
        if (handler) handler(name);
        return !model || model->partChanges() == shape ? ax::AfterHost::AsItWas
                                                       : ax::AfterHost::Changed;
    }
    int count(const QString& name) const { return int(raised.count(name)); }
};

// A model with its fake view and recorded events.
struct GridFixture {
    FakeView view;
    RecordingEvents events;
    GridModel model{view, events};
    GridFixture() {
        view.model = &model;
        events.model = &model;
    }

    // Columns with these captions and data types, then rows of TAB-separated texts.
    void fill(const std::vector<std::pair<QString, int16_t>>& columns, const QStringList& rows) {
        for (const auto& [caption, type] : columns) {
            ColumnSpec wanted;
            wanted.Caption = caption;
            wanted.DataType = type;
            model.AddColumn(wanted);
        }
        for (const QString& row : rows)
            model.AddRow(RowSpec{row});
        events.raised.clear();
    }
    // Every column (row) this many pixels wide (high), as if sized by hand.
    void sizeColumns(int32_t pixels) {
        for (int32_t c = 0; c < model.Cols(); ++c)
            model.resizeColumn(c, pixels, std::nullopt);
    }
    void sizeRows(int32_t pixels) {
        for (int32_t r = 0; r <= model.lastRow(); ++r)
            model.resizeRow(r, pixels);
    }
    // The texts of one column in display order.
    QStringList column(int32_t col) const {
        QStringList texts;
        for (int32_t p = 0; p <= model.lastRow(); ++p)
            texts << model.CellText(p, col);
        return texts;
    }
};

}  // namespace grid::testing
