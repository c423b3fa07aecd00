// ExplorerBar: layout and painting. The control paints its background; each header box and
// panel paints itself on its own surface, in the visual style when one is on and
// UseWindowTheme asks for it, else in the control's own gradients.

#include <utility>

#include "explorerbar/explorer_bar.h"
#include "explorerbar/wrap_text.h"
#include "gdi/blit.h"
#include "gdi/gradient.h"
#include "gdi/text.h"
#include "gdi/visual_styles.h"

namespace explorerbar {

namespace {

using gdi::COLORREF;
using gdi::RECT;

// Vertical distance in pixels between the tops of two one-line rows. PaintItems() adds the height
// of wrapped lines to it, both when it measures the panel and when it draws.
constexpr int kItemPitch = 24;
const QString kCrLf = QStringLiteral("\r\n");

// TranslateBarColor: the RGB of an OLE colour; one that names no colour draws black.
COLORREF rgbOf(uint32_t oleColor) {
    COLORREF rgb = 0;
    return gdi::OleTranslateColor(oleColor, &rgb) ? rgb : 0;
}

// Places a box and gives its surface the new size at once (a hidden widget hears of its new
// size only when it is shown, and the painters draw before that).
void place(ax::PictureBox* box, int left, int top, int width, int height) {
    // In a very narrow bar the computed sizes can fall to zero or below: with StripLeft() at 15 a
    // header would be -4 wide. At least one pixel is kept so that there is a surface to draw on.
    box->setGeometry(left, top, std::max(width, 1), std::max(height, 1));
    box->surface().resize(box->contentsRect().size());
}

// Whatever selects another font into the same dc afterwards, such as a measurement, undoes this,
// so it has to be called again before the text is drawn.
void beginText(gdi::DC& dc, const gdi::Font& font, uint32_t oleColor) {
    dc.SelectObject(font);
    dc.SetBkMode(gdi::TRANSPARENT);
    dc.SetTextColor(rgbOf(oleColor));
}

// A picture stretched into a box with a raster operation.
void blitPicture(gdi::DC& dc, const QImage& image, int x, int y, int w, int h, uint32_t rop) {
    // The raster operations combine plain colour values, so the picture is first brought to a
    // format without alpha. sourceDC works on this local copy, not on the caller's image.
    QImage source = image.convertToFormat(QImage::Format_RGB32);
    gdi::DC sourceDC(source);
    gdi::StretchBlt(dc, x, y, w, h, &sourceDC, 0, 0, source.width(), source.height(), rop);
}

// The chevron lines: (x1, y1, x2, y2) from (X, Y); arrows down for a collapsed group.
constexpr int kChevronsDown[8][4] = {{1, 11, 4, 14}, {4, 12, 6, 10}, {0, 11, 4, 15},
                                     {4, 13, 7, 10}, {1, 15, 4, 18}, {4, 16, 6, 14},
                                     {0, 15, 4, 19}, {4, 17, 7, 14}};
// Used for every state but Collapsed. A Fixed group never gets this far, because
// PaintExpandButton() returns before it draws chevrons.
constexpr int kChevronsUp[8][4] = {{1, 13, 4, 10}, {4, 12, 6, 14}, {0, 13, 4, 9},  {4, 11, 7, 14},
                                   {1, 17, 4, 14}, {4, 16, 6, 18}, {0, 17, 4, 13}, {4, 15, 7, 18}};

}  // namespace

// Weight and underline of the host's font are replaced, not added to: a bold host font still draws
// normal where bold is false.
gdi::Font ExplorerBar::drawingFont(bool bold, bool underline) const {
    gdi::Font font = Font()->toGdiFont();
    font.weight = bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
    font.underline = underline;
    return font;
}

// Measures on a one-pixel scratch image, so it needs no box and leaves the font selected on a
// box's surface alone. The DC is shared by all calls, hence the font is selected anew each time.
int ExplorerBar::textWidth(const QString& text, bool bold) const {
    static QImage scratch(1, 1, QImage::Format_RGB32);
    static gdi::DC dc(scratch);
    dc.SelectObject(drawingFont(bold));
    return gdi::GetTextExtentPoint32(dc, text).cx;
}

// Takes no weight, so a bold row is given the same height as a normal one.
int ExplorerBar::textHeight(const QString& text) const {
    return int(TextHeight(text));
}

// ---- Refresh

void ExplorerBar::Refresh() {
    // While locked or animating nothing is drawn and nothing is remembered: a change made
    // meanwhile shows only at a later Refresh().
    if (locked_ || AnimationRunning()) return;
    PaintBackground();
    if (designMode()) {
        paintDesignCaption();
        surface().Refresh();
        return;
    }
    // The groups are laid out before the scroll strip is decided on, because only stacking them
    // tells their whole height.
    int total = StackGroups();
    const int sh = height();
    bool restack = false;
    if (total > sh) {
        if (!tsbVertical_->isHidden()) {
            // The strip was already there when the groups were stacked, so a new height for it is
            // no reason to stack them again.
            if (tsbVertical_->height() != sh) tsbVertical_->resize(kStripWidth, sh);
        } else {
            tsbVertical_->setGeometry(width() - kStripWidth, 0, kStripWidth, sh);
            tsbVertical_->show();
            // The groups were just laid out for a bar without the strip, so they need a second
            // pass now that it takes its room.
            restack = true;
        }
    } else if (!tsbVertical_->isHidden()) {
        tsbVertical_->hide();
        tsbVertical_->move(width(), 0);
        restack = true;
    }
    // The range may leave the groups scrolled too far (none shown while the strip is hidden).
    const int offset = ScrollOffset();
    SetScrollRange(total);
    if (restack || ScrollOffset() != offset) {
        // The second pass can give another height, for instance when narrower rows wrap onto more
        // lines, so the range is set again from the new total.
        total = StackGroups();
        SetScrollRange(total);
    }
    surface().Refresh();
}

void ExplorerBar::paintDesignCaption() {
    const QString caption = QStringLiteral("ExplorerBar");
    ax::UserControl::setForeColor(0xFFFFFF);
    gdi::Font font = drawingFont(true);
    font.height = gdi::heightFromPoints(10);
    gdi::DC& dc = hDC();
    beginText(dc, font, 0xFFFFFF);
    const gdi::SIZE extent = gdi::GetTextExtentPoint32(dc, caption);
    gdi::TextOut(dc, (width() - extent.cx) / 2, (height() - extent.cy) / 2, caption);
}

// Has to run before StackGroups(): the headers copy their surroundings and corner colours from the
// picture stored here.
void ExplorerBar::PaintBackground() {
    Cls();
    const RECT all{0, 0, width(), height()};
    PaintThemePart(hDC(), 1, 1, all);
    // themed_ is the answer of the PaintThemePart() call just before and is overwritten by the
    // next one, so it is read at once.
    if (!themed_) FillGradient(hDC(), all, GradientBackColor(), BackColor(), false);
    // Taken before anything else is drawn on the control, so the copy holds the bare background.
    // Single headers repainted later use it too, without painting the background again.
    backgroundPicture_ = Image().copy();
}

// The groups from the top, moved up by the scroll offset; returns their whole height.
int32_t ExplorerBar::StackGroups() {
    // Positions start above the top edge when scrolled, and the return value takes that out again:
    // with an offset of 50 and 300 pixels of groups, y runs from -50 to 250 and 250 - (-50) gives
    // 300.
    const int top = -ScrollOffset();
    int y = top;
    for (int i = 0; i < int(Groups_.size()); ++i) {
        // y is passed by value as the position and by reference for the result, so writing NextY
        // cannot disturb the Y the painter is still using.
        PaintHeader(i, y, y);
        const ExplorerGroup& g = Groups_[size_t(i)];
        if (g.WindowState == Collapsed) {
            // A panel left visible (the groups moved to other boxes) must not show.
            if (i != animatingGroup_) picItems_[size_t(i)]->hide();
        } else if (g.GroupType == DetailGroup) {
            PaintDetail(i, y, y);
        } else {
            PaintItems(i, y, y);
        }
        // The gap is added after the last group as well, so the returned height includes it.
        y += groupGap();
    }
    return y - top;
}

// ---- Headers

void ExplorerBar::PaintHeader(int Index, int Y, int& NextY) {
    // Painting a header also makes it the one ResetHeaderHover() returns to normal; after
    // StackGroups() that is the bottom group.
    hoverGroup_ = int16_t(Index);
    const ExplorerGroup& g = Groups_[size_t(Index)];
    const bool special = g.GroupType == SpecialGroup;
    const uint32_t c0 = special ? GradientSpecialHeaderBackColor() : NormalHeaderBackColor();
    const uint32_t c1 = special ? SpecialHeaderBackColor() : GradientNormalHeaderBackColor();
    // The ground under the gradient. A normal header's gradient is only a 160-pixel band whose
    // inner end is c0, with or without GradientSwap, so a ground of c0 joins it without a seam. A
    // special header's gradient covers the ground entirely.
    const uint32_t c2 = special ? c1 : c0;
    const int part = special ? 12 : 8;
    const int H = HeaderPixels();
    const int w = StripLeft() - 19;

    ax::PictureBox* box = picGroup_[size_t(Index)];
    // The box starts six pixels above Y while NextY counts from Y. With Y at 50 and H at 30 the
    // box covers 44 to 74 and NextY is 80; repaintHeader() and repaintItems() add the six back.
    place(box, 10, Y - 6, w, H);
    gdi::DC& dc = box->hDC();
    // The copy starts at row Y - 6 of the background picture, so it is made only when that row is
    // not above the picture.
    if (box->y() >= 0) {
        gdi::DC background(backgroundPicture_);
        gdi::BitBlt(dc, 0, 0, w, H, &background, 10, Y - 6, gdi::SRCCOPY);
    }
    box->show();
    PaintThemePart(dc, part, 1, RECT{0, headerHeight_ == ButtonHeights::High ? 2 : 8, w, H});
    if (!themed_) {
        // Rows 0 to 5 keep the background copied above. The rectangle reaches six rows past the
        // box, where nothing shows.
        const RECT R{0, 6, w, H + 6};
        dc.FillRect(R, gdi::CreateSolidBrush(rgbOf(c2)));
        FillGradient(dc, R, c0, c1, !special);
        // The top corners take the colours of the background around them.
        gdi::DC bg(backgroundPicture_);
        // A header scrolled partly out of view asks for pixels outside the background picture;
        // those come back as CLR_INVALID and leave the corner as it is.
        const auto soften = [&](int bx, int by, int cx, int cy) {
            if (const COLORREF c = bg.GetPixel(cx, cy); c != gdi::CLR_INVALID)
                dc.SetPixel(bx, by, c);
        };
        // The last column of the box, w - 1.
        const int X = StripLeft() - 20;
        soften(0, 6, 0, Y - 1);
        soften(1, 6, 1, Y - 1);
        soften(0, 7, 0, Y);
        soften(X, 6, X, Y - 1);
        soften(X - 1, 6, X - 1, Y - 1);
        soften(X, 7, X, Y);
    }
    PaintHeaderText(Index);
    PaintExpandButton(Index);
    box->surface().Refresh();
    NextY = Y + H;
}

void ExplorerBar::PaintHeaderText(int Index) {
    ExplorerGroup& g = Groups_[size_t(Index)];
    const bool special = g.GroupType == SpecialGroup;
    // A pressed header counts as hot here and keeps the hover colour for its title.
    const bool hot = g.HeaderState >= HeaderHot;
    const uint32_t fore = hot ? (special ? SpecialHeaderHoverColor() : NormalHeaderHoverColor())
                              : (special ? SpecialHeaderForeColor() : NormalHeaderForeColor());
    ax::PictureBox* box = picGroup_[size_t(Index)];
    gdi::DC& dc = box->hDC();
    beginText(dc, drawingFont(true), fore);
    const int th = textHeight(g.Title);
    RECT r;
    // The 3 centres the title in the coloured part of the header, which begins at row 6. With a
    // height of 32 and text of 14 the top is 9 + 3 = 12, six rows below 6 and six above 32.
    r.top = (box->height() - th) / 2 + 3;
    r.left = g.BigIcon.isNull() ? 10 : 40;
    // Eighteen more pixels are kept free for the expand button: with StripLeft() at 200 the title
    // ends at 150 and the button's rectangle starts at 154. A Fixed group has no button and its
    // title runs to 168.
    r.right = StripLeft() - 32 - (g.WindowState == Fixed ? 0 : 18);
    r.bottom = r.top + th;
    // Measured in bold, as it is drawn. An empty title counts as fitting however narrow the room
    // is.
    g.TitleFits = !(textWidth(g.Title, true) > r.right - r.left && !g.Title.isEmpty());
    if (!g.BigIcon.isNull())
        gdi::DrawPicture(dc, g.BigIcon, 6, headerHeight_ == ButtonHeights::High ? 6 : 0, 32, 32);
    gdi::DrawText(dc, g.Title, r, gdi::DT_WORD_ELLIPSIS);
}

void ExplorerBar::PaintExpandButton(int Index) {
    const ExplorerGroup& g = Groups_[size_t(Index)];
    const bool special = g.GroupType == SpecialGroup;
    const int o = headerHeight_ == ButtonHeights::High ? 4 : 0;
    const int sl = StripLeft();
    const RECT B{sl - 46, o + 9, sl - 22, o + 33};
    uint32_t border = special ? SpecialButtonUpColor() : NormalButtonUpColor();
    uint32_t fill = special ? SpecialButtonBackColor() : NormalButtonBackColor();
    uint32_t arrow = special ? SpecialArrowUpColor() : NormalArrowUpColor();
    if (g.WindowState == Fixed) return;

    gdi::DC& dc = picGroup_[size_t(Index)]->hDC();
    // A lower HeaderState is drawn as normal, which also keeps the picture index k from falling
    // below its range.
    const int state = std::max(g.HeaderState, int32_t(HeaderNormal));
    const bool expanded = g.WindowState == Expanded;
    const int part = special ? (expanded ? 10 : 11) : (expanded ? 6 : 7);
    PaintThemePart(dc, part, state, B);
    // The themed part replaces circle, pictures and chevrons alike; when it could not be drawn,
    // the control's own button follows.
    if (themed_) return;
    if (state >= HeaderHot) {
        border = special ? SpecialButtonHoverColor() : NormalButtonHoverColor();
        if (state == HeaderHot) {
            arrow = special ? SpecialArrowHoverColor() : NormalArrowHoverColor();
        } else {
            fill = special ? SpecialButtonDownColor() : NormalButtonDownColor();
            arrow = special ? SpecialArrowDownColor() : NormalArrowDownColor();
        }
    }
    if (customButtonPictures_) {
        // Three pictures for normal headers come first, then three for special ones: state 2 on a
        // special header gives 2 - 1 + 3 = 4.
        const int k = state - 1 + (special ? 3 : 0);
        // The mask is combined with AND first, clearing the header where the mask is black and
        // keeping it where it is white. The picture is then added with OR, so it must be black
        // wherever the header should show through.
        blitPicture(dc, buttonMask_, sl - 45, o + 9, 19, 19, gdi::SRCAND);
        blitPicture(dc, buttonPictures_[size_t(k)].image(), sl - 45, o + 9, 19, 19, gdi::SRCPAINT);
    } else {
        const int cx = sl - 36;
        const int cy = o + 18;
        dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, rgbOf(border)));
        dc.SelectObject(gdi::CreateSolidBrush(rgbOf(fill)));
        // Right and bottom edges are exclusive, so the circle is 19 pixels across and fills the
        // same square the button pictures use.
        dc.Ellipse(cx - 9, cy - 9, cx + 10, cy + 10);
    }
    PaintChevrons(Index, sl - 39, o + 4, g.WindowState, rgbOf(arrow));
}

void ExplorerBar::PaintChevrons(int Index, int X, int Y, int32_t WindowState, COLORREF Color) {
    gdi::DC& dc = picGroup_[size_t(Index)]->hDC();
    dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, Color));
    const auto& lines = WindowState == Collapsed ? kChevronsDown : kChevronsUp;
    for (const auto& l : lines) {
        dc.MoveToEx(X + l[0], Y + l[1]);
        dc.LineTo(X + l[2], Y + l[3]);
    }
}

// ---- Panels

void ExplorerBar::PaintItems(int Index, int Y, int& NextY) {
    ExplorerGroup& g = Groups_[size_t(Index)];
    const bool special = g.GroupType == SpecialGroup;
    const uint32_t borderColour = special ? SpecialItemBorderColor() : NormalItemBorderColor();
    const uint32_t back = special ? SpecialItemBackColor() : NormalItemBackColor();
    const uint32_t gradient =
        special ? GradientSpecialItemBackColor() : GradientNormalItemBackColor();
    const uint32_t text = special ? SpecialItemForeColor() : NormalItemForeColor();
    const uint32_t hover = special ? SpecialItemHoverColor() : NormalItemHoverColor();

    ax::PictureBox* panel = picItems_[size_t(Index)];
    ax::PictureBox* header = picGroup_[size_t(Index)];
    // The panel joins the header's box directly, which puts its top six pixels above Y.
    const int top = header->y() + header->height();
    const int sw = StripLeft() - 19;
    // A caption wider than its room wraps at its blanks; its row grows by the lines it adds.
    const auto textLeft = [](const ExplorerItem& item) {
        return item.SmallIcon.isNull() ? 10 : 36;
    };
    // Only measures; nothing is drawn. It leaves a font without underline selected on the panel's
    // surface.
    const auto captionBox = [&](const ExplorerItem& item, int textTop) {
        RECT box{textLeft(item), textTop, sw - 10, textTop};
        gdi::DC& measure = panel->hDC();
        measure.SelectObject(drawingFont(item.Active));
        gdi::DrawText(measure, item.Caption, box, gdi::DT_CALCRECT | gdi::DT_WORDBREAK);
        return box;
    };
    int rowsHeight = 0;
    for (const ExplorerItem& item : g.Items) {
        const bool plain = !item.Caption.contains(QLatin1Char('\t'));
        const RECT box = captionBox(item, 0);
        // Must grow exactly as r does in the drawing loop below, or rows run out of the panel. Two
        // lines of 13 pixels make a row of 24 + 26 - 13 = 37. A caption with a tab stays on one
        // line.
        rowsHeight += kItemPitch + (plain ? std::max(0, box.bottom - textHeight(item.Caption)) : 0);
    }
    // The height comes to rowsHeight + 6. Three plain rows give 78: they start at 8, 32 and 56,
    // and the last icon ends at 72, six pixels above the edge.
    place(panel, 10, top, sw, Y + rowsHeight - top);
    panel->Cls();
    gdi::DC& dc = panel->hDC();
    const int sh = panel->height();
    PaintThemePart(dc, special ? 9 : 5, 1, RECT{0, 0, sw, sh});
    if (!themed_) PaintPanelBackground(Index, borderColour, back, gradient);
    if (!g.ItemsBackground.isNull()) gdi::DrawPicture(dc, g.ItemsBackground, 2, 2, sw - 2, sh - 2);
    if (g.ItemCount < 1) {
        // No items: no panel either.
        panel->hide();
        NextY = Y;
        return;
    }
    int r = 8;
    for (ExplorerItem& item : g.Items) {
        const int L = textLeft(item);
        if (!item.SmallIcon.isNull()) gdi::DrawPicture(dc, item.SmallIcon, 10, r, 16, 16);
        const bool hot = item.ItemState == ItemHot;
        beginText(dc, drawingFont(item.Active, hot && item.IsHyperlink), hot ? hover : text);
        const int th = textHeight(item.Caption);
        // Centres the first line on the 16-pixel icon; text taller than the icon starts above r.
        const int textTop = r + (16 - th) / 2;
        // Set anew at each painting; for a caption with a tab, either half that is cut short
        // clears it.
        item.CaptionFits = true;
        const auto drawPart = [&](const QString& part, int left, int right, uint32_t flags) {
            RECT rect{left, textTop, right, textTop + th};
            if (!part.isEmpty() && textWidth(part, item.Active) > right - left)
                item.CaptionFits = false;
            gdi::DrawText(dc, part, rect, flags);
        };
        const qsizetype tab = item.Caption.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            // Splits the row into two columns with two pixels between them: at sw 181 the left one
            // ends at 83 and the right one runs from 85 to 171. Only the first tab divides; later
            // ones stay in the right part.
            const int middle = (sw - 10) / 2 - 2;
            drawPart(item.Caption.left(tab), L, middle, gdi::DT_WORD_ELLIPSIS);
            drawPart(item.Caption.mid(tab + 1), middle + 2, sw - 10,
                     gdi::DT_WORD_ELLIPSIS | gdi::DT_RIGHT);
            // HitRect is in panel coordinates and is what HoverItems() and itemsMouseUp() test, so
            // both work from the last painting. Here the whole row width answers to the pointer; a
            // caption without a tab answers only as far as its text reaches.
            item.HitRect = RECT{10, r, sw - 10, r + th};
            r += kItemPitch;
            continue;
        }
        RECT box = captionBox(item, textTop);
        // captionBox() has just selected the font without underline, so the drawing font is set
        // again; otherwise a lit link would lose its underline.
        beginText(dc, drawingFont(item.Active, hot && item.IsHyperlink), hot ? hover : text);
        // Measuring widens the box when a single word is longer than the room, since text wraps
        // only at blanks. Such a caption is marked as not fitting and cut at the margin.
        item.CaptionFits = box.right <= sw - 10;
        box.right = std::min(box.right, sw - 10);
        gdi::DrawText(dc, item.Caption, box, gdi::DT_WORDBREAK);
        item.HitRect = RECT{10, r, box.right, r + box.bottom - textTop};
        r += kItemPitch + std::max(0, box.bottom - textTop - th);
    }
    panel->surface().Refresh();
    ShowPanel(Index);
    // Counted from Y although the panel starts six pixels higher. The next header's box also
    // starts six above its own Y, so exactly groupGap() pixels show between panel and header.
    NextY = Y + panel->height();
}

void ExplorerBar::PaintDetail(int Index, int Y, int& NextY) {
    const ExplorerGroup& g = Groups_[size_t(Index)];
    ax::PictureBox* panel = picItems_[size_t(Index)];
    const int P = g.DetailPicture.isNull() ? 0 : 100;
    int T = 8;
    int lines = 0;
    // The line breaks are put in here because the text is later drawn without a word-break flag.
    // The width is one pixel less than the room between the panel's margins.
    const QString text = WrapText(g.DetailCaption, StripLeft() - 40, lines,
                                  [this](const QString& s) { return textWidth(s); });
    panel->Cls();
    // The caption alone decides: a group with only a title or a picture shows no panel.
    if (text.isEmpty()) {
        // Without a caption the panel has no height.
        panel->hide();
        NextY = Y;
        return;
    }
    ax::PictureBox* header = picGroup_[size_t(Index)];
    const int top = header->y() + header->height();
    // The 28 is where the text begins, 8 + 20, and a picture moves it down by 110. Y - top adds
    // six pixels below: text of 39 makes 73, or 183 with a picture.
    place(panel, 10, top, StripLeft() - 19, textHeight(text) + 28 + Y + (P >= 1 ? 110 : 0) - top);
    gdi::DC& dc = panel->hDC();
    const int sw = panel->width();
    const int sh = panel->height();
    PaintThemePart(dc, 5, 1, RECT{0, 0, sw, sh});
    if (!themed_)
        PaintPanelBackground(Index, NormalItemBorderColor(), NormalItemBackColor(),
                             GradientNormalItemBackColor());
    if (!g.ItemsBackground.isNull()) gdi::DrawPicture(dc, g.ItemsBackground, 1, 1, sw - 1, sh - 1);
    if (P == 100) {
        // With AND, white parts of the picture take on the panel's colour, so a picture on white
        // seems to have no background.
        blitPicture(dc, g.DetailPicture.image(), (sw - 100) / 2, T, 100, 100, gdi::SRCAND);
        T += 110;
    }
    RECT R{10, 0, sw - 10, 0};
    if (!g.DetailTitle.isEmpty()) {
        beginText(dc, drawingFont(true), DetailsForeColor());
        R.top = T;
        R.bottom = T + textHeight(g.DetailTitle);
        gdi::DrawText(dc, g.DetailTitle, R, gdi::DT_WORD_ELLIPSIS);
    }
    beginText(dc, drawingFont(false), DetailsForeColor());
    // The caption starts 20 pixels below T whether or not there is a title.
    R.top = T + 20;
    R.bottom = sh;
    gdi::DrawText(dc, text, R, 0);
    panel->surface().Refresh();
    ShowPanel(Index);
    NextY = Y + panel->height();
}

void ExplorerBar::PaintPanelBackground(int Index, uint32_t Border, uint32_t Back,
                                       uint32_t Gradient) {
    // Reads the size from the panel, so the caller has to place() it first.
    ax::PictureBox* panel = picItems_[size_t(Index)];
    gdi::DC& dc = panel->hDC();
    const int sw = panel->width();
    const int sh = panel->height();
    dc.FrameRect(RECT{0, 0, sw, sh}, gdi::CreateSolidBrush(rgbOf(Border)));
    const RECT inside{1, 1, sw - 1, sh - 1};
    if (Groups_[size_t(Index)].GroupType == SpecialGroup)
        FillGradient(dc, inside, Back, Gradient, false);
    else
        FillGradient(dc, inside, Gradient, Back, false);
}

// ---- Drawing primitives

void ExplorerBar::PaintThemePart(gdi::DC& dc, int Part, int State, const RECT& Rect) {
    // Cleared first, so that each way out without a drawn part leaves it false and the caller
    // falls back to the control's own colours.
    themed_ = false;
    if (!useWindowTheme_) return;
    const std::optional<gdi::Theme> theme = gdi::OpenThemeData(u"ExplorerBar");
    if (!theme) return;
    themed_ = gdi::DrawThemeBackground(*theme, dc, Part, State, Rect, &Rect) == gdi::S_OK;
}

// A horizontal gradient from ColorA on the left to ColorB on the right. A band is 160 pixels
// at the right end (the left end when GradientSwap is on).
void ExplorerBar::FillGradient(gdi::DC& dc, RECT Rect, uint32_t ColorA, uint32_t ColorB,
                               bool Band) {
    // The colours are exchanged before the band is placed, so a swapped band lies at the left end
    // with its colours mirrored too.
    if (gradientSwap_) std::swap(ColorA, ColorB);
    gdi::TRIVERTEX v[2];
    v[0].y = Rect.top;
    v[0].x = Rect.left;
    if (Band) {
        if (gradientSwap_)
            Rect.right = Rect.left + 160;
        else
            v[0].x = Rect.right - 160;
    }
    // Read only now, because a swapped band has moved Rect.right.
    v[1].x = Rect.right;
    v[1].y = Rect.bottom;
    const auto setColour = [](gdi::TRIVERTEX& vertex, COLORREF c) {
        // Spreads 8 bits over the vertex's 16 so that full stays full: 255 * 257 = 65535.
        vertex.Red = uint16_t(gdi::GetRValue(c) * 257);
        vertex.Green = uint16_t(gdi::GetGValue(c) * 257);
        vertex.Blue = uint16_t(gdi::GetBValue(c) * 257);
    };
    setColour(v[0], rgbOf(ColorA));
    setColour(v[1], rgbOf(ColorB));
    const gdi::GRADIENT_RECT mesh{0, 1};
    gdi::GradientFill(dc, v, std::span(&mesh, 1), gdi::GRADIENT_FILL_RECT_H);
}

void ExplorerBar::repaintHeader(int Index) {
    int next = 0;
    // The box sits six pixels above the Y it was painted with, so adding 6 puts it back in the
    // same place. The next position is dropped, since a change of light moves nothing below.
    PaintHeader(Index, picGroup_[size_t(Index)]->y() + 6, next);
}

// A collapsed group's links are not drawn: drawing them shows their panel (a host may have
// collapsed the group under a lit link, in the link's own event).
void ExplorerBar::repaintItems(int Index) {
    if (Groups_[size_t(Index)].WindowState == Collapsed) return;
    const ax::PictureBox* header = picGroup_[size_t(Index)];
    int next = 0;
    // Rebuilds the Y that StackGroups() passed. Row heights do not depend on which link is lit, so
    // the panel keeps its size and the groups below stay where they are.
    PaintItems(Index, header->y() + header->height() + 6, next);
}

}  // namespace explorerbar
