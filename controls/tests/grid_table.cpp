// LedgerGrid's events: the mouse, the keys, editing, inserting and deleting rows, sorting,
// scrolling and the host's calls, on forty rows of five typed columns, the third row current.
// A row's identity is its RowData: the host's rows have 1 to 40, refilled rows 1001 on, the
// rows the host adds 2001 on; a row the grid inserts has none.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "activex/text_box.h"
#include "control_table.h"
#include "gdi/image_list.h"
#include "gdi/visual_styles.h"
#include "grid/edit/cell_editor.h"
#include "grid/input/grid_interaction.h"
#include "grid/input/grid_navigation.h"
#include "grid/ledger_grid.h"
#include "testsupport/events.h"

namespace event_table {
namespace grid_table {
namespace {

using grid::LedgerGrid;

constexpr int32_t kRows = 40;
constexpr int32_t kRefilledRows = 25;
constexpr int32_t kAddedRows = 30;  // as a host answers RequestRowData

class GridStage final : public Stage {
  public:
    GridStage() : Stage(QSize(460, 320)) {
        grid_ = new LedgerGrid(&window());
        grid_->setGeometry(10, 10, 400, 240);
        grid_->ReadProperties(ax::PropertyBag());
        struct Column {
            const char* caption;
            int16_t type;
            int width;
        };
        for (const Column& c : {Column{"Name", grid::lgString, 120},
                                {"Amount", grid::lgNumeric, 80},
                                {"Done", grid::lgBoolean, 60},
                                {"Act", grid::lgButton, 50},
                                {"Own", grid::lgCustom, 60}}) {
            grid::ColumnSpec column;
            column.Caption = QString::fromLatin1(c.caption);
            column.DataType = c.type;
            column.Width = float(c.width * 15);  // twips
            grid_->model().AddColumn(column);
        }
        for (int r = 0; r < kRows; ++r)
            addRow(QStringLiteral("item %1\t%2\tFalse\tgo\t%3").arg(r).arg((r * 7) % 40).arg(r % 5),
                   r + 1);
        for (const char* allowed : {"AllowColumnSort", "AllowInsert", "AllowDelete", "AllowEdit"})
            set(allowed, true);
        grid_->setRedraw(true);
    }

    ax::UserControl* control() const override { return grid_; }
    LedgerGrid* grid() const { return grid_; }
    grid::GridModel& model() { return grid_->model(); }

    void addRow(const QString& item, int32_t rowData, int32_t at = -1) {
        grid::RowSpec row;
        row.Item = item;
        row.Row = at;
        row.RowData = rowData;
        model().AddRow(row);
    }
    void set(const char* property, const QVariant& value) {
        grid_->setProperty(QString::fromLatin1(property), value);
        testsupport::processPending();
    }
    // Ctrl and a letter carry the control character the window system gives them (Ctrl+A is
    // 1), not the letter.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (modifiers & Qt::ControlModifier && k >= Qt::Key_A && k <= Qt::Key_Z)
            QTest::sendKeyEvent(QTest::Click, window().windowHandle(), k,
                                QString(QChar(k - Qt::Key_A + 1)), modifiers);
        else
            QTest::keyClick(window().windowHandle(), k, modifiers);
        testsupport::processPending();
    }
    void click(QPoint at) { testsupport::mouseClick(&window(), at); }

    // Points of the host window over the grid's point p, a cell, a header, a column's right
    // edge on the header band, a Boolean cell's check box and a cell's image.
    QPoint onHost(QPoint p) { return grid_->mapTo(&window(), p); }
    QPoint cell(int32_t row, int32_t colPos) {
        grid_->interaction().sync();
        const grid::HitGeometry& g = grid_->interaction().geometry();
        gdi::RECT edges;
        ColumnLeft(model(), g, colPos, edges);
        return onHost(QPoint(edges.left + 6, RowTop(model(), g, row) + 5) +
                      grid_->contentsRect().topLeft());
    }
    QPoint header(int32_t colPos) {
        grid_->interaction().sync();
        const int y = grid_->interaction().geometry().HeaderBottom / 2;
        return QPoint(cell(0, colPos).x(), onHost(QPoint(0, y + grid_->contentsRect().top())).y());
    }
    QPoint divider(int32_t colPos) {
        grid_->interaction().sync();
        gdi::RECT edges;
        ColumnLeft(model(), grid_->interaction().geometry(), colPos, edges);
        return QPoint(onHost(QPoint(edges.right + grid_->contentsRect().left(), 0)).x(),
                      header(colPos).y());
    }
    QPoint part(int32_t row, int32_t colPos, int32_t which) {
        grid_->interaction().sync();
        const grid::HitGeometry& g = grid_->interaction().geometry();
        gdi::RECT box;
        CellPartRect(model(), g, row, colPos, RowTop(model(), g, row), box, which);
        const QPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        return onHost(centre + grid_->contentsRect().topLeft());
    }

    testsupport::SteppedClock clock;  // drives the drag selection's auto-scroll

    Parts parts() const override {
        Parts parts;
        const grid::GridModel& m = grid_->model();
        for (int32_t row = 0; row < m.Rows(); ++row) {
            QStringList content;
            for (int32_t col = 0; col < m.Cols(); ++col)
                content << m.CellText(row, col);
            if (m.RowChecked(row)) content << QStringLiteral("checked");
            if (!m.RowVisible(row)) content << QStringLiteral("hidden");
            const int32_t id = m.RowData(row);
            parts.push_back({id ? QString::number(id) : QString(), content.join(QLatin1Char('|'))});
        }
        return parts;
    }

    // The current row's record and the current column.
    QString current() const override {
        const grid::GridModel& m = grid_->model();
        const QString row = m.Row() >= 0 && m.Row() < m.Rows() ? QString::number(m.RowData(m.Row()))
                                                               : QStringLiteral("none");
        return QStringLiteral("row %1, column %2").arg(row).arg(grid_->col());
    }
    QString currentPart() const override {
        const grid::GridModel& m = grid_->model();
        const int32_t id = m.Row() >= 0 && m.Row() < m.Rows() ? m.RowData(m.Row()) : 0;
        return id ? QString::number(id) : QString();
    }

    // The open edit's record, column and text.
    QString edit() const override {
        if (!grid_->EditPending()) return {};
        const grid::GridModel& m = grid_->model();
        grid::CellEditor& editor = grid_->interaction().editor();
        const int32_t row = editor.EditRow();
        const QString record =
            row >= 0 && row < m.Rows() ? QString::number(m.RowData(row)) : QStringLiteral("none");
        return QStringLiteral("record %1, column %2, \"%3\"")
            .arg(record)
            .arg(editor.EditCol())
            .arg(editor.txtEdit().Text());
    }

    QString editPart() const override {
        if (!grid_->EditPending()) return {};
        const grid::GridModel& m = grid_->model();
        const int32_t row = grid_->interaction().editor().EditRow();
        const int32_t id = row >= 0 && row < m.Rows() ? m.RowData(row) : 0;
        return id ? QString::number(id) : QString();
    }

    // The edit the host's AfterEdit refused, and its record, as they were when it refused.
    QString refusedEdit;
    QString refusedPart;

    void expectSound() override {
        const grid::GridModel& m = grid_->model();
        EXPECT_GE(m.Row(), -1);
        EXPECT_LT(m.Row(), m.Rows()) << "the current row";
        EXPECT_GE(grid_->col(), -1);
        EXPECT_LT(grid_->col(), m.Cols()) << "the current column";
        for (int32_t row = 0; row < m.Rows(); ++row)
            EXPECT_TRUE(m.hasRowAt(row)) << "position " << row << " shows no record";
        EXPECT_LE(grid_->SelectedCount(), m.Rows());
        EXPECT_LT(grid_->RowFirstVisible(), std::max(m.Rows(), 1)) << "the top row";
        if (grid_->EditPending()) {
            EXPECT_LT(grid_->interaction().editor().EditRow(), m.Rows()) << "the open edit's row";
            EXPECT_LE(grid_->interaction().editor().EditCol(), m.lastCol());
        }
    }

  protected:
    void shown() override {
        grid_->setRow(2);
        grid_->setCol(0);
        grid_->setFocus();
    }

    bool actOnControl(HostAction action) override {
        grid::GridModel& m = model();
        const int32_t row = m.Row();
        switch (action) {
            case HostAction::Disable:
                grid_->setEnabled(false);
                return true;
            case HostAction::Clear:
                grid::nothingFollows(m.Clear());
                return true;
            case HostAction::Refill:
                grid::nothingFollows(m.Clear());
                for (int r = 0; r < kRefilledRows; ++r)
                    addRow(QStringLiteral("new %1\t%2\tTrue\tgo\t%3").arg(r).arg(r).arg(r % 5),
                           1001 + r);
                if (grid_) grid_->setRedraw(true);
                return true;
            case HostAction::RemoveBefore:
                if (row > 0) grid::nothingFollows(m.RemoveRow(0));
                return true;
            case HostAction::RemoveCurrent:
                if (row >= 0) grid::nothingFollows(m.RemoveRow(row));
                return true;
            case HostAction::RemoveAfter:
                if (row + 1 < m.Rows()) grid::nothingFollows(m.RemoveRow(row + 1));
                return true;
            case HostAction::Add:  // after the last, as a host answers RequestRowData
                grid_->setRedraw(false);
                for (int r = 0; r < kAddedRows; ++r)
                    addRow(QStringLiteral("added %1\t%2\tFalse\tgo\t0").arg(r).arg(r % 40),
                           2001 + r);
                grid_->setRedraw(true);
                return true;
            case HostAction::SortAscending:
                grid::nothingFollows(m.Sort(1, grid::lgSTAscending));
                return true;
            case HostAction::SortDescending:
                grid::nothingFollows(m.Sort(1, grid::lgSTDescending));
                return true;
            case HostAction::Filter:
                grid::nothingFollows(m.FilterOn(QStringLiteral("item 1"), 0, grid::lgSMBeginsWith));
                return true;
            case HostAction::SetRow:
                if (m.Rows() > 0) grid_->setRow(m.Rows() - 1);
                return true;
            case HostAction::SetCol:
                grid_->setCol((grid_->col() + 1) % m.Cols());
                return true;
            default:
                return false;
        }
    }

    // A click on the host window over the grid, the timers' time, an arrow key.
    void furtherInput() override {
        clock.advance(200);
        click(QPoint(100, 100));
        key(Qt::Key_Down);
    }

  private:
    QPointer<LedgerGrid> grid_;
};

using Step = std::function<void(GridStage&)>;

Trigger trigger(const char* event, const char* how, Step fire, Step before = {}) {
    return {event, how, on<GridStage>(std::move(fire)),
            before ? on<GridStage>(std::move(before)) : std::function<void(Stage&)>()};
}

// A drag's pointer picks its row anew at each move, and a removal leaves current the row that
// takes the removed one's place: the row either ends on is found by position after the event.
Trigger byPosition(Trigger t) {
    t.currentByPosition = true;
    return t;
}

// A host whose AfterEdit refuses the value: the edit stays open on its record with its text,
// whatever else the host changed, while that record is there.
Trigger refused(Trigger t) {
    t.before = [before = std::move(t.before)](Stage& stage) {
        if (before) before(stage);
        auto& s = static_cast<GridStage&>(stage);
        QObject::connect(s.grid(), &LedgerGrid::AfterEdit, s.grid(),
                         [&s](int32_t, int32_t, QString&, bool& cancel) {
                             cancel = true;
                             if (!s.refusedEdit.isEmpty()) return;
                             s.refusedEdit = s.edit();
                             s.refusedPart = s.editPart();
                         });
    };
    t.expectDone = [](Stage& stage, HostAction) {
        auto& s = static_cast<GridStage&>(stage);
        if (!s.grid() || s.refusedPart.isEmpty()) return;
        const Parts parts = s.parts();
        if (std::none_of(parts.begin(), parts.end(),
                         [&](const Part& p) { return p.id == s.refusedPart; }))
            return;
        EXPECT_EQ(s.edit().toStdString(), s.refusedEdit.toStdString())
            << "the refused edit did not stay open on its record";
    };
    return t;
}

// Insert's blank row goes in at the current row, or first after a clear.
Trigger insertingAnyway(Trigger t) {
    t.changesWhateverTheParts = true;
    return t;
}

Step clickOn(int32_t row, int32_t colPos) {
    return [row, colPos](GridStage& s) { s.click(s.cell(row, colPos)); };
}
Step keyOf(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [k, modifiers](GridStage& s) { s.key(k, modifiers); };
}
Step setting(const char* property, QVariant value) {
    return [property, value](GridStage& s) { s.set(property, value); };
}
void rowFocus(GridStage& s) {
    s.set("FocusRectMode", grid::lgRow);
}
void columnFocus(GridStage& s) {
    s.set("FocusRectMode", grid::lgCol);
}
void openEditWithF2(GridStage& s) {
    s.key(Qt::Key_F2);
    s.key(Qt::Key_X);
}
void clickTwice(GridStage& s, QPoint at) {
    s.click(at);
    testsupport::mouseDoubleClick(&s.window(), at);
}
// Five rows of the ten first chosen, the current one not among them.
void fiveRowsSelected(GridStage& s) {
    s.set("MultiSelect", grid::lgMultiStandard);
    s.grid()->SelectedClearAll();
    for (int32_t row : {1, 3, 5, 7, 9})
        grid::nothingFollows(s.model().LetRowSelected(row, true));
}
void deleteSelected(GridStage& s) {
    grid::nothingFollows(s.model().DeleteSelected());
}
// A picture in the Amount cell of the fourth row.
void cellImage(GridStage& s) {
    auto images = std::make_shared<gdi::ImageList>();
    images->setImageSize(16, 16);
    QImage square(16, 16, QImage::Format_RGB32);
    square.fill(Qt::red);
    images->Add(gdi::Picture::fromImage(square, gdi::PICTYPE_BITMAP));
    s.grid()->look().ImageList = images;
    s.grid()->CalcMetrics();
    grid::nothingFollows(s.model().LetCellImage(3, 1, 1));
    grid::nothingFollows(s.grid()->DrawGrid(true, false));
}
// The Amount cell of the fourth row shows the host's hand pointer.
void handCell(GridStage& s) {
    QImage hand(16, 16, QImage::Format_ARGB32);
    hand.fill(Qt::black);
    s.grid()->setMouseIcon(gdi::Picture::fromImage(hand, gdi::PICTYPE_ICON));
    grid::nothingFollows(s.model().LetCellHandPointer(3, 1, true));
    testsupport::mouseMove(&s.window(), s.cell(3, 1));
}

// The last row but one current, with the end of the rows in view.
void lastButOneRowCurrent(GridStage& s) {
    s.key(Qt::Key_End, Qt::ControlModifier);
    s.key(Qt::Key_Up);
}

std::vector<Trigger> triggers() {
    return {
        // The mouse.
        trigger("MouseDown", "",
                [](GridStage& s) {
                    const QPoint at = s.cell(3, 0);
                    testsupport::mousePress(&s.window(), at);
                    testsupport::mouseRelease(&s.window(), at);
                }),
        // Qt follows a right press with a context-menu event to the widget it picked.
        trigger("MouseDown", "OfTheRightButton",
                [](GridStage& s) {
                    testsupport::mouseClick(&s.window(), s.cell(3, 0), Qt::RightButton);
                }),
        trigger("MouseUp", "", clickOn(3, 0)),
        trigger("MouseMove", "",
                [](GridStage& s) { testsupport::mouseMove(&s.window(), s.cell(4, 1)); }),
        trigger(
            "MouseEnter", "",
            [](GridStage& s) { testsupport::mouseMove(&s.window(), s.cell(4, 1)); },
            [](GridStage& s) { testsupport::mouseMove(&s.window(), QPoint(440, 300)); }),
        trigger(
            "MouseLeave", "",
            [](GridStage& s) { testsupport::mouseMove(&s.window(), QPoint(440, 300)); },
            [](GridStage& s) { testsupport::mouseMove(&s.window(), s.cell(4, 1)); }),
        trigger("Click", "", clickOn(3, 0)),
        trigger("CellClick", "", clickOn(3, 1)),
        trigger("DblClick", "", [](GridStage& s) { clickTwice(s, s.cell(3, 1)); }),
        trigger("ColumnClick", "OnAHeader", [](GridStage& s) { s.click(s.header(1)); }),
        trigger("ColumnClick", "OnACell", clickOn(4, 1)),
        trigger("CellButtonClick", "", clickOn(4, 3)),
        trigger("CellHandClick", "", clickOn(3, 1), handCell),
        trigger(
            "CellImageClick", "", [](GridStage& s) { s.click(s.part(3, 1, grid::cpImage)); },
            cellImage),
        trigger("RowColChanged", "OfAClick", clickOn(5, 0)),
        trigger("SelectionChanged", "OfAClick", clickOn(5, 0)),
        trigger("SortComplete", "", [](GridStage& s) { s.click(s.header(1)); }),
        trigger("CustomSort", "", [](GridStage& s) { s.click(s.header(4)); }),
        trigger(
            "RowChecked", "ByItsBox",
            [](GridStage& s) { s.click(s.onHost(QPoint(8, s.cell(3, 0).y() - 10))); },
            setting("RowCheckBoxes", true)),
        trigger("BeforeEdit", "OfACheckBox",
                [](GridStage& s) { s.click(s.part(3, 2, grid::cpCheckBox)); }),
        trigger("AfterEdit", "OfACheckBox",
                [](GridStage& s) { s.click(s.part(3, 2, grid::cpCheckBox)); }),
        trigger("BeforeEdit", "OfAClick", clickOn(2, 0), setting("EditTrigger", 8)),
        trigger("BeforeEdit", "OfADoubleClick", [](GridStage& s) { clickTwice(s, s.cell(3, 0)); }),
        // The open edit is committed by the press on the header, before the sort it starts.
        trigger(
            "AfterEdit", "OfAHeaderClick", [](GridStage& s) { s.click(s.header(1)); },
            openEditWithF2),
        // The open edit is committed by the wheel's scroll, before Scroll.
        trigger(
            "AfterEdit", "OfTheWheel",
            [](GridStage& s) { testsupport::turnWheel(&s.window(), s.cell(3, 0), -1); },
            openEditWithF2),
        trigger(
            "ColumnSizeChanged", "WhileADividerIsDragged",
            [](GridStage& s) {
                const QPoint at = s.divider(0);
                testsupport::mouseMove(&s.window(), at);
                testsupport::mousePress(&s.window(), at);
                testsupport::mouseMove(&s.window(), at + QPoint(30, 0));
                testsupport::mouseRelease(&s.window(), at + QPoint(30, 0));
            },
            setting("AllowColumnResizing", true)),
        trigger(
            "ColumnOrderChanged", "OfAHeaderSwap",
            [](GridStage& s) {
                testsupport::mousePress(&s.window(), s.header(0));
                testsupport::mouseMove(&s.window(), s.header(1));
                testsupport::mouseRelease(&s.window(), s.header(1));
            },
            setting("AllowColumnSwap", true)),
        // The bar is a child of the grid, destroyed inside its own press.
        trigger("Scroll", "ByTheBarsArrow",
                [](GridStage& s) {
                    QScrollBar* bar = nullptr;
                    for (QScrollBar* b : s.grid()->findChildren<QScrollBar*>())
                        if (b->orientation() == Qt::Vertical && b->isVisible()) bar = b;
                    ASSERT_NE(bar, nullptr);
                    s.click(bar->mapTo(&s.window(), QPoint(bar->width() / 2, bar->height() - 4)));
                }),
        trigger("Scroll", "ByTheWheel",
                [](GridStage& s) { testsupport::turnWheel(&s.window(), s.cell(3, 0), -1); }),
        byPosition(trigger(
            "Scroll", "OfADragSelectionsAutoScroll",
            [](GridStage& s) {
                testsupport::mousePress(&s.window(), s.cell(3, 0));
                const QPoint below(s.cell(3, 0).x(),
                                   s.onHost(QPoint(0, s.grid()->height() + 10)).y());
                testsupport::mouseMove(&s.window(), below);
                s.clock.advance(100);
                testsupport::mouseRelease(&s.window(), below);
            },
            setting("MultiSelect", grid::lgMultiStandard))),
        // The end of the rows comes into view: the paint asks the host for more rows, before the
        // key or the click moves on.
        trigger("RequestRowData", "OfCtrlEnd", keyOf(Qt::Key_End, Qt::ControlModifier)),
        trigger("RequestRowData", "OfDown", keyOf(Qt::Key_Down), lastButOneRowCurrent),
        trigger(
            "RequestRowData", "OfAClick",
            [](GridStage& s) { s.click(s.cell(s.grid()->RowFirstVisible() + 1, 0)); },
            lastButOneRowCurrent),
        trigger(
            "RequestRowData", "OfTheWheel",
            [](GridStage& s) {
                testsupport::turnWheel(&s.window(), s.onHost({100, 100}), -1);
            },
            [](GridStage& s) {
                s.key(Qt::Key_End, Qt::ControlModifier);
                testsupport::turnWheel(&s.window(), s.onHost({100, 100}), 1);
            }),
        trigger("ThemeChanged", "OfAnotherVisualStyle",
                [](GridStage&) { gdi::ScopedVisualStyle style(QStringLiteral("Metallic")); }),
        // The keyboard.
        trigger("KeyDown", "", keyOf(Qt::Key_Down)),
        // With F2 alone opening an edit, and with the typed character opening one (the default).
        trigger("KeyPress", "", keyOf(Qt::Key_Q), setting("EditTrigger", 4)),
        trigger("KeyPress", "OfATypedEdit", keyOf(Qt::Key_7)),
        trigger("KeyUp", "", keyOf(Qt::Key_Down)),
        trigger("RowColChanged", "OfAnArrow", keyOf(Qt::Key_Down)),
        trigger("SelectionChanged", "OfShiftEnd", keyOf(Qt::Key_End, Qt::ShiftModifier),
                setting("MultiSelect", grid::lgMultiStandard)),
        trigger("SelectionChanged", "OfCtrlA", keyOf(Qt::Key_A, Qt::ControlModifier),
                setting("MultiSelect", grid::lgMultiLatch)),
        trigger("BeforeEdit", "OfF2", keyOf(Qt::Key_F2)),
        // The typed character opens the edit and becomes its text, then KeyPress reports it.
        trigger("BeforeEdit", "OfATypedEdit", keyOf(Qt::Key_7)),
        trigger("EditKeyPress", "OfTyping", openEditWithF2),
        // Enter's commit moves down (EditMove 2).
        trigger("AfterEdit", "OfEnter", keyOf(Qt::Key_Return),
                [](GridStage& s) {
                    s.set("EditMove", grid::lgMoveDown);
                    openEditWithF2(s);
                }),
        refused(trigger("AfterEdit", "RefusedOfEnter", keyOf(Qt::Key_Return), openEditWithF2)),
        // Left and Right at the edge of a typed edit's text commit it, then the key goes on.
        trigger("AfterEdit", "OfRightAtTheEndOfATypedEdit", keyOf(Qt::Key_Right), keyOf(Qt::Key_7)),
        trigger("AfterEdit", "OfLeftAtTheStartOfATypedEdit", keyOf(Qt::Key_Left),
                [](GridStage& s) {
                    s.key(Qt::Key_7);
                    s.key(Qt::Key_Left);
                }),
        trigger("KeyDown", "OfRightAtTheEndOfATypedEdit", keyOf(Qt::Key_Right), keyOf(Qt::Key_7)),
        insertingAnyway(trigger("BeforeInsert", "", keyOf(Qt::Key_Insert))),
        trigger("RowCountChanged", "OfInsert", keyOf(Qt::Key_Insert)),
        trigger("AfterInsert", "", keyOf(Qt::Key_Insert)),
        // Delete removes the row in row focus, empties the cell in column focus.
        trigger("BeforeDelete", "", keyOf(Qt::Key_Delete), rowFocus),
        trigger(
            "BeforeDelete", "OfEveryRowSelected",
            [](GridStage& s) {
                s.key(Qt::Key_A, Qt::ControlModifier);
                s.key(Qt::Key_Delete);
            },
            [](GridStage& s) {
                rowFocus(s);
                s.set("MultiSelect", grid::lgMultiLatch);
                s.set("EditTrigger", 4);  // Ctrl+A's character opens no edit
            }),
        trigger("RowCountChanged", "OfDelete", keyOf(Qt::Key_Delete), rowFocus),
        trigger("AfterDelete", "", keyOf(Qt::Key_Delete), rowFocus),
        trigger("BeforeEdit", "OfDeleteInColumnFocus", keyOf(Qt::Key_Delete), columnFocus),
        trigger("BeforeDelete", "InColumnFocus", keyOf(Qt::Key_Delete), columnFocus),
        trigger("AfterEdit", "OfDeleteInColumnFocus", keyOf(Qt::Key_Delete), columnFocus),
        trigger("AfterDelete", "InColumnFocus", keyOf(Qt::Key_Delete), columnFocus),
        trigger("RowChecked", "BySpace", keyOf(Qt::Key_Space), setting("RowCheckBoxes", true)),
        trigger("BeforeEdit", "OfSpaceOnACheckBox", keyOf(Qt::Key_Space),
                [](GridStage& s) { s.grid()->setCol(2); }),
        trigger("AfterEdit", "OfSpaceOnACheckBox", keyOf(Qt::Key_Space),
                [](GridStage& s) { s.grid()->setCol(2); }),
        trigger("CellButtonClick", "BySpace", keyOf(Qt::Key_Space),
                [](GridStage& s) { s.grid()->setCol(3); }),
        // The host's calls.
        byPosition(
            trigger("SelectionChanged", "OfDeleteSelected", deleteSelected, fiveRowsSelected)),
        byPosition(
            trigger("RowCountChanged", "OfDeleteSelected", deleteSelected, fiveRowsSelected)),
    };
}

// A key or a click moves to a row of the rows in their order: to the next, the last, the one
// clicked. A row the host removes after the current one or adds before all of them leaves
// that order, and the record the move reaches, where it was, and so does a move or a new size
// of the host's window: the move then reaches that record wherever the host's change put it.
// The move's target is lost where the host removes the row it moves from or one before it
// (the next row then takes its place as the current one), removes the row it moves to, sorts
// or filters the rows it moves over, sets Row or Col itself, or takes the grid or its window
// out of the input (deleted, hidden, disabled, minimised).
bool keepsTarget(const Trigger&, HostAction action) {
    using enum HostAction;
    return action == RemoveAfter || action == Add || action == MoveWindow || action == ResizeWindow;
}

// The host's sort commits an edit open when it sorts, as every sort does; no other action ends
// an edit, nor keeps one from opening, while its record is there and the grid in the input.
bool keepsEdit(HostAction action, bool openAtTheEvent) {
    using enum HostAction;
    if (kindOf(action) == ActionKind::ControlGone || action == MinimiseWindow) return false;
    return !openAtTheEvent || (action != SortAscending && action != SortDescending);
}

}  // namespace
}  // namespace grid_table

const ControlTable& ledgerGridTable() {
    using enum HostAction;
    static const ControlTable table{
        "LedgerGrid",
        &grid::LedgerGrid::staticMetaObject,
        {Delete, Hide, Disable, Clear, Refill, RemoveBefore, RemoveCurrent, RemoveAfter, Add,
         SortAscending, SortDescending, Filter, SetRow, SetCol, MoveWindow, ResizeWindow,
         MinimiseWindow},
        [] { return std::make_unique<grid_table::GridStage>(); },
        grid_table::triggers(),
        grid_table::keepsTarget,
        {"MouseEnter", "MouseLeave", "RequestRowData"},
        {"SortComplete", "RowColChanged", "SelectionChanged", "RowCountChanged"},
        grid_table::keepsEdit};
    return table;
}

}  // namespace event_table
