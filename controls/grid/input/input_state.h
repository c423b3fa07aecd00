#pragma once
// What the grid's keyboard, mouse and editor handling remember between events.

#include <QString>
#include <cstdint>

namespace grid {

struct InputState {
    // Key code of the last navigation or edit key handled: 113 (F2) means the open edit was
    // started by F2 or a double click, so Left and Right move the caret; the painter keeps the
    // current row in view after 40 (Down). A mouse press sets 0.
    int32_t LastKeyCode = 0;
    int32_t LastShift = 0;     // 1 Shift, 2 Ctrl, 4 Alt of the last key or mouse press
    int32_t SavedColPos = -1;  // the last navigated column position
    // Set by a key that acts on its own (Ctrl+A/C/V; Space on a check box, a button cell or a
    // hand pointer): its character, the one that follows its KeyDown, neither searches nor
    // starts a typed edit. Cleared by that character and by any key-up.
    bool SuppressTypeAhead = false;
    QString TypeAheadText;
    uint32_t TypeAheadTick = 0;
    bool KeyInputEnabled = true;  // the character handling runs only while True
    bool MouseInside = false;     // set at the first mouse move, cleared when the pointer leaves
};

}  // namespace grid
