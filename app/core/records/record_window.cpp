/*
 * Finds a form's record controls by casting across to RecordWindow; a null window gives all-null
 * controls.
 */
#include "core/records/record_window.h"

#include "forms/form.h"

namespace core {

RecordControls recordControlsOf(const forms::Form* window) {
    const auto* record = dynamic_cast<const RecordWindow*>(window);
    return record ? record->recordControls() : RecordControls{};
}

}  // namespace core
