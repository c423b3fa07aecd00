/*
 * Draws themed buttons, check boxes, column headers and explorer bar parts in fixed colours, and
 * keeps the colour scheme the whole process shares. While no scheme is set, OpenThemeData gives no
 * theme and DrawThemeBackground fails. Otherwise DrawThemeBackground narrows the clip and passes
 * class, part and state down to one drawing helper, and the helpers look the palette up again at
 * each call, so a theme opened earlier follows a change of scheme. SetVisualStyle stores the new
 * scheme first and then calls the listeners, which therefore already see it.
 */
#include "gdi/visual_styles.h"

#include <array>
#include <map>

#include "gdi/frame_control.h"
#include "gdi/gradient.h"

namespace gdi {

namespace {

// Any string in `scheme`, even an unknown name, turns theming on; only an unset one turns it off.
// The map is ordered by id, so listeners are called in the order they were added.
struct Service {
    std::optional<QString> scheme;
    std::map<int, std::function<void()>> listeners;
    int nextId = 1;
};

Service& service() {
    static Service s;
    return s;
}

// The colours of one scheme: the accent of buttons and check boxes, and the explorer bar.
struct Palette {
    // The three palettes below are filled by position: a member moved or inserted here shifts
    // their colours without a compile error.
    COLORREF buttonBorder;
    COLORREF barTop, barBottom;
    COLORREF normalHeadTo, specialHeadFrom, specialHeadTo;
    COLORREF normalPanel, specialPanel;
    COLORREF normalArrow, specialArrow, buttonRing;
};

// Needs a scheme to be set, since the optional is read unchecked; DrawThemeBackground tests this
// before it calls a helper. The two names are compared with case, and any other scheme gets blue.
const Palette& palette() {
    static const Palette blue{RGB(0, 60, 116),    RGB(123, 162, 231), RGB(99, 117, 214),
                              RGB(198, 211, 247), RGB(0, 73, 181),    RGB(41, 93, 206),
                              RGB(214, 223, 247), RGB(239, 243, 255), RGB(33, 93, 198),
                              RGB(255, 255, 255), RGB(184, 199, 238)};
    static const Palette silver{RGB(119, 119, 146), RGB(196, 200, 212), RGB(177, 179, 200),
                                RGB(214, 215, 224), RGB(119, 119, 146), RGB(180, 182, 199),
                                RGB(240, 241, 245), RGB(240, 241, 245), RGB(63, 61, 61),
                                RGB(255, 255, 255), RGB(196, 197, 211)};
    static const Palette olive{RGB(85, 98, 48),    RGB(204, 217, 173), RGB(165, 189, 132),
                               RGB(224, 231, 184), RGB(119, 140, 64),  RGB(150, 168, 103),
                               RGB(246, 246, 236), RGB(246, 246, 236), RGB(86, 102, 45),
                               RGB(255, 255, 255), RGB(193, 206, 154)};
    const QString& s = *service().scheme;
    if (s == u"Metallic") return silver;
    if (s == u"HomeStead") return olive;
    return blue;
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kHotLight = RGB(255, 240, 207);
constexpr COLORREF kHotDark = RGB(248, 179, 48);
constexpr COLORREF kDisabledBorder = RGB(201, 199, 186);
constexpr COLORREF kCheck = RGB(33, 161, 33);

// The second vertex lies on the edge outside the rectangle, hence left plus width: QRect's own
// right() is the last pixel inside and would leave a column out.
void gradient(DC& dc, const QRect& r, COLORREF from, COLORREF to, bool vertical) {
    const std::array<TRIVERTEX, 2> v = {vertex(r.left(), r.top(), from),
                                        vertex(r.left() + r.width(), r.top() + r.height(), to)};
    const GRADIENT_RECT g;
    GradientFill(dc, v, std::span(&g, 1), vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void fill(DC& dc, const QRegion& r, COLORREF c) {
    dc.paintArea(r, c);
}

// A one-pixel border whose four corner pixels stay as they were (a rounded look).
void roundedBorder(DC& dc, const QRect& r, COLORREF c) {
    QRegion border = QRegion(r) - QRegion(r.adjusted(1, 1, -1, -1));
    for (const QPoint& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        border -= QRegion(p.x(), p.y(), 1, 1);
    fill(dc, border, c);
}

void frame(DC& dc, const QRect& r, COLORREF c) {
    fill(dc, QRegion(r) - QRegion(r.adjusted(1, 1, -1, -1)), c);
}

// State 4 (disabled) is flat and returns before any accent. State 3 (pressed) gets a darker
// gradient, 2 (hot) a warm inner frame and 5 a blue one; other values show the plain raised face.
void pushButton(DC& dc, const QRect& r, int state) {
    if (state == 4) {
        fill(dc, r.adjusted(1, 1, -1, -1), RGB(245, 244, 234));
        roundedBorder(dc, r, kDisabledBorder);
        return;
    }
    if (state == 3)
        gradient(dc, r.adjusted(1, 1, -1, -1), RGB(205, 202, 195), RGB(227, 226, 219), true);
    else
        gradient(dc, r.adjusted(1, 1, -1, -1), kWhite, RGB(236, 235, 230), true);
    roundedBorder(dc, r, palette().buttonBorder);
    if (state == 2) {
        frame(dc, r.adjusted(1, 1, -1, -1), kHotLight);
        // bottom() is the border's row, so this is the last row inside it. It covers the bottom
        // edge of the light frame and must be drawn after it.
        fill(dc, QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), kHotDark);
    } else if (state == 5) {
        frame(dc, r.adjusted(1, 1, -1, -1), RGB(206, 231, 255));
        fill(dc, QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), RGB(105, 130, 238));
    }
}

void checkBox(DC& dc, const QRect& area, int state) {
    // Below 1 the remainder would be negative and match no look, so such states count as unchecked
    // and normal.
    if (state < 1) state = 1;
    // State 7 gives 6: look 2 (pressed) and kind 1 (checked). Above 12 the kind is 3 or more, and
    // the box stays without a mark.
    const int look = (state - 1) % 4;  // 0 normal, 1 hot, 2 pressed, 3 disabled
    const int kind = (state - 1) / 4;  // 0 unchecked, 1 checked, 2 mixed
    // At most 13 pixels, less in a small area, and centred: an area of 20 by 17 puts the box 3
    // from the left and 2 from the top.
    const int side = std::min(13, std::min(area.width(), area.height()));
    const QRect box(area.left() + (area.width() - side) / 2,
                    area.top() + (area.height() - side) / 2, side, side);
    const QRect inside = box.adjusted(1, 1, -1, -1);
    if (look == 3)
        fill(dc, inside, kWhite);
    else if (look == 2)
        gradient(dc, inside, RGB(176, 176, 167), kWhite, true);
    else
        gradient(dc, inside, RGB(220, 220, 215), kWhite, true);
    frame(dc, box, look == 3 ? kDisabledBorder : palette().buttonBorder);
    if (look == 1) frame(dc, inside, kHotLight);
    const COLORREF mark = look == 3 ? kDisabledBorder : kCheck;
    if (kind == 1) drawCheckMark(dc, inside, mark);
    if (kind == 2) fill(dc, inside.adjusted(2, 2, -2, -2), mark);
}

void headerItem(DC& dc, const QRect& r, int state) {
    fill(dc, r,
         state == 2   ? RGB(250, 248, 243)
         : state == 3 ? RGB(222, 222, 212)
                      : RGB(235, 234, 219));
    const std::array<COLORREF, 3> lines =
        state == 2 ? std::array{RGB(255, 199, 60), kHotDark, RGB(248, 169, 0)}
                   : std::array{RGB(226, 222, 205), RGB(214, 210, 194), RGB(203, 199, 184)};
    // The bottom three rows shade the edge, or glow when hot; a pressed item goes without them.
    if (state != 3)
        for (int i = 0; i < 3; ++i)
            fill(dc, QRect(r.left(), r.bottom() - 2 + i, r.width(), 1), lines[size_t(i)]);
    // A dark and a white column make the divider. At height 20 it covers rows 3 to 15, leaving row
    // 16 free above the three edge lines; the max keeps a header lower than 7 from getting a
    // negative height.
    fill(dc, QRect(r.right() - 1, r.top() + 3, 1, std::max(0, r.height() - 7)), RGB(199, 197, 178));
    fill(dc, QRect(r.right(), r.top() + 3, 1, std::max(0, r.height() - 7)), kWhite);
}

// Two chevrons, pointing up (collapse) or down (expand), around the centre.
void chevrons(DC& dc, QPoint c, bool up, COLORREF colour) {
    // Each chevron is two strokes that start 3 columns either side of the centre and meet on it at
    // i = 3. Pointing up, dy falls from 3 to 0, so they meet at the top. Strokes are two pixels
    // thick, and the pair spans rows -4 to 4 around the centre.
    for (int k = 0; k < 2; ++k) {
        const int y = c.y() - 3 + 4 * k;
        for (int i = 0; i < 4; ++i) {
            const int dy = up ? 3 - i : i;
            for (int t = 0; t < 2; ++t) {
                fill(dc, QRect(c.x() - 3 + i, y + dy + t - 1, 1, 1), colour);
                fill(dc, QRect(c.x() + 3 - i, y + dy + t - 1, 1, 1), colour);
            }
        }
    }
}

// The circle keeps 2 pixels free on the tighter side: 25 by 25 gives a diameter of 21. Any state
// but 1 lights the ring, and 3 also greys the face.
void groupButton(DC& dc, const QRect& r, bool special, bool up, int state) {
    const Palette& p = palette();
    const int side = std::min(r.width(), r.height()) - 4;
    const QRect circle(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side,
                       side);
    const COLORREF ring = state == 1 ? p.buttonRing : kHotDark;
    const COLORREF face = state == 3 ? RGB(235, 235, 235) : kWhite;
    const QRegion disc(circle, QRegion::Ellipse);
    // The whole disc is painted in the ring colour, then a disc one pixel smaller on each side
    // covers all but its rim; the order matters.
    dc.paintArea(disc, ring);
    dc.paintArea(QRegion(circle.adjusted(1, 1, -1, -1), QRegion::Ellipse), face);
    chevrons(dc, circle.center(), up, special ? p.specialHeadFrom : p.normalArrow);
}

// Returns false for a part it does not draw, which the caller turns into E_FAIL. Panels are filled
// before their white frame, as the fill covers the whole rectangle.
bool explorerBar(DC& dc, const QRect& r, int part, int state) {
    const Palette& p = palette();
    switch (part) {
        case 1:
            gradient(dc, r, p.barTop, p.barBottom, true);
            return true;
        case 5:
            fill(dc, r, p.normalPanel);
            frame(dc, r, kWhite);
            return true;
        case 9:
            fill(dc, r, p.specialPanel);
            frame(dc, r, kWhite);
            return true;
        case 8:
            gradient(dc, r, kWhite, p.normalHeadTo, false);
            return true;
        case 12:
            gradient(dc, r, p.specialHeadFrom, p.specialHeadTo, false);
            return true;
        case 6:
            groupButton(dc, r, false, true, state);
            return true;
        case 7:
            groupButton(dc, r, false, false, state);
            return true;
        case 10:
            groupButton(dc, r, true, true, state);
            return true;
        case 11:
            groupButton(dc, r, true, false, state);
            return true;
        default:
            return false;
    }
}

// The names are compared with case, which works because OpenThemeData passes on its own spelling
// and not the caller's. Any class but the first two is taken as the explorer bar.
bool drawPart(const QString& cls, DC& dc, const QRect& r, int part, int state) {
    if (cls == u"Button") {
        if (part == 1) pushButton(dc, r, state);
        if (part == 3) checkBox(dc, r, state);
        return part == 1 || part == 3;
    }
    if (cls == u"Header") {
        if (part == 1) headerItem(dc, r, state);
        return part == 1;
    }
    return explorerBar(dc, r, part, state);
}

}  // namespace

bool IsAppThemed() {
    return service().scheme.has_value();
}
bool IsThemeActive() {
    return service().scheme.has_value();
}

// The first known name in the list wins, whatever its case and surrounding blanks: "Foo; button"
// opens "Button".
std::optional<Theme> OpenThemeData(QStringView classList) {
    if (!IsThemeActive()) return std::nullopt;
    for (QStringView name : classList.split(u';')) {
        const QString n = name.trimmed().toString();
        for (const char* known : {"Button", "Header", "ExplorerBar"})
            if (n.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
                return Theme(QLatin1String(known));
    }
    return std::nullopt;
}

HRESULT DrawThemeBackground(const Theme& theme, DC& dc, int part, int state, const RECT& rect,
                            const RECT* clip) {
    if (!IsThemeActive() || rect.isEmpty()) return E_FAIL;
    // The helpers still get the full rectangle and only the clip shrinks, so a partial repaint
    // shows the same piece of a gradient as a full one. The DC's present clip is intersected too,
    // because setClip below replaces it.
    QRegion area(rect.toQRect());
    if (clip) area &= clip->toQRect();
    if (dc.clip()) area &= *dc.clip();
    dc.SaveDC();
    dc.setClip(area);
    const bool drawn = drawPart(theme.className(), dc, rect.toQRect(), part, state);
    // Reached whether or not the part was drawn, so the saved state is balanced and the caller's
    // clip returns.
    dc.RestoreDC(-1);
    return drawn ? S_OK : E_FAIL;
}

HRESULT GetCurrentThemeName(QString* fileName, QString* colorName) {
    if (!IsThemeActive()) return E_FAIL;
    // Either pointer may be null when the caller does not want that name.
    if (fileName) *fileName = QStringLiteral("Luna.msstyles");
    if (colorName) *colorName = *service().scheme;
    return S_OK;
}

// Listeners are called at every call, even when the scheme stays the same.
void SetVisualStyle(std::optional<QString> colorScheme) {
    service().scheme = std::move(colorScheme);
    // A copy: a listener may remove itself.
    const auto listeners = service().listeners;
    // Because this walks the copy, a listener removed by an earlier one is still called this time,
    // and one added meanwhile waits for the next change.
    for (const auto& [id, listener] : listeners)
        listener();
}

std::optional<QString> currentVisualStyle() {
    return service().scheme;
}

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a later
// listener.
int addVisualStyleListener(std::function<void()> listener) {
    const int id = service().nextId++;
    service().listeners.emplace(id, std::move(listener));
    return id;
}

void removeVisualStyleListener(int id) {
    service().listeners.erase(id);
}

// The present scheme is saved in the initialiser, before the body replaces it. Nested scopes must
// end in reverse order, or an inner one brings back a scheme the outer had already undone.
ScopedVisualStyle::ScopedVisualStyle(std::optional<QString> colorScheme)
    : previous_(currentVisualStyle()) {
    SetVisualStyle(std::move(colorScheme));
}

// Restoring goes through SetVisualStyle too, so listeners run from inside this destructor.
ScopedVisualStyle::~ScopedVisualStyle() {
    SetVisualStyle(std::move(previous_));
}

}  // namespace gdi
