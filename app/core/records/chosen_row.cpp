#include "core/records/chosen_row.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>

#include "buttons/styled_button.h"
#include "core/records/record_window.h"
#include "forms/form.h"
#include "grid/ledger_grid.h"
#include "runtime/unhandled_error.h"

namespace core {
namespace {

// Neither New nor Edit is under way: their buttons show their idle captions.
bool idle(forms::Form* window) {
    const auto captionIs = [](const buttons::StyledButton* button, const char* idleCaption) {
        return !button || button->Caption() == QLatin1String(idleCaption);
    };
    const RecordControls c = recordControlsOf(window);
    return captionIs(c.vbNew, "New") && captionIs(c.vbEdit, "Edit");
}

}  // namespace

void FollowChosenRow(forms::Form* window, grid::LedgerGrid* list,
                     const std::function<void()>& load) {
    // The row the boxes were last loaded from (-1: none).
    const auto shown = std::make_shared<int32_t>(-1);
    // The press of the click under way moved the row and loaded it.
    const auto pressLoaded = std::make_shared<bool>(false);
    QObject::connect(list, &grid::LedgerGrid::Click, window, [=] {
        const bool loadedByPress = std::exchange(*pressLoaded, false);
        // Loaded already: neither loaded nor asked about a second time (a record that cannot be
        // shown is said once). A click on the row shown reloads it while the window is idle.
        if (list->Row() == *shown && (loadedByPress || !idle(window))) return;
        *shown = list->Row();
        load();
    });
    QObject::connect(list, &grid::LedgerGrid::RowColChanged, window, [=] {
        if (list->Row() == *shown) return;  // only the column moved
        *shown = list->Row();
        *pressLoaded = QGuiApplication::mouseButtons() != Qt::NoButton;
        load();
    });
    QObject::connect(list, &grid::LedgerGrid::RowCountChanged, window, [=] {
        if (list->Row() >= 0 || *shown < 0) return;
        *shown = -1;
        if (idle(window)) load();
    });
}

void ChooseRowLater(forms::Form* window, QWidget* view, const QString& key) {
    auto* list = qobject_cast<grid::LedgerGrid*>(view);
    if (!list || key.isEmpty()) return;
    const QPointer<forms::Form> alive = window;
    QTimer::singleShot(0, list, rt::handlerForQt([alive, list, key] {
                           // A press that came first (New, Edit) keeps what it began.
                           if (!alive || !idle(alive)) return;
                           const int32_t row =
                               list->model().FindItem(key, 0, grid::lgSMEqual, true);
                           if (row < 0) return;
                           list->setRow(row);
                           list->ScrollCellIntoView(row, -1);
                       }));
}

}  // namespace core
