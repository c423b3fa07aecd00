#pragma once
// The records of the grid's data model: one per column, one per row with its cells inside,
// the shared cell formats and the per-column totals settings, with the enumerations and flag
// bits the grid's members take. Integer fields keep the widths the control's interface gives
// them (flag words, format indexes and data types are 16-bit).

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace gdi {
class Picture;
}
class QObject;

namespace grid {

enum lgDataTypeEnum : int16_t {
    lgString = 0,
    lgNumeric = 1,
    lgDate = 2,
    lgBoolean = 3,
    lgProgressBar = 4,
    lgCustom = 5,
    lgButton = 6,
};

enum lgAlignmentEnum : int32_t {
    lgAlignLeftTop = 0,
    lgAlignCenterTop = 1,
    lgAlignRightTop = 2,
    lgAlignLeftCenter = 4,
    lgAlignCenterCenter = 5,
    lgAlignRightCenter = 6,
    lgAlignLeftBottom = 8,
    lgAlignCenterBottom = 9,
    lgAlignRightBottom = 10,
};

enum lgSortTypeEnum : int32_t { lgSTNormal = 0, lgSTAscending = 1, lgSTDescending = 2 };

enum lgSearchModeEnum : int32_t {
    lgSMEqual = 0,
    lgSMGreaterEqual = 1,
    lgSMLike = 2,
    lgSMNavigate = 4,
    lgSMBeginsWith = 5,
    lgSMEndsWith = 6,
};

enum lgCellFormatEnum : int32_t {
    lgCFBackColor = 1,
    lgCFForeColor = 4,
    lgCFImage = 8,
    lgCFFontName = 16,
    lgCFFontBold = 32,
    lgCFFontItalic = 64,
    lgCFFontUnderline = 128,
    lgCFHandPointer = 256,
    lgCFAlignment = 512,
};

enum lgMultiSelectEnum : int32_t { lgSingleSelect = 0, lgMultiStandard = 1, lgMultiLatch = 2 };

enum lgMoveControlEnum : int32_t { mcHeight = 1, mcWidth = 2, mcLeft = 4, mcTop = 8 };

// Bits of a row's flag word.
namespace rowflag {
constexpr int16_t Checked = 2;
constexpr int16_t Selected = 4;
constexpr int16_t Changed = 8;
constexpr int16_t New = 256;
constexpr int16_t Locked = 512;
}  // namespace rowflag

// Bits of a cell's flag word; a progress-bar cell holds its value 0..100 in the word instead.
namespace cellflag {
constexpr int16_t Checked = 2;
constexpr int16_t Changed = 8;
constexpr int16_t Bold = 16;
constexpr int16_t Italic = 32;
constexpr int16_t Underline = 64;
constexpr int16_t WordWrap = 128;
}  // namespace cellflag

// A picture the host hands to a cell: shared, never copied; null for none.
using PictureRef = std::shared_ptr<const gdi::Picture>;

struct GridColumn {
    QPointer<QObject> EditControl;  // bound editor; null means the grid's own text box
    float Width = 0;                // in the host's ScaleUnits
    int32_t WidthPixels = 0;
    int32_t Left = 0;  // pixels, written by the header layout
    int32_t Alignment = lgAlignLeftCenter;
    int32_t ImageAlignment = lgAlignLeftCenter;
    int32_t SortOrder = lgSTNormal;
    int16_t DataType = lgString;
    int16_t CellFlags = 0;    // flag word of each new cell of the column
    int16_t MoveControl = 0;  // lgMoveControlEnum bits
    bool Visible = true;
    QString Heading;
    QString Format;
    QString InputFilter;
    QString Tag;
    bool Locked = false;
};

// What few cells carry: the host's tag and a picture. Kept apart so that a plain cell stays
// small.
struct CellExtras {
    QString Tag;
    PictureRef Picture;
};

struct GridCell {
    int16_t Alignment = lgAlignLeftCenter;
    int16_t FormatIndex = -1;  // entry of CellFormats; -1 none
    int16_t Flags = 0;
    QString Text;

    GridCell() = default;
    GridCell(const GridCell& other) { *this = other; }
    GridCell(GridCell&&) noexcept = default;
    GridCell& operator=(GridCell&&) noexcept = default;
    GridCell& operator=(const GridCell& other) {
        Alignment = other.Alignment;
        FormatIndex = other.FormatIndex;
        Flags = other.Flags;
        Text = other.Text;
        extras_ = other.extras_ ? std::make_unique<CellExtras>(*other.extras_) : nullptr;
        return *this;
    }

    QString Tag() const { return extras_ ? extras_->Tag : QString(); }
    PictureRef Picture() const { return extras_ ? extras_->Picture : nullptr; }
    // The extras to write, made on first use. A read-only cell hands out copies only: its
    // pointer's target would be writable through a const cell.
    CellExtras& extras() {
        if (!extras_) extras_ = std::make_unique<CellExtras>();
        return *extras_;
    }

  private:
    std::unique_ptr<CellExtras> extras_;  // null while the cell has neither
};

struct GridRow {
    int32_t Height = 0;  // pixels
    int32_t Image = 0;   // image-list index; negative: chosen by key, index is the absolute value
    int32_t RowData = 0;
    uint32_t Serial = 0;  // the record's identity in its grid (RecordRef); 0 before it is added
    QString Tag;
    int16_t Flags = 0;
    bool GroupHeader = false;
    bool Visible = true;
    bool HeightPending = false;   // an automatic height not measured yet: Height is its least
    bool Leaving = false;         // selected when DeleteSelected began: it is being removed
    std::vector<GridCell> Cells;  // one per column index
};

// A row record named by identity: the same record wherever a sort, a filter, an insertion or a
// removal moves it, and none once it is removed or the grid cleared (GridModel::positionOf).
// What a key or a press works on is held so across a host's handlers.
struct RecordRef {
    uint32_t serial = 0;  // 0 names no record
    int32_t seenAt = -1;  // the position it was last found at
};

struct CellFormat {
    int32_t BackColor = 0;  // OLE colours
    int32_t ForeColor = 0;
    QString FontName;
    bool HandPointer = false;
    int32_t RefCount = 0;  // cells naming this entry; 0 = free
    int16_t Image = 0;

    bool sameLook(const CellFormat& other) const {
        return ForeColor == other.ForeColor && BackColor == other.BackColor &&
               HandPointer == other.HandPointer && FontName == other.FontName &&
               Image == other.Image;
    }
};

// Per column: whether the totals line shows the average instead of the sum, and the caption
// written before the value.
struct TotalsSetting {
    bool Average = false;
    QString Caption;
};

constexpr bool IsFlagSet(int32_t bits, int32_t word) {
    return (word & bits) != 0;
}

// Sets or clears bits of a 16-bit flag word.
constexpr void SetFlag(int16_t& word, int32_t bits, bool value) {
    word = int16_t(value ? (word | bits) : (word & ~bits));
}

}  // namespace grid
