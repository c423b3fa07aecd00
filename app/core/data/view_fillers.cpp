#include "core/data/view_fillers.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "activex/extender.h"
#include "activex/font.h"
#include "ado/value_text.h"
#include "core/records/mod_functions.h"
#include "core/records/record_window.h"
#include "forms/data_combo.h"
#include "forms/flex_grid.h"
#include "forms/form.h"
#include "forms/list_view.h"
#include "forms/msgbox.h"
#include "gdi/dc.h"
#include "gdi/text.h"
#include "grid/layout/fit_text.h"
#include "grid/ledger_grid.h"
#include "grid/ledger_grid_lets.h"
#include "runtime/convert.h"
#include "runtime/units.h"

namespace modDB {
namespace {

const QString kSet = QStringLiteral("SET");
const QString kSetX = QStringLiteral("SETx");

void styleLedgerGrid(grid::LedgerGrid* grid) {
    ax::Extender extender(grid);
    const QString tag = extender.Tag();
    if (tag == kSet) return;
    if (tag != kSetX) {
        const std::pair<const char*, QVariant> standard[] = {
            {"AllowWordWrap", false},      {"ThemeStyle", 6},
            {"ForeColorSel", 0xFF0000u},   {"AllowColumnSort", true},
            {"AlphaBlendSelection", true}, {"FocusRowHighlightStyle", 1},
            {"ForeColorHdr", 0x800000u},
        };
        for (const auto& [name, value] : standard)
            grid->setProperty(QLatin1String(name), value);
        grid->setProperty(QStringLiteral("FontHeader"),
                          QVariant::fromValue(ax::Font::create(QStringLiteral("Calibri"), 12)));
        extender.setTag(kSetX);
    }
    grid->setProperty(QStringLiteral("Font"),
                      QVariant::fromValue(ax::Font::create(QStringLiteral("Calibri"), 12)));
}

QString fieldText(const QString& key) {
    return rt::Trim(ado::valueText(SharedRecordset->Fields().Item(key).Value()));
}

void fillListView(forms::Form* window, const QString& sql, forms::ListView* view) {
    OpenRecordset(sql, SharedRecordset);
    if (SharedRecordset->RecordCount() == 0) {
        view->ListItems().Clear();
        modFunctioins::SetButtonStates(window);
        modFunctioins::ClearControls(window, 0, 0);
        return;
    }
    view->ListItems().Clear();
    forms::ColumnHeaderCollection headers = view->ColumnHeaders();
    SharedRecordset->MoveFirst();
    for (int n = 1; !SharedRecordset->EOF_(); ++n, SharedRecordset->MoveNext()) {
        forms::ListItem item = view->ListItems().Add(n, {}, fieldText(headers.Item(1).Key()));
        for (int h = 2; h <= headers.Count(); ++h) {
            const QVariant value = SharedRecordset->Fields().Item(headers.Item(h).Key()).Value();
            item.setSubItems(
                h - 1, value.isNull() ? QStringLiteral(" ") : rt::Trim(ado::valueText(value)));
        }
    }
}

}  // namespace

void BindDataCombo(forms::DataCombo* combo, const QString& listField, const QString& sql) {
    OpenRecordset(sql, SharedRecordset);
    combo->setListField(listField);
    combo->setRowSource(SharedRecordset);
    // The list drops down as wide as its widest entry (beside its frame and scroll bar), so
    // that no entry is cut; the box keeps its width.
    const QFontMetrics metrics(combo->view()->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    combo->view()->setMinimumWidth(widest + 30);
}

void FillFlexGrid(const QString& sql, forms::FlexGrid* grid, forms::Form* window, bool* empty) {
    if (!grid && !window) {
        forms::MsgBox(QStringLiteral("Technical Exception: you must specify at least one of the "
                                     "optional arguments"),
                      forms::vbInformation + forms::vbOKOnly);
        return;
    }
    try {
        if (!grid)
            grid = qobject_cast<forms::FlexGrid*>(core::recordControlsOf(window).mshfgObject);
        if (!grid) rt::raise(rt::err::ObjectRequired);
        OpenRecordset(sql, SharedRecordset);
        if (!SharedRecordset) rt::raise(rt::err::ObjectVariableNotSet);
        const bool noRows = SharedRecordset->BOF();
        if (empty) *empty = noRows;
        grid->setDataSource(SharedRecordset);
        grid->setByDispid(forms::kFlexGridFocusRect, 0);
        grid->setByDispid(forms::kFlexGridForeColorSel, 255);
        const int cols = grid->Cols();
        const double width = grid->Width();
        if (cols < 2) {
            grid->setColWidth(0, width);
            return;
        }
        if (width > grid->ColWidth(0) * cols && grid->ColWidth(0) < 1000) {
            const double each = rt::roundHalfEven(width / cols);
            for (int c = 0; c < cols; ++c)
                grid->setColWidth(c, each);
        }
    } catch (const rt::RuntimeError& error) {
        forms::MsgBox(error.description(), forms::vbOKOnly);
        forms::Beep();
    }
}

namespace {

// The least row height a grid was fitted with, kept on the grid: each later fill of it (a
// search's) fits it alike, its long texts wrapped in taller rows.
constexpr char kLeastRowHeight[] = "brantisolLeastRowHeight";

float leastRowHeightOf(const grid::LedgerGrid* grid) {
    return static_cast<const QObject*>(grid)->property(kLeastRowHeight).toFloat();
}

}  // namespace

void FillLedgerGrid(const QString& sql, grid::LedgerGrid* grid, RecordsetPtr recordset) {
    LoadLedgerGrid(sql, grid, std::move(recordset));
    FitLedgerGrid(grid, leastRowHeightOf(grid));
}

void LoadLedgerGrid(const QString& sql, grid::LedgerGrid* grid, RecordsetPtr recordset) {
    styleLedgerGrid(grid);
    if (recordset)
        SharedRecordset = recordset;
    else
        OpenRecordset(sql, SharedRecordset);
    if (!SharedRecordset) rt::raise(rt::err::ObjectVariableNotSet);
    grid->FillGridFromQuery(SharedRecordset.get(), true);
    // New content shows from its first row: the grid keeps its scroll place over a refill.
    grid->SBSetValue(1, 0);
    // A stored password is a hash no user reads or types; it is not listed.
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->model().column(c).Heading.compare(QLatin1String("Password"),
                                                    Qt::CaseInsensitive) == 0)
            static_cast<void>(grid->model().LetColVisible(c, false));
    CloseRecordset(SharedRecordset);
    CloseRecordset(recordset);
}

namespace {

constexpr int kCellMargin = 15;     // the grid keeps that much of a cell's width from its text
constexpr int kHeadingMargin = 18;  // the heading's margins and a sort arrow beside it

// Widths are kept in the grid's scale units: set by the ratio of pixels.
void setColumnPixels(grid::LedgerGrid* grid, int col, int pixels) {
    const int now = grid->model().column(col).WidthPixels;
    if (now > 0 && pixels != now)
        static_cast<void>(grid->model().LetColWidth(
            col, grid->model().ColWidth(col) * float(pixels) / float(now)));
}

void widenTo(grid::LedgerGrid* grid, int col, int needed) {
    if (needed > grid->model().column(col).WidthPixels) setColumnPixels(grid, col, needed);
}

// Measures texts in one font as the grid draws them.
class TextMeasure {
  public:
    explicit TextMeasure(const ax::FontRef& font) : dc_(scratch_) {
        dc_.SelectObject(font->toGdiFont());
    }
    int width(QStringView text) { return gdi::GetTextExtentPoint32(dc_, text).cx; }

  private:
    QImage scratch_{1, 1, QImage::Format_ARGB32};
    gdi::DC dc_;
};

// The width a column needs for its heading in the header's font.
int headingWidth(grid::LedgerGrid* grid, int col) {
    const QString& heading = grid->model().column(col).Heading;
    return TextMeasure(grid->FontHeader()).width(heading) + kHeadingMargin;
}

// A heading broken into lines as the header draws it at a column's width.
QStringList headingLines(grid::LedgerGrid* grid, int col, int columnWidth, TextMeasure& measure) {
    return grid::FitHeading(grid->model().column(col).Heading, columnWidth - kHeadingMargin, -1,
                            [&](QStringView text) { return measure.width(text); })
        .split(QStringLiteral("\r\n"));
}

// The least width a column needs for its heading on several lines: its widest word.
int brokenHeadingWidth(grid::LedgerGrid* grid, int col) {
    TextMeasure measure(grid->FontHeader());
    int widest = 0;
    for (const QString& word : headingLines(grid, col, kHeadingMargin + 1, measure))
        widest = std::max(widest, measure.width(word));
    return widest + kHeadingMargin;
}

// Widens a column to its heading: the grid's own sizing measures the heading in the body's
// font, and not at all while the grid has no rows.
void widenToWholeHeading(grid::LedgerGrid* grid, int col) {
    widenTo(grid, col, headingWidth(grid, col));
}

// What a column's texts need: their widest on one line, and the least they need wrapped (their
// longest word), with the heading whole; the least with the heading on several lines too; and
// the least with their words broken as well (between characters, as a word wider than its line
// is), the heading's longest word.
struct TextWidths {
    int widest = 0;
    int oneLine = 0;
    int wrapped = 0;
    int wrappedUnderBrokenHeading = 0;
    int wordsBroken = 0;
};

// Every column's, from what the grid's sizing read in its cells (each text measured once).
std::vector<TextWidths> textWidths(grid::LedgerGrid* grid,
                                   const std::vector<grid::ColumnTextWidths>& measured) {
    std::vector<TextWidths> needs;
    for (int c = 0; c < grid->Cols(); ++c) {
        const int heading = headingWidth(grid, c);
        const grid::ColumnTextWidths& cells = measured[size_t(c)];
        const int wrapped = cells.longestWord > 0 ? cells.longestWord + kCellMargin : 0;
        const int brokenHeading = brokenHeadingWidth(grid, c);
        needs.push_back({cells.widest, std::max(heading, cells.widest + kCellMargin),
                         std::max(heading, wrapped), std::max(brokenHeading, wrapped),
                         brokenHeading});
    }
    return needs;
}

// The header has as many lines as the heading that takes most at its column's width.
void fitHeaderLines(grid::LedgerGrid* grid) {
    TextMeasure measure(grid->FontHeader());
    qsizetype lines = 1;
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->model().column(c).Visible)
            lines = std::max(
                lines, headingLines(grid, c, grid->model().column(c).WidthPixels, measure).size());
    grid::letColumnHeaderLines(*grid, int16_t(lines));
}

// When the columns need more than the grid's width, the widest are narrowed to one level, the
// highest at which all show (none below its least), and their texts wrap: the rows grow instead
// of the user scrolling sideways. A column's least is its longest word; when the columns need
// more even so, the headings also break into lines at their words. When even that is too wide,
// every column takes that least, and as few columns as need be are narrowed further, their
// words broken between characters: the one with the longest word first (a code or a name longer
// than the room left), then the one with the next longest.
void wrapIntoVisibleWidth(grid::LedgerGrid* grid, const std::vector<TextWidths>& needs) {
    const int cols = grid->Cols();
    std::vector<int> widths(size_t(cols), 0), least(size_t(cols), 0);
    int total = 0;
    for (int c = 0; c < cols; ++c) {
        if (!grid->model().column(c).Visible) continue;
        widths[size_t(c)] = std::min(grid->model().column(c).WidthPixels, needs[size_t(c)].oneLine);
        total += grid->model().column(c).WidthPixels;
    }
    // Room for a vertical scroll bar, which the taller rows may bring (a long list has it
    // already).
    const int room = rt::TwipsToPixelsX(grid->VisibleWidthBesideVerticalBar());
    if (cols == 0 || total <= room) return;
    const auto leastTotal = [&] { return std::accumulate(least.begin(), least.end(), 0); };
    std::vector<int> from = widths;  // what the level narrows
    for (const auto leastOf : {&TextWidths::wrapped, &TextWidths::wrappedUnderBrokenHeading}) {
        for (int c = 0; c < cols; ++c)
            least[size_t(c)] = std::min(from[size_t(c)], needs[size_t(c)].*leastOf);
        if (leastTotal() <= room) break;
    }
    if (leastTotal() > room) {
        from = least;
        std::vector<int> longestFirst(static_cast<size_t>(cols));
        std::iota(longestFirst.begin(), longestFirst.end(), 0);
        std::stable_sort(longestFirst.begin(), longestFirst.end(),
                         [&](int a, int b) { return from[size_t(a)] > from[size_t(b)]; });
        for (const int c : longestFirst) {
            least[size_t(c)] = std::min(from[size_t(c)], needs[size_t(c)].wordsBroken);
            if (leastTotal() <= room) break;
        }
    }
    auto widthAt = [&](int level) {
        int sum = 0;
        for (size_t c = 0; c < from.size(); ++c)
            sum += std::max(least[c], std::min(from[c], level));
        return sum;
    };
    int low = 0, high = *std::max_element(from.begin(), from.end());
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (widthAt(mid) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    std::vector<int> fitted(size_t(cols), 0);
    int sum = 0;
    for (size_t c = 0; c < from.size(); ++c)
        sum += fitted[c] = from[c] ? std::max(least[c], std::min(from[c], low)) : 0;
    // What room is left is shared out by width, as the grid's own fit does.
    for (size_t c = 0; sum > 0 && sum < room && c < fitted.size(); ++c)
        fitted[c] = int(int64_t(fitted[c]) * room / sum);
    for (int c = 0; c < cols; ++c) {
        if (fitted[size_t(c)] == 0) continue;
        setColumnPixels(grid, c, fitted[size_t(c)]);
        if (fitted[size_t(c)] >= needs[size_t(c)].oneLine) continue;
        grid->model().LetColWordWrap(c, true);
        static_cast<void>(grid->model().LetColumnCellsWordWrap(c, true));
    }
}

}  // namespace

void FitLedgerGrid(grid::LedgerGrid* grid, float leastRowHeight) {
    if (leastRowHeight > 0)
        static_cast<QObject*>(grid)->setProperty(kLeastRowHeight, leastRowHeight);
    // Drawing waits until every width and height is set: the grid then lays out and paints
    // once, not once per row.
    grid->setRedraw(false);
    try {
        double total = 0;
        // Every column at once: the grid then reads its rows once, not once per column, and
        // measures the words of each text as it measures the text.
        std::vector<grid::ColumnTextWidths> measured;
        if (grid->Cols() > 0)
            static_cast<void>(grid->ColWidthAutoSize(-1, leastRowHeight > 0 ? &measured : nullptr));
        const std::vector<TextWidths> needs =
            leastRowHeight > 0 ? textWidths(grid, measured) : std::vector<TextWidths>{};
        for (int c = 0; c < grid->Cols(); ++c) {
            // The grid's own sizing caps wide columns: each is widened to its widest text.
            if (leastRowHeight > 0) widenTo(grid, c, needs[size_t(c)].widest + kCellMargin);
            widenToWholeHeading(grid, c);
            total += grid->model().ColWidth(c);
        }
        if (total < grid->VisibleWidth()) static_cast<void>(grid->ColForceFit());
        if (leastRowHeight > 0) {
            // The grid decides to break a text into lines by its width as drawn, which ellipses
            // would shorten to the cell's.
            grid::letDisplayEllipsis(*grid, false);
            wrapIntoVisibleWidth(grid, needs);
            fitHeaderLines(grid);
            // Each row as high as its texts, at least the least height: measured as the rows
            // are reached, so a long list measures what is shown, not every row now.
            static_cast<void>(grid->model().LetRowHeightsAutomatic(leastRowHeight));
        }
    } catch (const rt::RuntimeError&) {
        // The columns keep the widths they have.
    }
    grid->setRedraw(true);
}

void PopulateView(forms::Form* window, const QString& sql, QWidget* view) {
    const core::RecordControls controls = core::recordControlsOf(window);
    if (!view) view = controls.mshfgObject;
    if (auto* flex = qobject_cast<forms::FlexGrid*>(view)) return FillFlexGrid(sql, flex, window);
    if (auto* ledger = qobject_cast<grid::LedgerGrid*>(view)) return FillLedgerGrid(sql, ledger);
    auto* list = qobject_cast<forms::ListView*>(view);
    if (!list) list = qobject_cast<forms::ListView*>(controls.lvwObject);
    if (!list) rt::raise(rt::err::ObjectRequired);
    fillListView(window, sql, list);
}

void SizeListColumns(forms::Form* window) {
    auto* list = qobject_cast<forms::ListView*>(core::recordControlsOf(window).lvwObject);
    if (!list) return;
    const int count = list->ColumnHeaders().Count();
    if (count == 0 || count >= 5) return;
    for (int c = 1; c <= count; ++c)
        list->ColumnHeaders().Item(c).setWidth(list->Width() / count);
}

}  // namespace modDB
