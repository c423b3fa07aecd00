// _LedgerGrid's appearance and behaviour properties: each stores its value, tells the host
// under its kept name (which for some differs from the member name) and then recomputes or
// repaints as the property needs.

#include "grid/ledger_grid_appearance.h"

#include "activex/value.h"
#include "gdi/image_list.h"
#include "grid/ledger_grid.h"
#include "grid/ledger_grid_dispids.h"
#include "grid/model/variant_convert.h"
#include "grid/paint/grid_colors.h"
#include "grid/paint/image_list_source.h"
#include "runtime/error.h"

namespace grid {

namespace {

using Builder = ax::PropertyTableBuilder<LedgerGrid>;
using Args = QVariantList;
using After = std::function<void(LedgerGrid&)>;

// What a let does after storing (and signalling).
void displayChange(LedgerGrid& g) {
    // The repaint can run host handlers that destroy the grid, so g must not be touched after this
    // call. The same holds for the other helpers here: each ends with its display call, and
    // storedProperty runs them as the last step of a let.
    nothingFollows(g.model().DisplayChange());
}
void paint(LedgerGrid& g) {
    nothingFollows(g.model().DrawGrid());
}
void metricsThenDisplay(LedgerGrid& g) {
    // The layout figures have to be recomputed before the display, or the display would work with
    // the figures that held before the value changed.
    g.CalcMetrics();
    nothingFollows(g.model().DisplayChange());
}
void themeThenDisplay(LedgerGrid& g) {
    // The theme is applied before the display so that the repaint already uses the colours the new
    // setting leads to.
    g.ApplyTheme();
    nothingFollows(g.model().DisplayChange());
}

// Turns a host's value into the type of the stored member. Colours (uint32_t) and plain numbers
// (int32_t) share the last branch: toLong gives a signed number and the cast keeps its bits, so
// the Long -2147483643 becomes the colour 0x80000005.
template <class T>
T read(const QVariant& v) {
    if constexpr (std::is_same_v<T, bool>)
        return ax::toBoolean(v);
    else if constexpr (std::is_same_v<T, int16_t>)
        return ax::toInteger(v);
    else if constexpr (std::is_same_v<T, QString>)
        return ax::toText(v);
    else
        return T(ax::toLong(v));
}

// The way back from read: an unsigned colour leaves as a signed 32-bit value, since the property
// is declared as a Long. 0x8000000D, for example, is handed out as -2147483635, and read turns
// that into the same colour again.
template <class T>
QVariant write(T value) {
    if constexpr (std::is_same_v<T, uint32_t>)
        return QVariant(int32_t(value));
    else
        return QVariant::fromValue(value);
}

// The type announced to the host must agree with what read takes and write gives. A member type
// without a branch of its own falls through to Long both here and in read, so a new kind of member
// needs its branch in both.
template <class T>
ax::ValueType typeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return ax::ValueType::Boolean;
    else if constexpr (std::is_same_v<T, int16_t>)
        return ax::ValueType::Integer;
    else if constexpr (std::is_same_v<T, QString>)
        return ax::ValueType::String;
    else
        return ax::ValueType::Long;
}

// A property stored by `set` and read by `get`: store, signal under `signal` (none when null),
// then `after`. Kept in the bag under `bagKey` (none when null) with the initial value.
template <class T, class Get, class Set>
void storedProperty(Builder& b, const char* name, int32_t dispId, Get get, Set set,
                    const char* signal, const char* bagKey, T initial, After after) {
    // The table entry keeps its own copies of get, set and after, but only the raw pointer of
    // signal, so the signal text must outlive the table; the callers pass string literals. The let
    // converts the value before it calls set, so a conversion that raises leaves the stored value
    // alone and sends no signal.
    b.property(
        name, dispId, typeOf<T>(), [get](const LedgerGrid& g) { return write<T>(get(g)); },
        [set, signal, after = std::move(after)](LedgerGrid& g, const QVariant& v) {
            set(g, read<T>(v));
            // The signal comes before `after`, because `after` may repaint and the grid may be
            // gone when it returns. A property that needs another order passes a null signal and
            // raises it inside its own `after`.
            if (signal) g.PropertyChanged(QString::fromLatin1(signal));
            // An omitted `after` is an empty std::function, which tests false; calling it without
            // this test would throw.
            if (after) after(g);
        });
    // The bag key is independent of the member name: AllowEdit, for instance, is kept as
    // "Editable". The initial value goes only into the bag entry; nothing here writes it to the
    // field, so the field's own starting value is set elsewhere and should agree with it.
    if (bagKey) b.bag(bagKey, write(initial));
}

// The same over a field that `field` reaches from the grid.
template <class T, class Field>
void fieldProperty(Builder& b, const char* name, int32_t dispId, Field field, const char* signal,
                   const char* bagKey, T initial, After after) {
    // One accessor serves both directions: called with a const grid it is the getter, called with
    // a mutable grid it is the target of the assignment. It must therefore return a reference to
    // the stored field, not a copy.
    storedProperty<T>(
        b, name, dispId, field, [field](LedgerGrid& g, T value) { field(g) = std::move(value); },
        signal, bagKey, std::move(initial), std::move(after));
}

// A setting the grid's look keeps.
template <class T>
void lookProperty(Builder& b, const char* name, int32_t dispId, T GridLook::*member,
                  const char* signal, const char* bagKey, T initial, After after = {}) {
    // The generic parameter lets the same lambda take a const and a mutable grid, and
    // decltype(auto) passes the reference through, so that the let writes into the look itself.
    fieldProperty<T>(
        b, name, dispId, [member](auto& g) -> decltype(auto) { return (g.look().*member); }, signal,
        bagKey, initial, std::move(after));
}

// A setting the data model keeps; kept in the bag under its signal name.
template <class T>
void modelProperty(Builder& b, const char* name, int32_t dispId, T GridSettings::*member,
                   const char* signal, T initial, After after = {}) {
    // Unlike a look setting, the value is not assigned through a reference but handed to the
    // model's setSetting. As the signal name is also the bag key, a null signal would drop the bag
    // entry as well.
    storedProperty<T>(
        b, name, dispId, [member](const LedgerGrid& g) { return g.model().settings().*member; },
        [member](LedgerGrid& g, T value) { g.model().setSetting(member, std::move(value)); },
        signal, signal, std::move(initial), std::move(after));
}

// The row-number column would move the cells under an open editor: while an edit is open a
// let is ignored. Kept in the bag under the member name.
void rowNumberProperty(Builder& b, const char* name, int32_t dispId, bool GridLook::*member) {
    // The name serves as member name, signal and bag key in one, and the let keeps the pointer, so
    // it has to be a string literal or live as long as the table.
    b.property(
        name, dispId, ax::ValueType::Boolean,
        [member](const LedgerGrid& g) { return QVariant(g.look().*member); },
        [name, member](LedgerGrid& g, const QVariant& v) {
            // The test stands before the conversion and the store, so a let during an edit changes
            // nothing, signals nothing and repaints nothing, and the getter goes on answering the
            // earlier value.
            if (g.EditPending()) return;
            g.look().*member = ax::toBoolean(v);
            g.PropertyChanged(QString::fromLatin1(name));
            nothingFollows(g.model().DisplayChange());
        });
    b.bag(name, QVariant(false));
}

void addSwitches(Builder& b) {
    // Dragging and swapping columns exclude each other. The signal is raised in `after` so that a
    // handler of "ColumnDrag" already finds the other switch cleared. With swap on, letting drag
    // to true gives drag true and swap false; letting drag to false leaves swap as it is.
    lookProperty<bool>(b, "AllowColumnDrag", dispid::AllowColumnDrag, &GridLook::AllowColumnDrag,
                       nullptr, "ColumnDrag", false, [](LedgerGrid& g) {
                           if (g.look().AllowColumnDrag) g.look().AllowColumnSwap = false;
                           g.PropertyChanged(QStringLiteral("ColumnDrag"));
                       });
    lookProperty<bool>(b, "AllowColumnSwap", dispid::AllowColumnSwap, &GridLook::AllowColumnSwap,
                       nullptr, "ColumnSwap", false, [](LedgerGrid& g) {
                           if (g.look().AllowColumnSwap) g.look().AllowColumnDrag = false;
                           g.PropertyChanged(QStringLiteral("ColumnSwap"));
                       });
    lookProperty<bool>(b, "AllowColumnSort", dispid::AllowColumnSort, &GridLook::AllowColumnSort,
                       "ColumnSort", "ColumnSort", false);
    // Only switching the hover off redraws the headers at once; switching it on leaves them as
    // painted. The value is already stored by then, so the redraw works with the hover disallowed.
    lookProperty<bool>(b, "AllowColumnHover", dispid::AllowColumnHover, &GridLook::AllowColumnHover,
                       "HotHeaderTracking", "HotHeaderTracking", true, [](LedgerGrid& g) {
                           if (!g.look().AllowColumnHover) g.DrawHeaders(false);
                       });
    // With a null signal and no `after`, a let does no more than store the value: the host gets no
    // property notice and no repaint is asked for. The other switches declared this way behave the
    // same.
    lookProperty<bool>(b, "AllowColumnResizing", dispid::AllowColumnResizing,
                       &GridLook::AllowColumnResizing, nullptr, "AllowColumnResizing", false);
    lookProperty<bool>(b, "AllowRowResizing", dispid::AllowRowResizing, &GridLook::AllowRowResizing,
                       nullptr, "AllowRowResizing", false);
    // A grid that can be edited needs a visible focus, so allowing edits while the focus rectangle
    // is lgFRMNone changes its mode to lgCol. Another mode chosen by the host is kept, and
    // switching editing off does not bring lgFRMNone back.
    lookProperty<bool>(b, "AllowEdit", dispid::AllowEdit, &GridLook::AllowEdit, "Editable",
                       "Editable", false, [](LedgerGrid& g) {
                           if (g.look().AllowEdit && g.look().FocusRectMode == lgFRMNone)
                               g.look().FocusRectMode = lgCol;
                       });
    lookProperty<bool>(b, "AllowDelete", dispid::AllowDelete, &GridLook::AllowDelete, nullptr,
                       "AllowDelete", false);
    lookProperty<bool>(b, "AllowInsert", dispid::AllowInsert, &GridLook::AllowInsert, nullptr,
                       "AllowInsert", false);
    // Stored, painted, then signalled.
    b.property(
        "AllowWordWrap", dispid::AllowWordWrap, ax::ValueType::Boolean,
        [](const LedgerGrid& g) { return QVariant(g.model().settings().AllowWordWrap); },
        [](LedgerGrid& g, const QVariant& v) {
            g.model().setSetting(&GridSettings::AllowWordWrap, ax::toBoolean(v));
            // Here something of the grid still follows the paint, so its answer has to be looked
            // at: if a handler destroyed the grid, raising the signal would use a dead object.
            if (g.model().DrawGrid().gone()) return;
            g.PropertyChanged(QStringLiteral("AllowWordWrap"));
        });
    b.bag("AllowWordWrap", QVariant(false));
    lookProperty<bool>(b, "AutoToolTips", dispid::AutoToolTips, &GridLook::AutoToolTips, nullptr,
                       "AutoToolTips", true);
    modelProperty<int32_t>(b, "MultiSelect", dispid::MultiSelect, &GridSettings::MultiSelect,
                           "MultiSelect", lgSingleSelect, [](LedgerGrid& g) {
                               // The test reads the value just stored, not the change, so letting
                               // lgSingleSelect again clears the selection and the current cell
                               // too. For the other modes nothing more is done and the selection
                               // stays.
                               if (g.model().settings().MultiSelect != lgSingleSelect) return;
                               int32_t from = -1, to = -1;
                               g.model().SelectRange(false, from, to);
                               // Moving the current cell can raise handlers, so the display change
                               // is reached only while the grid still exists.
                               if (g.model().RowColSet(-1, -1).gone()) return;
                               nothingFollows(g.model().DisplayChange());
                           });
    lookProperty<int32_t>(b, "EditTrigger", dispid::EditTrigger, &GridLook::EditTrigger, nullptr,
                          "EditTrigger", 52);
    lookProperty<int32_t>(b, "EditMove", dispid::EditMove, &GridLook::EditMove, nullptr, "EditMove",
                          0);
    // The state is the widget's own, held neither in the look nor in the model, which is why this
    // property is written out instead of going through lookProperty or modelProperty.
    b.property(
        "Enabled", dispid::Enabled, ax::ValueType::Boolean,
        [](const LedgerGrid& g) { return QVariant(g.isEnabled()); },
        [](LedgerGrid& g, const QVariant& v) {
            g.setEnabled(ax::toBoolean(v));
            g.PropertyChanged(QStringLiteral("Enabled"));
        });
    b.bag("Enabled", QVariant(true));
}

void addColours(Builder& b) {
    b.property(
        "BackColor", dispid::BackColor, ax::ValueType::Long,
        [](const LedgerGrid& g) { return QVariant(g.model().settings().BackColor); },
        [](LedgerGrid& g, const QVariant& v) {
            g.model().setSetting(&GridSettings::BackColor, ax::toLong(v));
            // The colour is kept twice, in the model and as the control's own back colour; reading
            // it back from the model keeps the two equal. BackColorBkg sets the control's back
            // colour as well, so of these two properties the one let last decides it.
            g.setBackColor(uint32_t(g.model().settings().BackColor));
            g.PropertyChanged(QStringLiteral("BackColor"));
            nothingFollows(g.model().DrawGrid());
        });
    b.bag("BackColor", QVariant(int32_t(0x80000005)));
    lookProperty<uint32_t>(b, "BackColorBkg", dispid::BackColorBkg, &GridLook::BackColorBkg,
                           nullptr, "BackColorBkg", 0x8000000C, [](LedgerGrid& g) {
                               // The control's back colour is changed before the signal, so a
                               // handler of "BackColorBkg" finds both the look and the control up
                               // to date. That is why the signal argument above is null.
                               g.setBackColor(g.look().BackColorBkg);
                               g.PropertyChanged(QStringLiteral("BackColorBkg"));
                               nothingFollows(g.model().DisplayChange());
                           });
    lookProperty<uint32_t>(b, "BackColorSel", dispid::BackColorSel, &GridLook::BackColorSel,
                           "BackColorSel", "BackColorSel", 0x8000000D, displayChange);
    lookProperty<uint32_t>(b, "ForeColorSel", dispid::ForeColorSel, &GridLook::ForeColorSel,
                           "ForeColorSel", "ForeColorSel", 0x8000000E, displayChange);
    modelProperty<int32_t>(b, "ForeColor", dispid::ForeColor, &GridSettings::ForeColor, "ForeColor",
                           int32_t(0x80000008));
    // Only the caption and the headers are drawn again; the rows are not repainted for this
    // colour.
    lookProperty<uint32_t>(b, "ForeColorHdr", dispid::ForeColorHdr, &GridLook::ForeColorHdr,
                           "ForeColorHdr", "ForeColorHdr", 0x80000008, [](LedgerGrid& g) {
                               g.DrawCaption();
                               g.DrawHeaders(false);
                           });
    lookProperty<uint32_t>(b, "BackColorEdit", dispid::BackColorEdit, &GridLook::BackColorEdit,
                           "BackColorEdit", "BackColorEdit", 0x80000018);
    lookProperty<uint32_t>(b, "ForeColorEdit", dispid::ForeColorEdit, &GridLook::ForeColorEdit,
                           "ForeColorEdit", "ForeColorEdit", 0x80000017);
    lookProperty<uint32_t>(b, "BackColorEvenRows", dispid::BackColorEvenRows,
                           &GridLook::BackColorEvenRows, "BackColorEvenRows", "BackColorEvenRows",
                           0x00EDEBE0);
    lookProperty<bool>(b, "BackColorEvenRowsEnabled", dispid::BackColorEvenRowsEnabled,
                       &GridLook::BackColorEvenRowsEnabled, "BackColorEvenRowsEnabled",
                       "BackColorEvenRowsEnabled", true);
    lookProperty<uint32_t>(b, "GridColor", dispid::GridColor, &GridLook::GridColor, "GridColor",
                           "GridColor", 0x00C0C0C0, paint);
    lookProperty<uint32_t>(b, "FocusRectColor", dispid::FocusRectColor, &GridLook::FocusRectColor,
                           "FocusRectColor", "FocusRectColor", 0x0000FFFF);
}

void addFocusAndSelection(Builder& b) {
    lookProperty<int32_t>(b, "FocusRectMode", dispid::FocusRectMode, &GridLook::FocusRectMode,
                          "FocusRectMode", "FocusRectMode", lgFRMNone, displayChange);
    lookProperty<int32_t>(b, "FocusRectStyle", dispid::FocusRectStyle, &GridLook::FocusRectStyle,
                          "FocusRectStyle", "FocusRectStyle", lgFRHeavy, displayChange);
    // Hosts see FocusRectHide as the member, but the signal and the bag use "HideSelection", just
    // as FocusRowHighlight below uses "FullRowSelect". Values saved earlier lie under these keys,
    // so changing one would leave them unread.
    lookProperty<bool>(b, "FocusRectHide", dispid::FocusRectHide, &GridLook::FocusRectHide,
                       "HideSelection", "HideSelection", false, displayChange);
    lookProperty<bool>(b, "FocusRowHighlight", dispid::FocusRowHighlight,
                       &GridLook::FocusRowHighlight, "FullRowSelect", "FullRowSelect", true,
                       displayChange);
    lookProperty<int32_t>(b, "FocusRowHighlightStyle", dispid::FocusRowHighlightStyle,
                          &GridLook::FocusRowHighlightStyle, "FocusRowHighlightStyle",
                          "FocusRowHighlightStyle", Solid, themeThenDisplay);
    lookProperty<bool>(
        b, "FocusRowHighlightKeepTextForecolor", dispid::FocusRowHighlightKeepTextForecolor,
        &GridLook::FocusRowHighlightKeepTextForecolor, "FocusRowHighlightKeepTextForecolor",
        "FocusRowHighlightKeepTextForecolor", false, themeThenDisplay);
    // Stored, shown, then signalled.
    lookProperty<bool>(b, "AlphaBlendSelection", dispid::AlphaBlendSelection,
                       &GridLook::AlphaBlendSelection, nullptr, "AlphaBlendSelection", false,
                       [](LedgerGrid& g) {
                           // As with AllowWordWrap, the signal after the display needs a living
                           // grid, so it is left out when a handler has destroyed it.
                           if (g.model().DisplayChange().gone()) return;
                           g.PropertyChanged(QStringLiteral("AlphaBlendSelection"));
                       });
    lookProperty<bool>(b, "ApplySelectionToImages", dispid::ApplySelectionToImages,
                       &GridLook::ApplySelectionToImages, "ApplySelectionToImages",
                       "ApplySelectionToImages", false, paint);
    rowNumberProperty(b, "ShowRowNumbers", dispid::ShowRowNumbers, &GridLook::ShowRowNumbers);
    rowNumberProperty(b, "ShowRowNumbersVary", dispid::ShowRowNumbersVary,
                      &GridLook::ShowRowNumbersVary);
}

void addLayout(Builder& b) {
    // Appearance and BorderStyle are kept by the control's base. Their values are cast to int16_t
    // on the way out, and their bag defaults are int16_t as well, to match the declared Integer
    // type.
    b.property(
        "Appearance", dispid::Appearance, ax::ValueType::Integer,
        [](const LedgerGrid& g) { return QVariant(int16_t(g.Appearance())); },
        [](LedgerGrid& g, const QVariant& v) {
            g.setAppearance(ax::toInteger(v));
            g.PropertyChanged(QStringLiteral("Appearance"));
        });
    b.bag("Appearance", QVariant(int16_t(1)));
    b.property(
        "BorderStyle", dispid::BorderStyle, ax::ValueType::Integer,
        [](const LedgerGrid& g) { return QVariant(int16_t(g.BorderStyle())); },
        [](LedgerGrid& g, const QVariant& v) {
            g.setBorderStyle(ax::toInteger(v));
            g.PropertyChanged(QStringLiteral("BorderStyle"));
        });
    b.bag("BorderStyle", QVariant(int16_t(1)));
    modelProperty<QString>(b, "Caption", dispid::Caption, &GridSettings::Caption, "Caption",
                           QString(), [](LedgerGrid& g) {
                               // The order matters: the metrics come first because the caption
                               // takes part in the layout, then the surface is cleared, and only
                               // then is the caption drawn, since clearing later would wipe it.
                               // The display change closes the let, as the grid may not outlive
                               // it.
                               g.CalcMetrics();
                               g.Cls();
                               g.DrawCaption();
                               nothingFollows(g.model().DisplayChange());
                           });
    lookProperty<int32_t>(b, "CaptionAlignment", dispid::CaptionAlignment,
                          &GridLook::CaptionAlignment, "CaptionAlignment", "CaptionAlignment", 5,
                          displayChange);
    lookProperty<bool>(b, "ColumnHeaders", dispid::ColumnHeaders, &GridLook::ColumnHeaders,
                       "ShowColumnHeaders", "ShowColumnHeaders", true, metricsThenDisplay);
    b.property(
        "ColumnHeaderLines", dispid::ColumnHeaderLines, ax::ValueType::Integer,
        [](const LedgerGrid& g) { return QVariant(g.look().ColumnHeaderLines); },
        [](LedgerGrid& g, const QVariant& v) {
            const int16_t lines = ax::toInteger(v);
            // A count below 1 is raised to 1 and stored without a signal, while a valid count is
            // signalled. A let of 0 or -3 thus stores 1 silently, a let of 3 stores 3 and reports
            // it, and the layout and display are renewed in both cases.
            g.look().ColumnHeaderLines = lines < 1 ? int16_t(1) : lines;
            if (lines >= 1) g.PropertyChanged(QStringLiteral("ColumnHeaderLines"));
            metricsThenDisplay(g);
        });
    b.bag("ColumnHeaderLines", QVariant(int16_t(1)));
    lookProperty<bool>(b, "ColumnHeaderSmall", dispid::ColumnHeaderSmall,
                       &GridLook::ColumnHeaderSmall, nullptr, "ColumnHeaderSmall", false);
    lookProperty<bool>(b, "CenterRowImage", dispid::CenterRowImage, &GridLook::CenterRowImage,
                       "CenterRowImage", "CenterRowImage", true);
    lookProperty<bool>(b, "DisplayEllipsis", dispid::DisplayEllipsis, &GridLook::DisplayEllipsis,
                       "DisplayEllipsis", "DisplayEllipsis", true, displayChange);
    lookProperty<int32_t>(b, "GridLines", dispid::GridLines, &GridLook::GridLines, "GridLines",
                          "GridLines", lgGrid_Both, displayChange);
    lookProperty<int32_t>(b, "GridLineWidth", dispid::GridLineWidth, &GridLook::GridLineWidth,
                          "GridLineWidth", "GridLineWidth", 1, paint);
    modelProperty<int32_t>(b, "FreezeAtCol", dispid::FreezeAtCol, &GridSettings::FreezeAtCol,
                           "FreezeAtCol", -1, [](LedgerGrid& g) {
                               // The first column position after the frozen ones is computed in 64
                               // bits, because FreezeAtCol may be INT32_MAX and adding 1 would
                               // overflow a 32-bit integer. That case raises Overflow; the default
                               // -1 gives 0.
                               const int64_t first = int64_t(g.model().settings().FreezeAtCol) + 1;
                               if (first > INT32_MAX) rt::raise(rt::err::Overflow);
                               // The horizontal bar is only pushed forward, so that it does not
                               // stand on a frozen column. With FreezeAtCol 2 the first position
                               // is 3: a bar at 1 moves to 3, a bar at 5 stays.
                               if (g.SBGetValue(0) < first) g.SBSetValue(0, int32_t(first));
                           });
    lookProperty<int32_t>(b, "MaxLineCount", dispid::MaxLineCount, &GridLook::MaxLineCount,
                          "MaxLineCount", "MaxLineCount", 0, displayChange);
    // The minimum height affects the row layout, so the metrics are renewed before the display, as
    // for ColumnHeaders and MinVerticalOffset.
    lookProperty<int32_t>(b, "MinRowHeight", dispid::MinRowHeight, &GridLook::MinRowHeight,
                          "MinRowHeight", "MinRowHeight", 0, metricsThenDisplay);
    lookProperty<int32_t>(b, "MinVerticalOffset", dispid::MinVerticalOffset,
                          &GridLook::MinVerticalOffset, "MinVerticalOffset", "MinVerticalOffset", 2,
                          metricsThenDisplay);
    lookProperty<QString>(b, "Tag", dispid::Tag, &GridLook::Tag, "Tag", "Tag", QString());
}

void addImagesFontsAndLocale(Builder& b) {
    b.property(
        "ExpandRowImage", dispid::ExpandRowImage, ax::ValueType::Variant,
        [](const LedgerGrid& g) -> QVariant {
            const int16_t n = g.look().ExpandRowImage;
            // A number of zero or more is answered as it is. A negative one stands for an item
            // whose key is wanted: -3 answers the key of item 3, or simply -3 while there is no
            // image list to ask.
            if (n >= 0 || !g.look().ImageList) return QVariant(n);
            return g.look().ImageList->item(-n).Key;
        },
        [](LedgerGrid& g, const QVariant& v) {
            // Any failure leaves the stored image as it was, without a report.
            try {
                // A text that reads as a number ("4") is the number, as for any numeric value.
                if (isNumeric(v)) {
                    // The conversion runs before the assignment, so a value out of range raises
                    // before the field is touched. The lookup by key in the other branch works the
                    // same way.
                    g.look().ExpandRowImage = ax::toInteger(v);
                } else {
                    // A key can only be resolved by an image list; without one the let ends here,
                    // with nothing stored and nothing painted.
                    if (!g.look().ImageList) return;
                    g.look().ExpandRowImage =
                        int16_t(g.look().ImageList->item(ax::toText(v)).Index);
                }
                nothingFollows(g.model().DrawGrid());
            } catch (const rt::RuntimeError&) {
            }
        });
    b.property(
        "Font", dispid::Font, ax::ValueType::Font,
        [](const LedgerGrid& g) { return QVariant::fromValue(g.Font()); },
        [](LedgerGrid& g, const QVariant& v) {
            g.setFont(ax::toFont(v));
            g.PropertyChanged(QStringLiteral("Font"));
            // Row and header heights depend on the font, so they are measured again before the
            // grid is drawn. FontHeader follows the same order.
            g.CalcMetrics();
            nothingFollows(g.model().DrawGrid());
        });
    // While no header font has been set, the getter answers the cell font, so a host that reads
    // FontHeader and lets it back gives the header a font of its own from then on.
    b.property(
        "FontHeader", dispid::FontHeader, ax::ValueType::Font,
        [](const LedgerGrid& g) { return QVariant::fromValue(g.FontHeader()); },
        [](LedgerGrid& g, const QVariant& v) {
            g.setFontHeader(ax::toFont(v));
            g.PropertyChanged(QStringLiteral("FontHeader"));
            g.CalcMetrics();
            nothingFollows(g.model().DrawGrid());
        });
    b.method("GetInfo", dispid::GetInfo, [](LedgerGrid& g, const Args& a) -> QVariant {
        return g.GetInfo(a.isEmpty() ? 0 : ax::toLong(a[0]));
    });
    // Any object (or Nothing) is taken; the grid draws row and cell images from it when it
    // answers as an image list. No signal: the list is never kept in the bag.
    b.property(
        "ImageList", dispid::ImageList, ax::ValueType::Variant,
        [](const LedgerGrid& g) { return QVariant::fromValue(g.look().ImageListObject.data()); },
        [](LedgerGrid& g, const QVariant& v) {
            // The result is null when the value holds no QObject, which is how the list is taken
            // away. The object and the image source derived from it must change together: the
            // getter answers the first, while lookups such as that of ExpandRowImage use the
            // second.
            QObject* object = v.value<QObject*>();
            g.look().ImageListObject = object;
            g.look().ImageList = imagesOf(object);
            nothingFollows(g.model().DisplayChange());
        });
    // What is handed out is the address of the grid object as an opaque pointer, not a window
    // handle of the system, and it is valid only as long as the grid lives. There is no setter,
    // and the const_cast is needed only because the getter receives a const grid.
    b.property("hwnd", dispid::hwnd, ax::ValueType::Variant, [](const LedgerGrid& g) {
        return QVariant::fromValue(static_cast<void*>(const_cast<LedgerGrid*>(&g)));
    });
}

void addThemes(Builder& b) {
    b.property(
        "ThemeColor", dispid::ThemeColor, ax::ValueType::Long,
        [](const LedgerGrid& g) { return QVariant(g.look().ThemeColor); },
        [](LedgerGrid& g, const QVariant& v) {
            const int32_t theme = ax::toLong(v);
            // Letting the theme already in force does nothing at all: no signal, no new theme
            // colours and no repaint.
            if (theme == g.look().ThemeColor) return;
            g.look().ThemeColor = theme;
            g.PropertyChanged(QStringLiteral("ThemeColor"));
            g.ApplyTheme();
            nothingFollows(g.model().DrawGrid());
        });
    b.bag("ThemeColor", QVariant(int32_t(Autodetect)));
    // A custom colour is stored (and reported) only while the custom theme is in force;
    // otherwise the theme's own colour stays. The grid is refreshed in both cases.
    auto customColour = [](uint32_t GridLook::*field, const char* signal) {
        return [field, signal](LedgerGrid& g, const QVariant& v) {
            // ThemeColor has to be CustomTheme before a custom colour is let; a colour let earlier
            // is dropped, not remembered for a later change of theme.
            if (g.look().ThemeColor == CustomTheme) {
                // The colour is stored as GridTranslateColor returns it, so the number read back
                // can differ from the one that was let.
                g.look().*field = uint32_t(GridTranslateColor(uint32_t(ax::toLong(v))));
                g.PropertyChanged(QString::fromLatin1(signal));
            }
            nothingFollows(g.model().Refresh());
        };
    };
    // The member is ThemeCustomColorFrom, but the signal and the bag key are "ThemeColorFrom"; the
    // To colour is split in the same way.
    b.property(
        "ThemeCustomColorFrom", dispid::ThemeCustomColorFrom, ax::ValueType::Long,
        [](const LedgerGrid& g) { return QVariant(g.look().ThemeCustomColorFrom); },
        customColour(&GridLook::ThemeCustomColorFrom, "ThemeColorFrom"));
    b.bag("ThemeColorFrom", QVariant(0x00404080));
    b.property(
        "ThemeCustomColorTo", dispid::ThemeCustomColorTo, ax::ValueType::Long,
        [](const LedgerGrid& g) { return QVariant(g.look().ThemeCustomColorTo); },
        customColour(&GridLook::ThemeCustomColorTo, "ThemeColorTo"));
    b.bag("ThemeColorTo", QVariant(0x00C0E0FF));
    lookProperty<int32_t>(b, "ThemeStyle", dispid::ThemeStyle, &GridLook::ThemeStyle, "ThemeStyle",
                          "ThemeStyle", lgTSWindowsTheme, paint);
}

void addScrolling(Builder& b) {
    // The inner parentheses matter: with them decltype(auto) yields a reference to the member,
    // without them its plain type, and fieldProperty would assign to a temporary copy instead of
    // the setting.
    fieldProperty<int32_t>(b, "ScrollBars", dispid::ScrollBars,
                           [](auto& g) -> decltype(auto) { return (g.scrollBars().ScrollBars); },
                           "ScrollBars", "ScrollBars", int32_t(Scroll_Both), {});
    fieldProperty<int32_t>(
        b, "ScrollBarStyle", dispid::ScrollBarStyle,
        [](auto& g) -> decltype(auto) { return (g.scrollBars().ScrollBarStyle); }, "ScrollBarStyle",
        "ScrollBarStyle", int32_t(Style_Flat),
        [](LedgerGrid& g) { g.scrollBars().ApplyScrollBarStyle(); });
    fieldProperty<bool>(b, "ScrollTrack", dispid::ScrollTrack,
                        [](auto& g) -> decltype(auto) { return (g.scrollBars().ScrollTrack); },
                        "ScrollTrack", "ScrollTrack", true, {});
    modelProperty<int32_t>(b, "ScaleUnits", dispid::ScaleUnits, &GridSettings::ScaleUnits,
                           "ScaleUnits", 1);
    // The name is registered twice under one dispatch id: as a method that takes the bar, with bar
    // 0 when it is omitted, and as a property whose getter answers for bar 0.
    b.method("SBLargeChange", dispid::SBLargeChange, [](LedgerGrid& g, const Args& a) -> QVariant {
        return g.scrollBars().SBLargeChange(a.isEmpty() ? 0 : ax::toLong(a[0]));
    });
    b.property(
        "SBLargeChange", dispid::SBLargeChange, ax::ValueType::Variant,
        [](const LedgerGrid& g) { return QVariant(g.scrollBars().SBLargeChange(0)); },
        [](LedgerGrid& g, const QVariant& v) {
            // (bar, value), or a value alone for the horizontal bar.
            const QVariantList args =
                v.typeId() == QMetaType::QVariantList ? v.toList() : Args{0, v};
            // A list with fewer than two entries is ignored. The list (1, 20) sets bar 1 to 20,
            // and a plain 20 has become (0, 20) above, so it sets bar 0.
            if (args.size() < 2) return;
            g.scrollBars().setSBLargeChange(ax::toLong(args[0]), ax::toLong(args[1]));
        });
    b.method("VisibleWidth", dispid::VisibleWidth,
             [](LedgerGrid& g, const Args&) -> QVariant { return g.VisibleWidth(); });
    b.method("VisibleHeight", dispid::VisibleHeight,
             [](LedgerGrid& g, const Args&) -> QVariant { return g.VisibleHeight(); });
}

void addColumnSizing(Builder& b) {
    b.method("ColForceFit", dispid::ColForceFit, [](LedgerGrid& g, const Args&) -> QVariant {
        // The fit may have ended the grid; the empty result returned next uses nothing of it.
        nothingFollows(g.ColForceFit());
        return {};
    });
    b.method("ColWidthAutoSize", dispid::ColWidthAutoSize,
             [](LedgerGrid& g, const Args& a) -> QVariant {
                 // A missing argument and an invalid variant both become -1, the member's own
                 // default. The emptiness test comes first because a[0] must not be read from an
                 // empty list.
                 nothingFollows(
                     g.ColWidthAutoSize(a.isEmpty() || !a[0].isValid() ? -1 : ax::toLong(a[0])));
                 return {};
             });
    using Store = void (LedgerGrid::*)(const QString&);
    // These members share one signature, so a table of member pointers registers them all. A call
    // through such a pointer knows no default arguments, which is why the lambda below passes an
    // empty QString itself when the host gives no name.
    const std::pair<const char*, std::pair<int32_t, Store>> stores[] = {
        {"ColWidthsSave", {dispid::ColWidthsSave, &LedgerGrid::ColWidthsSave}},
        {"ColWidthsLoad", {dispid::ColWidthsLoad, &LedgerGrid::ColWidthsLoad}},
        {"ColOrderSave", {dispid::ColOrderSave, &LedgerGrid::ColOrderSave}},
        {"ColOrderLoad", {dispid::ColOrderLoad, &LedgerGrid::ColOrderLoad}},
        {"ColOrderRestore", {dispid::ColOrderRestore, &LedgerGrid::ColOrderRestore}},
    };
    for (const auto& [name, entry] : stores) {
        // The pointer is copied because the lambda outlives this function, while the table is a
        // local that ends with it.
        const Store store = entry.second;
        b.method(name, entry.first, [store](LedgerGrid& g, const Args& a) -> QVariant {
            (g.*store)(a.isEmpty() ? QString() : ax::toText(a[0]));
            return {};
        });
    }
}

}  // namespace

// This only describes the members to the builder; no grid is touched while it runs. The stored
// lambdas receive the grid they work on with each call, so none of them may hold on to one.
void addAppearanceMembers(Builder& b) {
    addSwitches(b);
    addColours(b);
    addFocusAndSelection(b);
    addLayout(b);
    addImagesFontsAndLocale(b);
    addThemes(b);
    addScrolling(b);
    addColumnSizing(b);
}

}  // namespace grid
