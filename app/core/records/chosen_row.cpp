#include "core/records/chosen_row.h"

#include <QGuiApplication>
#include <memory>
#include <utility>

#include "buttons/styled_button.h"
#include "core/records/record_window.h"
#include "forms/form.h"
#include "grid/ledger_grid.h"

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

}  // namespace core
