// A plain host of the data grid for the end-to-end suite: an editable list of eight rows, each
// with its id in column K beside column A, the fourth current, and a label the user drags the
// text "7" from. The label takes no focus, so an edit open in the list stays open until the
// drop commits it. The first AfterEdit after a refill changes the rows or the columns as the
// function key that refilled the list chose: F5 inserts a row first, F6 removes the first row,
// F7 removes the edited record, F8 sorts by K from the greatest, F9 moves column A after K,
// F10 removes the sixth row.

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "activex/property_bag.h"
#include "grid/ledger_grid.h"

namespace {

class DragSource final : public QLabel {
  public:
    explicit DragSource(QWidget* parent) : QLabel(QStringLiteral("7"), parent) {
        setObjectName(QStringLiteral("DragSource"));
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::Box);
        setAlignment(Qt::AlignCenter);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override { pressedAt_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - pressedAt_).manhattanLength() <
                QApplication::startDragDistance())
            return;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setText(text());
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

  private:
    QPoint pressedAt_;
};

using Change = std::function<void(grid::GridModel&)>;

// A fresh list whose first AfterEdit makes the change.
grid::LedgerGrid* showList(QWidget& window, const Change& change) {
    auto* list = new grid::LedgerGrid(&window);
    list->setObjectName(QStringLiteral("LedgerGrid1"));
    list->setGeometry(10, 10, 400, 240);
    list->ReadProperties(ax::PropertyBag());
    for (const char* caption : {"A", "K"}) {
        grid::ColumnSpec column;
        column.Caption = QString::fromLatin1(caption);
        column.Width = 120 * 15;  // twips
        list->model().AddColumn(column);
    }
    for (int r = 0; r < 8; ++r)
        list->model().AddRow(grid::RowSpec{QStringLiteral("a%1\tid%1").arg(r)});
    list->setProperty(QStringLiteral("AllowEdit"), true);
    auto changed = std::make_shared<bool>(false);
    QObject::connect(list, &grid::LedgerGrid::AfterEdit, list,
                     [list, change, changed](int32_t, int32_t, QString&, bool&) {
                         if (std::exchange(*changed, true)) return;
                         change(list->model());
                     });
    list->setRedraw(true);
    list->show();
    list->setRow(3);
    list->setCol(0);
    list->setFocus();
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("GridDropHost"));
    window.resize(460, 320);
    new DragSource(&window);
    window.findChild<DragSource*>()->setGeometry(10, 260, 60, 40);
    const auto remove = [](int32_t row) {
        return [row](grid::GridModel& m) {
            grid::nothingFollows(m.RemoveRow(row < 0 ? m.currentRow() : row));
        };
    };
    const std::pair<Qt::Key, Change> changes[] = {
        {Qt::Key_F5,
         [](grid::GridModel& m) {
             grid::RowSpec first{QStringLiteral("new\tid8")};
             first.Row = 0;
             m.AddRow(first);
         }},
        {Qt::Key_F6, remove(0)},
        {Qt::Key_F7, remove(-1)},
        {Qt::Key_F8,
         [](grid::GridModel& m) { grid::nothingFollows(m.Sort(1, grid::lgSTAscending)); }},
        {Qt::Key_F9, [](grid::GridModel& m) { m.moveColumnPosition(0, 1); }},
        {Qt::Key_F10, remove(6)},
    };
    QPointer<grid::LedgerGrid> list;
    for (const auto& [key, change] : changes) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [&window, &list, change = change] {
                             delete list;
                             list = showList(window, change);
                         });
    }
    window.show();
    list = showList(window, [](grid::GridModel&) {});
    return QApplication::exec();
}
