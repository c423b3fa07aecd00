#include "grid/edit/edit_key_filter.h"

namespace grid {

ForcedCase ForcedCaseOf(const QString& inputFilter) {
    if (inputFilter == QLatin1String("<")) return ForcedCase::Lower;
    if (inputFilter == QLatin1String(">")) return ForcedCase::Upper;
    return ForcedCase::None;
}

int32_t FilterEditKey(const QString& inputFilter, int32_t keyAscii) {
    if (inputFilter.isEmpty() || ForcedCaseOf(inputFilter) != ForcedCase::None) return keyAscii;
    // Enter and Escape end the edit in every column, whatever characters it accepts.
    if (keyAscii == 8 || keyAscii == 46 || keyAscii == 13 || keyAscii == 27) return keyAscii;
    if (keyAscii <= 0 || keyAscii > 0xFFFF) return 0;
    return inputFilter.contains(QChar(char16_t(keyAscii)), Qt::CaseSensitive) ? keyAscii : 0;
}

}  // namespace grid
