#pragma once
// The grid's settings that the model's own members read as well as the painter and the input.
// Plain property storage with no rule between them: the property layer (and the grid's font and
// theme) store them through GridModel::setSetting, everything else reads GridModel::settings().

#include <QString>
#include <cstdint>

#include "grid/model/grid_types.h"

namespace grid {

struct GridSettings {
    int32_t BackColor = int32_t(0x80000005);  // OLE colours
    int32_t ForeColor = int32_t(0x80000008);
    QString FontName;
    int32_t CacheIncrement = 10;  // rows of room added, and left free, at a time
    int32_t ScaleUnits = 1;       // the unit of column widths
    int32_t MultiSelect = lgSingleSelect;
    bool AllowWordWrap = false;
    int32_t FreezeAtCol = -1;  // the last column position kept from scrolling, -1 none
    int32_t SearchColumn = 0;  // FindItem's column when none is given
    bool TotalsLineShow = false;
    QString Caption;
};

}  // namespace grid
