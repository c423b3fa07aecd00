#pragma once
// Column widths and column orders kept between runs in the per-user settings store: one
// section per grid (the host's unique grid name) under the control library's name, shared
// by every program that uses the library.

#include <QString>
#include <cstdint>
#include <functional>

#include "activex/raise_event.h"

namespace grid {

class GridModel;

// The settings file (an INI file in the user's configuration folder unless a test or host
// sets another; an empty path restores the default).
QString layoutStorePath();
void setLayoutStorePath(const QString& path);

// The section a grid name maps to: characters that would nest or escape sections
// ("/", "\\" and controls) become "_"; an empty name becomes "_".
QString layoutSectionName(const QString& uniqueGridName);

// "W<index>" = each column's width as text.
void ColWidthsSave(const GridModel& m, const QString& uniqueGridName);
// Each stored width back through the ColWidth let; missing keys leave the width.
ax::AfterHost ColWidthsLoad(GridModel& m, const QString& uniqueGridName);
// "Count" = the highest column index, "<position>" = the column index at that position.
// Error 9 on a grid without columns.
void ColOrderSave(const GridModel& m, const QString& uniqueGridName);
// The stored order, when it was saved for as many columns and is a permutation of the
// column indexes; then the display is refreshed and `orderChanged` runs. Error 9 on a grid
// without columns.
ax::AfterHost ColOrderLoad(GridModel& m, const QString& uniqueGridName,
                           const std::function<ax::AfterHost()>& orderChanged);
// The creation order again; the current cell keeps its row and moves to the column index
// `column`. Error 9 on a grid without columns; one column changes nothing.
ax::AfterHost ColOrderRestore(GridModel& m, int32_t column,
                              const std::function<ax::AfterHost()>& orderChanged);

}  // namespace grid
