#pragma once
// A cell's text as the grid shows and measures it: through its column's format string
// (number, date and named formats, rt::Format), or as stored when the column has none.

#include <QString>

#include "runtime/format.h"

namespace grid {

inline QString FormatCellText(const QString& text, const QString& format) {
    return format.isEmpty() ? text : rt::Format(text, format);
}

}  // namespace grid
