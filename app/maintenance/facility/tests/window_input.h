#pragma once
// Real input on the controls of the maintenance windows: a press on a workflow button, a
// click on a grid row or on a tab, typing into a text box.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <memory>

#include "activex/text_box.h"
#include "buttons/styled_button.h"
#include "grid/ledger_grid.h"
#include "tabs/tab_deck.h"
#include "testsupport/events.h"

namespace maintenance::test {

// Workflow buttons act on the press, which may close their window.
inline void press(buttons::StyledButton* button) {
    testsupport::clickThatMayClose(button, {8, 8});
}

// Chooses Paste in the one-line box's context menu, when the menu offers it enabled.
inline void pasteFromContextMenu(ax::TextBox* box) {
    std::unique_ptr<QMenu> menu(box->editor()->createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (action->text().contains(QLatin1String("Paste")) && action->isEnabled())
            action->trigger();
}

// The pixel height of the grid's row, found with the grid's own hit test; -1 when no pixel
// lies on it.
inline int rowPixel(grid::LedgerGrid* grid, int row) {
    for (int y = 0; y < grid->height(); ++y) {
        testsupport::mouseMove(grid, {40, y});
        if (grid->MouseRow() == row) return y + 2;
    }
    return -1;
}

inline void clickRow(grid::LedgerGrid* grid, int row, bool twice = false) {
    const int y = rowPixel(grid, row);
    ASSERT_GE(y, 0) << "row " << row << " is not in view";
    if (twice)
        testsupport::mouseDoubleClick(grid, {40, y});
    else
        testsupport::mouseClick(grid, {40, y});
}

// The drop-down button of a combo box, in its pixels.
inline QPoint arrowOf(const QWidget* combo) {
    return {combo->width() - 6, combo->height() / 2};
}

inline void clickTab(tabs::TabDeck* deck, int tab) {
    const tabs::TabInfo info = deck->GetTabInfo(int16_t(tab));
    testsupport::mouseClick(deck, {(info.Left + info.Right) / 2, (info.Top + info.Bottom) / 2});
}

// Runs the action once, just after the next window of that name shows (a modal window is
// handled from inside its own event loop).
inline void whenShown(const QString& windowName, std::function<void()> action) {
    class Watcher final : public QObject {
      public:
        Watcher(QString name, std::function<void()> action)
            : name_(std::move(name)), action_(std::move(action)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && watched->objectName() == name_ &&
                static_cast<QWidget*>(watched)->isWindow()) {
                QCoreApplication::instance()->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        action_();
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }

      private:
        QString name_;
        std::function<void()> action_;
    };
    QCoreApplication::instance()->installEventFilter(new Watcher(windowName, std::move(action)));
}

inline void type(ax::TextBox* box, const QString& text) {
    box->setText({});
    box->SetFocus();
    testsupport::typeText(box->editWidget(), text);
}

}  // namespace maintenance::test
