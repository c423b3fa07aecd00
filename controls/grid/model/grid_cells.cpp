// Reading and writing single cells, and formatting ranges of them.

#include <algorithm>
#include <cmath>

#include "activex/value.h"
#include "grid/model/grid_model.h"
#include "grid/model/rval.h"
#include "grid/model/variant_convert.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace grid {

// ---- Normalised members ----

QString GridModel::CellText(int32_t row, int32_t col) const {
    if (!FixRef(row, col)) return {};
    return cellAt(row, col).Text;
}

// In a Boolean column the Checked flag is derived from the new text, so both are written in the
// same call. The row height is fitted after the text is replaced because it depends on what the
// row now holds.
ax::AfterHost GridModel::LetCellText(int32_t row, int32_t col, const QString& value) {
    if (!FixRef(row, col)) return {};
    GridCell& cell = cellAt(row, col);
    if (column(col).DataType == lgBoolean) SetFlag(cell.Flags, cellflag::Checked, rVal(value) != 0);
    replaceText(recordAt(row), col, value);
    fitRowHeight(row);
    SetCellChanged(row, col, true);
    return DrawGrid();
}

// A Boolean column answers with a Boolean, where empty text counts as False; other columns answer
// with the number read from the text. A conversion that raises gives an empty variant, so the
// caller sees no error.
QVariant GridModel::CellValue(int32_t row, int32_t col) const {
    if (!FixRef(row, col)) return {};
    try {
        const QString& text = cellAt(row, col).Text;
        if (column(col).DataType != lgBoolean) return rVal(text);
        if (text.isEmpty()) return false;
        return rt::CBool(text);
    } catch (const rt::RuntimeError&) {
        return {};
    }
}

// The value is turned into a number and back, so the stored text is the number's own spelling and
// not what the caller passed. Both conversions come before the first write: if one raises, the
// cell is unaltered.
ax::AfterHost GridModel::LetCellValue(int32_t row, int32_t col, const QVariant& value) {
    if (!FixRef(row, col)) return {};
    GridCell& cell = cellAt(row, col);
    const double v = rVal(ax::toText(value));
    const QString text = rt::CStr(v);
    if (column(col).DataType == lgBoolean) SetFlag(cell.Flags, cellflag::Checked, v != 0);
    replaceText(recordAt(row), col, text);
    fitRowHeight(row);
    SetCellChanged(row, col, true);
    return DrawGrid();
}

bool GridModel::CellChecked(int32_t row, int32_t col) const {
    if (!FixRef(row, col)) return false;
    return IsFlagSet(cellflag::Checked, cellAt(row, col).Flags);
}

// In a Boolean column the text is rewritten along with the flag, because CellValue reads the text
// while CellChecked reads the flag. In other columns just the flag changes, and the text and row
// height stay.
ax::AfterHost GridModel::LetCellChecked(int32_t row, int32_t col, bool value) {
    if (!FixRef(row, col)) return {};
    GridCell& cell = cellAt(row, col);
    SetFlag(cell.Flags, cellflag::Checked, value);
    if (column(col).DataType == lgBoolean) {
        replaceText(recordAt(row), col, value ? QStringLiteral("True") : QStringLiteral("False"));
        fitRowHeight(row);
    }
    SetCellChanged(row, col, true);
    return DrawGrid();
}

QString GridModel::CellTag(int32_t row, int32_t col) const {
    if (!FixRef(row, col)) return {};
    return cellAt(row, col).Tag();
}

// A tag is not drawn, so this let asks for no repaint and has no answer to hand back.
void GridModel::LetCellTag(int32_t row, int32_t col, const QString& value) {
    if (FixRef(row, col)) cellAt(row, col).extras().Tag = value;
}

ax::AfterHost GridModel::LetCellAlignment(int32_t row, int32_t col, int32_t value) {
    if (!FixRef(row, col)) return {};
    cellAt(row, col).Alignment = rt::CInt(value);
    return DrawGrid();
}

// The common path of the colour, font name, hand pointer and image lets. These attributes belong
// to the shared pool, so they go through applyFormat and are not written into the cell as the
// alignment and the flags are.
ax::AfterHost GridModel::letPoolAttribute(int32_t row, int32_t col, int32_t attribute,
                                          const QVariant& value) {
    if (!FixRef(row, col)) return {};
    applyFormat(cellAt(row, col), attribute, value);
    return DrawGrid();
}

ax::AfterHost GridModel::LetCellBackColor(int32_t row, int32_t col, const QVariant& value) {
    return letPoolAttribute(row, col, lgCFBackColor, value);
}

ax::AfterHost GridModel::LetCellForeColor(int32_t row, int32_t col, const QVariant& value) {
    return letPoolAttribute(row, col, lgCFForeColor, value);
}

ax::AfterHost GridModel::LetCellFontName(int32_t row, int32_t col, const QVariant& value) {
    return letPoolAttribute(row, col, lgCFFontName, value);
}

ax::AfterHost GridModel::LetCellHandPointer(int32_t row, int32_t col, const QVariant& value) {
    return letPoolAttribute(row, col, lgCFHandPointer, value);
}

ax::AfterHost GridModel::LetCellImage(int32_t row, int32_t col, const QVariant& value) {
    if (!FixRef(row, col)) return {};
    int16_t image = 0;
    try {
        // A number is taken as the image index itself and anything else as a key to look up. An
        // unknown key or a failing conversion ends as image 0, so the let still goes ahead.
        if (isNumeric(value))
            image = ax::toInteger(value);
        else
            image = int16_t(view_.ImageIndexOfKey(ax::toText(value)).value_or(0));
    } catch (const rt::RuntimeError&) {
        image = 0;
    }
    return letPoolAttribute(row, col, lgCFImage, image);
}

// Bold, italic, underline and word wrap are bits of the cell's own Flags, so changing them for one
// cell leaves the pool entry and the cells sharing it alone.
ax::AfterHost GridModel::letCellFlag(int32_t row, int32_t col, int16_t bit, bool value) {
    if (!FixRef(row, col)) return {};
    SetFlag(cellAt(row, col).Flags, bit, value);
    return DrawGrid();
}

ax::AfterHost GridModel::LetCellFontBold(int32_t row, int32_t col, bool value) {
    return letCellFlag(row, col, cellflag::Bold, value);
}

ax::AfterHost GridModel::LetCellFontItalic(int32_t row, int32_t col, bool value) {
    return letCellFlag(row, col, cellflag::Italic, value);
}

ax::AfterHost GridModel::LetCellFontUnderline(int32_t row, int32_t col, bool value) {
    return letCellFlag(row, col, cellflag::Underline, value);
}

ax::AfterHost GridModel::LetCellWordWrap(int32_t row, int32_t col, bool value) {
    return letCellFlag(row, col, cellflag::WordWrap, value);
}

// Changes the cells now in the column and repaints once after the last row. An empty grid or a
// column out of range is passed over quietly. The column's own CellFlags are not touched.
ax::AfterHost GridModel::LetColumnCellsWordWrap(int32_t col, bool value) {
    if (LastRow == -1 || col < 0 || col > lastCol()) return {};
    for (int32_t row = 0; row <= LastRow; ++row)
        SetFlag(cellAt(row, col).Flags, cellflag::WordWrap, value);
    return DrawGrid();
}

ax::AfterHost GridModel::LetCellProgressValue(int32_t row, int32_t col, int32_t value) {
    if (!FixRef(row, col) || column(col).DataType != lgProgressBar) return {};
    // A progress column keeps its value in the whole Flags field, in place of the separate bits.
    // The value is held to 0 to 100, so 150 is stored as 100 and -5 as 0.
    cellAt(row, col).Flags = int16_t(std::clamp(value, 0, 100));
    return DrawGrid();
}

void GridModel::CellPicture(const PictureRef& picture, int32_t row, int32_t col) {
    if (FixRef(row, col)) cellAt(row, col).extras().Picture = picture;
}

PictureRef GridModel::CellPictureGet(int32_t row, int32_t col) const {
    if (!FixRef(row, col)) return {};
    return cellAt(row, col).Picture();
}

// ---- Direct gets ----

const GridCell& GridModel::directCell(int32_t row, int32_t colPos) const {
    // The direct gets take a display position, which ColumnOrder turns into a column index: with
    // the order 2, 0, 1, position 0 reads column 2. The vector's own indexing does not check its
    // range, so the check has to come first.
    if (colPos < 0 || size_t(colPos) >= ColumnOrder.size()) rt::raise(rt::err::SubscriptOutOfRange);
    return cellAt(row, ColumnOrder[size_t(colPos)]);
}

// A cell whose FormatIndex is -1 has no entry, and at() answers that with error 9, so the gets
// built on this one can raise even for a cell that exists.
const CellFormat& GridModel::directFormat(int32_t row, int32_t colPos) const {
    return CellFormats.at(directCell(row, colPos).FormatIndex);
}

int32_t GridModel::CellAlignment(int32_t row, int32_t colPos) const {
    return directCell(row, colPos).Alignment;
}

int32_t GridModel::CellBackColor(int32_t row, int32_t colPos) const {
    return directFormat(row, colPos).BackColor;
}

int32_t GridModel::CellForeColor(int32_t row, int32_t colPos) const {
    return directFormat(row, colPos).ForeColor;
}

QString GridModel::CellFontName(int32_t row, int32_t colPos) const {
    return directFormat(row, colPos).FontName;
}

bool GridModel::CellHandPointer(int32_t row, int32_t colPos) const {
    return directFormat(row, colPos).HandPointer;
}

int16_t GridModel::CellImage(int32_t row, int32_t colPos) const {
    return directFormat(row, colPos).Image;
}

bool GridModel::CellChanged(int32_t row, int32_t colPos) const {
    return IsFlagSet(cellflag::Changed, directCell(row, colPos).Flags);
}

bool GridModel::CellWordWrap(int32_t row, int32_t colPos) const {
    return IsFlagSet(cellflag::WordWrap, directCell(row, colPos).Flags);
}

int16_t GridModel::CellProgressValue(int32_t row, int32_t col) const {
    if (column(col).DataType != lgProgressBar) return 0;
    return directCell(row, col).Flags;
}

// The three font style gets pass col straight to cellAt, so they expect a column index and not a
// display position.
bool GridModel::CellFontBold(int32_t row, int32_t col) const {
    return IsFlagSet(cellflag::Bold, cellAt(row, col).Flags);
}

bool GridModel::CellFontItalic(int32_t row, int32_t col) const {
    return IsFlagSet(cellflag::Italic, cellAt(row, col).Flags);
}

bool GridModel::CellFontUnderline(int32_t row, int32_t col) const {
    return IsFlagSet(cellflag::Underline, cellAt(row, col).Flags);
}

// ---- Ranges ----

ax::AfterHost GridModel::letCellsOf(std::vector<RecordRef> records, int32_t colFrom, int32_t colTo,
                                    const CellLet& letCell) {
    ax::AfterHost answer;
    for (RecordRef& record : records) {
        for (int32_t c = colFrom; c <= std::min(colTo, lastCol()); ++c) {
            // letCell can repaint and so run handlers that move or remove rows. The record's place
            // is therefore looked up again for each cell, and lastCol() is read again too. A
            // removed record ends its own columns, and the walk goes on with the next record.
            const int32_t row = positionOf(record);
            if (row < 0) break;
            answer |= letCell(row, c);
            // Once the answer is gone, nothing more of the grid is read.
            if (answer.gone()) return answer;
        }
    }
    return answer;
}

ax::AfterHost GridModel::FormatCells(int32_t rowFrom, int32_t rowTo, int32_t colFrom, int32_t colTo,
                                     int32_t mode, const QString& newValue, int32_t newAlign) {
    if (LastRow == -1) return {};
    // For either upper bound, -1 means through to the last one.
    if (rowTo == -1) rowTo = LastRow;
    if (colTo == -1) colTo = lastCol();
    // A cell outside the grid takes no format (its let fails, quietly): the walk stays
    // within the rows and columns there are, however far the range reaches.
    rowFrom = std::max(rowFrom, 0);
    // colTo needs no limit here because letCellsOf applies it at each step. With rows 0 to 9, a
    // range from -3 to 50 becomes 0 to 9.
    colFrom = std::max(colFrom, 0);
    rowTo = std::min(rowTo, LastRow);
    // A blank font name means leave the font as it is.
    const bool skipFont = mode == lgCFFontName && rt::Trim(newValue).isEmpty();
    const auto letFormat = [&](int32_t r, int32_t c) -> ax::AfterHost {
        // The try sits inside the call for a single cell, so an error costs that cell its format
        // and the walk continues.
        try {
            switch (mode) {
                case lgCFBackColor:
                    return LetCellBackColor(r, c, rt::CLng(rVal(newValue)));
                case lgCFForeColor:
                    return LetCellForeColor(r, c, rt::CLng(rVal(newValue)));
                case lgCFImage:
                    // The image is passed as a number, so LetCellImage takes it as an index and
                    // looks up no key.
                    return LetCellImage(r, c, rVal(newValue));
                case lgCFFontName:
                    return skipFont ? ax::AfterHost() : LetCellFontName(r, c, newValue);
                case lgCFFontBold:
                    return LetCellFontBold(r, c, rVal(newValue) != 0);
                case lgCFFontItalic:
                    return LetCellFontItalic(r, c, rVal(newValue) != 0);
                case lgCFFontUnderline:
                    return LetCellFontUnderline(r, c, rVal(newValue) != 0);
                case lgCFHandPointer:
                    return LetCellHandPointer(r, c, rVal(newValue) != 0);
                case lgCFAlignment:
                    return LetCellAlignment(r, c, newAlign);
            }
        } catch (const rt::RuntimeError&) {
        }
        return {};
    };
    // The records are noted before the first let. Taking rows by number during the walk could
    // format one twice or miss one when a handler reorders them.
    std::vector<RecordRef> records;
    for (int32_t r = rowFrom; r <= rowTo; ++r)
        records.push_back(recordRefAt(r));
    return letCellsOf(std::move(records), colFrom, colTo, letFormat);
}

ax::AfterHost GridModel::FormatCellsAlignment(int32_t rowFrom, int32_t rowTo, int32_t colFrom,
                                              int32_t colTo, int32_t alignment) {
    // Writes the cells directly and repaints once at the end. The range is not trimmed as in
    // FormatCells: a row or column outside the grid raises error 9, the cells written before it
    // keep the new alignment and no repaint follows. A range whose start lies past its end writes
    // nothing.
    if (LastRow == -1) return {};
    if (colTo == -1) colTo = lastCol();
    if (rowTo == -1) rowTo = LastRow;
    // Converted once, ahead of the loop, so a value that CInt refuses changes no cell.
    const int16_t value = rt::CInt(alignment);
    for (int32_t r = rowFrom; r <= rowTo; ++r) {
        if (r < 0 || size_t(r) >= RowList.size()) rt::raise(rt::err::SubscriptOutOfRange);
        GridRow& row = RowList[size_t(r)];
        for (int32_t c = colFrom; c <= colTo; ++c) {
            if (c < 0 || size_t(c) >= row.Cells.size()) rt::raise(rt::err::SubscriptOutOfRange);
            row.Cells[size_t(c)].Alignment = value;
        }
    }
    return DrawGrid();
}

}  // namespace grid
