#pragma once
// The in-cell editor's input filter: "<" and ">" force lower or upper case (applied by the
// editor itself), any other non-empty text is the set of characters the editor accepts.

#include <QString>
#include <cstdint>

namespace grid {

// The key as the editor should take it: 0 when the filter discards it. Backspace (8), the
// period (46), Enter (13) and Escape (27) always pass; the test is case-sensitive.
int32_t FilterEditKey(const QString& inputFilter, int32_t keyAscii);

// Case forced by the filter: 1 lower, 2 upper, 0 none.
enum class ForcedCase { None, Lower, Upper };
ForcedCase ForcedCaseOf(const QString& inputFilter);

}  // namespace grid
