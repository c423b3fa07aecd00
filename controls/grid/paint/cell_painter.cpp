// The cell painter: one cell of a painted row, clipped to the cell.

#include <QRegion>

#include "gdi/frame_control.h"
#include "gdi/image_list.h"
#include "gdi/picture.h"
#include "gdi/text.h"
#include "grid/layout/fit_text.h"
#include "grid/model/grid_model.h"
#include "grid/paint/cell_text_format.h"
#include "grid/paint/grid_painter.h"
#include "grid/paint/primitives.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/units.h"

namespace grid {

namespace {

constexpr uint32_t kButtonText = 0x80000012;

int32_t roundInt(double v) {
    return int32_t(rt::roundHalfEven(v));
}

bool alignedRight(int32_t a) {
    return a == 2 || a == 6 || a == 10;
}

}  // namespace

// The part numbers paintCell passes are 0 for the picture area, 1 for the check box and 2 for the
// image.
gdi::RECT GridPainter::cellPart(int32_t row, int32_t position, int32_t top, int part) const {
    gdi::RECT rect;
    CellPartRect(m_, geometry(), row, position, top, rect, part);
    return rect;
}

void GridPainter::drawCheckBox(gdi::RECT box, bool checked) {
    if (DrawThemePart(dc_, u"Button", 3, checked ? 5 : 0, box)) return;
    // Used only when no theme part was drawn. A box taller than 14 pixels is shrunk evenly from
    // both ends: at height 20, d is -3, so top moves down 3 and bottom up 3. A lower box keeps its
    // size.
    const int32_t d = (box.top + 14 - box.bottom) / 2;
    if (d < 0) {
        box.top -= d;
        box.bottom += d;
    }
    gdi::DrawFrameControl(dc_, box, gdi::DFC_BUTTON,
                          checked ? gdi::DFCS_FLAT | gdi::DFCS_CHECKED : gdi::DFCS_FLAT);
}

void GridPainter::drawImage(int32_t image, int x, int y, bool selected) {
    // Image 0 stands for no image, and the sign of other numbers is dropped before drawing.
    if (!look_.ImageList || image == 0) return;
    const int style =
        selected && look_.ApplySelectionToImages ? gdi::imlSelected : gdi::imlTransparent;
    look_.ImageList->Draw(dc_, std::abs(image), x, y, style);
}

// Starts from a copy of the grid's font. An empty face keeps the grid's face, but weight, italic
// and underline are overwritten, so a bold grid font does not make a cell bold by itself.
void GridPainter::selectCellFont(const QString& face, bool bold, bool italic, bool underline) {
    gdi::Font font = look_.Font;
    if (!face.isEmpty()) font.faceName = face;
    font.weight = bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
    font.italic = italic;
    font.underline = underline;
    dc_.SelectObject(font);
}

// Paints from back to front: background, check box and row image, button or progress bar, picture
// or image, then text. T is the rectangle left for the text, and the steps narrow or replace it as
// they go, so their order matters.
void GridPainter::paintCell(const CellJob& job) {
    const GridMetrics& mt = st_.Metrics;
    const int32_t W = st_.RowNumberWidth;
    const GridRow& row = *job.row;
    const GridCell& cell = row.Cells.at(size_t(job.k));
    const GridColumn& col = m_.column(job.k);
    const CellFormat fmt = workingFormat(cell);
    const int32_t x = job.x, y = job.y, w = job.w, h = job.h;

    // 1. Everything below stays inside the cell.
    dc_.setClip(QRegion(x, y, w, h));
    gdi::RECT T{x, y, x + w, y + h};

    // 2. Colours.
    uint32_t textColour = uint32_t(fmt.ForeColor);
    if (!job.selected) {
        // A cell with the grid's own back colour is not filled, which leaves visible what was
        // painted beneath it. A selected cell skips the fill even when it has a colour of its own.
        if (fmt.BackColor != m_.settings().BackColor)
            DrawRect(dc_, T, rgb(uint32_t(fmt.BackColor)), true);
    } else if (!look_.FocusRowHighlightKeepTextForecolor) {
        textColour = look_.ForeColorSel;
    }

    // 3. The first column position carries the row check box and the row image.
    if (job.c == 0) {
        if (look_.RowCheckBoxes && !row.GroupHeader)
            drawCheckBox({W + 3, y, W + mt.CheckBoxSize, y + h},
                         IsFlagSet(rowflag::Checked, row.Flags));
        if (mt.HasImages && row.Image != 0) {
            const int iy =
                y + (look_.CenterRowImage ? (h - mt.ImageHeight) / 2 : look_.verticalOffset());
            // A runtime error from the image list costs only the image; the rest of the cell is
            // still painted.
            try {
                drawImage(row.Image, W + mt.ImageLeft, iy, job.selected);
            } catch (const rt::RuntimeError&) {
            }
        }
        T = {W + mt.TextLeft + 3, y, x + w - 3, y + h};
    } else {
        T = {x + 3, y, x + w - 3, y + h};
    }

    // 4. Content by data type.
    const bool progress = col.DataType == lgProgressBar;
    // A Boolean column ends here, before any font or text work. In a group header row it shows
    // nothing at all.
    if (col.DataType == lgBoolean) {
        if (!row.GroupHeader)
            drawCheckBox(cellPart(job.p, job.c, y, 1), IsFlagSet(cellflag::Checked, cell.Flags));
        return;
    }
    if (!row.GroupHeader && col.DataType == lgButton) {
        // The button covers the whole cell, so the margins set in step 3 are given up, and its
        // text colour replaces even the selection's.
        T = {x, y, x + w, y + h};
        const bool pressed =
            st_.MouseDown && m_.pressedRow() == job.p && m_.currentColPos() == job.c;
        DrawThemedButton(dc_, T, pressed ? 3 : 1, colors_);
        textColour = kButtonText;
    } else if (!row.GroupHeader && progress) {
        // In a progress column Flags holds the percentage rather than flag bits. With w = 102 and
        // v = 50 the length is 50, so the bar runs from x + 2 to x + 50; at 100 it ends at x + w -
        // 2. Larger values are cut off by the clip.
        const int32_t v = cell.Flags;
        if (v > 0) {
            const int32_t length = roundInt((w - 2) / 100.0 * v);
            DrawRect(dc_, {x + 2, y + 2, x + length, y + h - 2}, rgb(look_.CellProgressBarColor),
                     true);
        }
        T = {x + 3, y, x + w - 3, y + h};
    }

    // 5. Font.
    const bool plainFont = progress && !row.GroupHeader;
    selectCellFont(fmt.FontName, !plainFont && IsFlagSet(cellflag::Bold, cell.Flags),
                   !plainFont && IsFlagSet(cellflag::Italic, cell.Flags),
                   !plainFont && IsFlagSet(cellflag::Underline, cell.Flags));

    // 6. Text and its layout.
    const QString text = FormatCellText(cell.Text, col.Format);
    // The cell's alignment value is used directly as draw-text flags.
    uint32_t format = uint32_t(cell.Alignment) | gdi::DT_SINGLELINE;
    int32_t image = fmt.Image;
    bool multiLine = text.contains(QLatin1Char('\r'));
    const bool hasImage = image != 0 || (job.c == 0 && row.Image != 0);
    int32_t available = w - 15 - (hasImage ? mt.ImageWidth : 0);
    const bool wraps = m_.settings().AllowWordWrap && IsFlagSet(cellflag::WordWrap, cell.Flags);
    // FitText marks its line breaks with '\r', so a '\r' in its result means the text needs more
    // than one line at this width, even if the stored text has none.
    if (wraps && look_.MinRowHeight > 0 && !multiLine) {
        const QString fitted = FitText(text, available, -1, [this](QStringView s) {
            return gdi::GetTextExtentPoint32(dc_, s).cx;
        });
        multiLine = fitted.contains(QLatin1Char('\r'));
    }
    gdi::RECT measure{0, 0, available - (hasImage ? mt.ImageWidth : 0), h};
    DrawString(dc_, text, measure, gdi::DT_CALCRECT | gdi::DT_SINGLELINE, textFlags());
    const int32_t textWidth = measure.right;

    // 7. Word wrap.
    if (wraps && ((textWidth + 6 > available && h > m_.defaultRowHeight()) || multiLine)) {
        // Word break replaces the alignment flags as well as the single-line flag, so wrapped text
        // starts at the top left, moved down below by the vertical offset.
        format = gdi::DT_WORDBREAK;
        gdi::RECT wrapped{0, 0, available, h};
        DrawString(dc_, text, wrapped, gdi::DT_CALCRECT | gdi::DT_WORDBREAK, textFlags());
        image = wrapped.bottom > mt.HeaderTextHeight ? look_.ExpandRowImage : 0;
        T.top += look_.verticalOffset();
    }

    // 8. Picture or image.
    if (const PictureRef picture = cell.Picture()) {
        gdi::RECT P = cellPart(job.p, job.c, y, 0);
        double pw = P.width(), ph = P.height();
        // q is the picture's height over its width, with max keeping the divisor above zero. The
        // picture is fitted into the area without distortion: a square one (q = 1) in a 40 by 20
        // area takes the else branch and becomes 20 by 20, and in a 20 by 40 area its height is
        // cut to 20.
        const double q = picture->Height() / double(std::max(picture->Width(), 1));
        if (pw > 0 && ph / pw > q)
            ph = q * pw;
        else if (q > 0)
            pw = ph / q;
        const int32_t pixelWidth = picture->pixelWidth();
        if (pixelWidth < w) {
            if (col.ImageAlignment == lgAlignCenterCenter)
                P.left += roundInt(std::abs(w - pw)) / 2 - 2;
            else if (alignedRight(col.ImageAlignment))
                P.left += w - pixelWidth - 5;
        }
        gdi::DrawPicture(dc_, *picture, P.left, P.top, roundInt(pw), roundInt(ph));
    } else if (image != 0 && mt.HasImages) {
        const gdi::RECT J = cellPart(job.p, job.c, y, 2);
        const int32_t jw = J.width();
        int32_t yo = 0;
        // The left and right alignments take the image's width off the text area on their own
        // side, while yo places the image vertically within the cell. An alignment not listed
        // draws at the cell's top and leaves the text area alone.
        switch (col.ImageAlignment) {
            case lgAlignLeftTop:
            case lgAlignCenterTop:
                yo = look_.verticalOffset();
                T.left += jw;
                break;
            case lgAlignRightTop:
                yo = look_.verticalOffset();
                T.right -= jw;
                break;
            case lgAlignLeftCenter:
                yo = (h - mt.ImageHeight) / 2;
                T.left += jw;
                break;
            case lgAlignCenterCenter:
                yo = (h - mt.ImageHeight - look_.verticalOffset()) / 2;
                T.right += (T.right - jw) / 2;
                break;
            case lgAlignRightCenter:
                yo = (h - mt.ImageHeight) / 2;
                T.right -= jw;
                break;
            case lgAlignLeftBottom:
            case lgAlignCenterBottom:
                yo = h - mt.ImageHeight - look_.verticalOffset();
                T.left += jw;
                break;
            case lgAlignRightBottom:
                yo = h - mt.ImageHeight - look_.verticalOffset();
                T.right -= jw;
                break;
            default:
                break;
        }
        // With a negative left edge the image is skipped, though the text keeps the area computed
        // above.
        if (J.left >= 0) {
            try {
                drawImage(image, J.left, y + yo, job.selected);
            } catch (const rt::RuntimeError&) {
            }
        }
    }

    // 9. The text.
    dc_.SetTextColor(gdi::COLORREF(rgb(textColour)));
    DrawString(dc_, text, T, format, textFlags());
}

}  // namespace grid
