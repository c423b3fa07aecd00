#pragma once
// The appearance and behaviour settings of a grid that its painter, metrics and input read,
// with their initial values, and the state the painter keeps between paints. Colours are
// OLE colours, converted to RGB only where drawn. The settings that the data model itself
// reads (BackColor, ForeColor, MultiSelect, AllowWordWrap, FreezeAtCol, TotalsLineShow,
// Caption, ScaleUnits, ...) live in the model (GridSettings).

#include <QPointer>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "gdi/font.h"
#include "grid/layout/grid_metrics.h"
#include "grid/paint/theme_colors.h"

namespace gdi {
class ImageList;
}

namespace grid {

enum lgGridLinesEnum : int32_t {
    lgGrid_None = 0,
    lgGrid_Both = 1,
    lgGrid_Vertical = 2,
    lgGrid_Horizontal = 3,
};
enum lgFocusRectModeEnum : int32_t { lgFRMNone = 0, lgRow = 1, lgCol = 2 };
enum lgFocusRectStyleEnum : int32_t { lgFRLight = 0, lgFRHeavy = 1, lgFRMedium = 2 };
enum lgFocusRowHighlightStyle : int32_t { Solid = 0, Gradient_V = 1, Gradient_H = 2 };

// The largest pixel measure a window can show (Qt's largest widget).
constexpr int32_t kLargestPixels = 16777215;

struct GridLook {
    // Two Longs a host may set to anything, as the painter, the editor and the layout use them:
    // kept within what a window can show, so that no sum of a few of them passes what an int
    // holds. The properties themselves keep what was set.
    int32_t lineWidth() const { return std::clamp(GridLineWidth, -kLargestPixels, kLargestPixels); }
    int32_t verticalOffset() const {
        return std::clamp(MinVerticalOffset, -kLargestPixels, kLargestPixels);
    }

    // Colours.
    uint32_t BackColorBkg = 0x8000000C;
    uint32_t BackColorSel = 0x8000000D;
    uint32_t ForeColorSel = 0x8000000E;
    uint32_t ForeColorHdr = 0x80000008;
    uint32_t BackColorEdit = 0x80000018;
    uint32_t ForeColorEdit = 0x80000017;
    uint32_t BackColorEvenRows = 0x00EDEBE0;
    bool BackColorEvenRowsEnabled = true;
    uint32_t GridColor = 0x00C0C0C0;
    uint32_t FocusRectColor = 0x0000FFFF;
    uint32_t CellProgressBarColor = 0x008080FF;
    // Themes.
    int32_t ThemeStyle = lgTSWindowsTheme;
    int32_t ThemeColor = Autodetect;
    uint32_t ThemeCustomColorFrom = 0x00404080;
    uint32_t ThemeCustomColorTo = 0x00C0E0FF;
    // Lines, focus and selection.
    int32_t GridLines = lgGrid_Both;
    int32_t GridLineWidth = 1;
    int32_t FocusRectMode = lgFRMNone;
    int32_t FocusRectStyle = lgFRHeavy;
    bool FocusRectHide = false;
    bool FocusRowHighlight = true;
    int32_t FocusRowHighlightStyle = Solid;
    bool FocusRowHighlightKeepTextForecolor = false;
    bool AlphaBlendSelection = false;
    bool ApplySelectionToImages = false;
    // Layout, text and images.
    bool ShowRowNumbers = false;
    bool ShowRowNumbersVary = false;
    int32_t CaptionAlignment = 5;
    bool ColumnHeaders = true;
    int16_t ColumnHeaderLines = 1;
    bool ColumnHeaderSmall = false;
    bool CenterRowImage = true;
    bool DisplayEllipsis = true;
    bool RowCheckBoxes = false;
    int32_t MaxLineCount = 0;
    int32_t MinRowHeight = 0;  // in the scale units
    int32_t MinVerticalOffset = 2;
    int16_t ExpandRowImage = 0;
    QString Tag;
    // Behaviour switches.
    bool AllowColumnDrag = false;
    bool AllowColumnSwap = false;
    bool AllowColumnSort = false;
    bool AllowColumnHover = true;
    bool AllowColumnResizing = true;
    bool AllowRowResizing = false;
    bool AllowEdit = false;
    bool AllowDelete = false;
    bool AllowInsert = false;
    bool AutoToolTips = true;
    int32_t EditTrigger = 52;
    int32_t EditMove = 0;
    // Fonts of the cells and of the caption and headers.
    gdi::Font Font;
    gdi::Font FontHeader;
    // The host's image-list object as the ImageList property holds it, and the images drawn
    // from it (shared with that object; none when it is no image list).
    QPointer<QObject> ImageListObject;
    std::shared_ptr<const gdi::ImageList> ImageList;
};

// What the painter and the header painter keep between paints and what the mouse handling
// tells them.
struct GridPaintState {
    GridMetrics Metrics;
    int32_t RowNumberWidth = 0;
    int32_t HotHeader = -1;  // column position drawn hot
    int32_t SwapCol = -1;    // column positions of a header dragged to swap or move
    int32_t DragCol = -1;
    bool MouseDown = false;  // a button went down in the pressed row and is held
    int32_t LastKeyCode = 0;
    bool PaintBusy = false;
};

}  // namespace grid
