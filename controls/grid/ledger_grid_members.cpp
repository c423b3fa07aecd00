// The table of _LedgerGrid's members built so far: late-bound access by name or dispatch id
// and the property-bag keys of the kept settings.

#include "activex/errors.h"
#include "activex/property_table.h"
#include "ado/recordset.h"
#include "gdi/picture.h"
#include "grid/ledger_grid.h"
#include "grid/ledger_grid_appearance.h"
#include "grid/ledger_grid_dispids.h"
#include "grid/ledger_grid_input.h"
#include "grid/model/rval.h"

namespace grid {

namespace {

using Args = QVariantList;
using Builder = ax::PropertyTableBuilder<LedgerGrid>;

// An index past the end reads as an invalid QVariant, so a host may leave out trailing arguments
// and the helpers below need no size check of their own.
QVariant arg(const Args& args, int i) {
    return i < args.size() ? args[i] : QVariant();
}
// An invalid or null variant counts as not given. An argument skipped in the middle of a call
// therefore gets the same fallback as one missing at the end.
bool given(const Args& args, int i) {
    return arg(args, i).isValid() && !arg(args, i).isNull();
}
// The default fallback is -1, which the row and column members take as "the current one". With the
// arguments {5}, longArg(a, 0) is 5 and longArg(a, 1) is -1. A member that needs another default
// must pass it here.
int32_t longArg(const Args& args, int i, int32_t fallback = -1) {
    return given(args, i) ? ax::toLong(arg(args, i)) : fallback;
}
bool boolArg(const Args& args, int i, bool fallback = false) {
    return given(args, i) ? ax::toBoolean(arg(args, i)) : fallback;
}
// An omitted text is a null QString, which also compares equal to an empty one, so the members
// cannot tell "left out" from "passed empty" by isEmpty().
QString textArg(const Args& args, int i) {
    return given(args, i) ? ax::toText(arg(args, i)) : QString();
}

using Get = std::function<QVariant(LedgerGrid&, const Args& indexes)>;
using Let = std::function<void(LedgerGrid&, const Args& indexes, const QVariant& value)>;

// An indexed property. Read late-bound as a call with its indexes as arguments (none: the
// current row or column); written by setting it to the list of its indexes followed by the
// new value (a value alone addresses the current row or column).
void indexed(Builder& b, const char* name, int32_t dispId, Get get, Let let) {
    // A getter is registered twice under the same name and id: here as a method, for reads with
    // indexes, and below as a property, for reads without. This has to come before the property
    // row, which moves get away. A write-only property has an empty get and gains no method row.
    if (get) b.method(name, dispId, get);
    b.property(
        name, dispId, ax::ValueType::Variant,
        [get = std::move(get)](const LedgerGrid& g) -> QVariant {
            // Calling an empty std::function would throw std::bad_function_call; the raise turns a
            // read of a write-only property into an error the host knows.
            if (!get) ax::err::raise(ax::err::PropertyIsWriteOnly);
            // With no indexes each longArg falls back to -1, so a plain read addresses the current
            // row or column. The cast is needed because Get also serves method calls and so takes
            // a non-const grid.
            return get(const_cast<LedgerGrid&>(g), {});
        },
        [let = std::move(let)](LedgerGrid& g, const QVariant& v) {
            // Letting RowHeight to 300 calls let with no indexes and the value 300; letting it to
            // {4, 300} calls it with the indexes {4} and the value 300. A value that is itself a
            // list has to be wrapped in an outer list, or its last element would be taken for the
            // value.
            if (v.typeId() != QMetaType::QVariantList) return let(g, {}, v);
            Args indexes = v.toList();
            // takeLast() also shortens indexes, so the value has to be taken off before indexes is
            // passed on. An empty list gives an invalid value and no indexes, since takeLast()
            // must not be called on an empty list.
            const QVariant value = indexes.isEmpty() ? QVariant() : indexes.takeLast();
            let(g, indexes, value);
        });
}

// The setters below end a host's call (their let may be one that answers whether the grid
// outlived its repaint, or one that paints nothing): nothing of the grid follows them.

template <class T>
std::decay_t<T> as(const QVariant& value) {
    // V is deduced from a setter's parameter and may be a const reference. Decaying it gives a
    // plain type to convert to and to return by value, where a reference would point to a
    // temporary.
    return ax::fromVariant<std::decay_t<T>>(value);
}

// Row properties: (row position) -> value.
template <class R, class V, class L>
void rowProperty(Builder& b, const char* name, int32_t dispId, R (GridModel::*get)(int32_t) const,
                 L (GridModel::*let)(int32_t, V)) {
    // R, V and L are all deduced from the two member pointers, so the type a property reads as and
    // the type its setter takes may differ. The value is converted to the setter's type, not the
    // getter's.
    indexed(
        b, name, dispId,
        [get](LedgerGrid& g, const Args& a) {
            return QVariant::fromValue((g.model().*get)(longArg(a, 0)));
        },
        [let](LedgerGrid& g, const Args& a, const QVariant& v) {
            // The cast to void compiles both for a setter that returns nothing and for one that
            // returns an answer, so one template covers both kinds.
            static_cast<void>((g.model().*let)(longArg(a, 0), as<V>(v)));
        });
}

// Cell properties: (row position, column) -> value; a null getter makes a write-only one.
template <class R, class V, class L>
void cellProperty(Builder& b, const char* name, int32_t dispId,
                  R (GridModel::*get)(int32_t, int32_t) const,
                  L (GridModel::*let)(int32_t, int32_t, V)) {
    indexed(
        b, name, dispId,
        [get](LedgerGrid& g, const Args& a) {
            // The row is the first index and the column the second. One index alone is the row:
            // CellText read with {3} asks the model for row 3 and column -1.
            return QVariant::fromValue((g.model().*get)(longArg(a, 0), longArg(a, 1)));
        },
        [let](LedgerGrid& g, const Args& a, const QVariant& v) {
            // Letting CellText to {2, 1, "abc"} arrives here as a = {2, 1} and v = "abc", and so
            // sets row 2, column 1.
            static_cast<void>((g.model().*let)(longArg(a, 0), longArg(a, 1), as<V>(v)));
        });
}

// Column properties: (column index) -> value, read from the column record.
template <class F, class V, class L>
void columnProperty(Builder& b, const char* name, int32_t dispId, F GridColumn::*field,
                    L (GridModel::*let)(int32_t, V)) {
    indexed(
        b, name, dispId,
        [field](LedgerGrid& g, const Args& a) {
            // Reads take the field straight from the column record, while writes go through the
            // model's own setter. A property whose reading needs more than the stored field
            // belongs in rowProperty, with a getter of the model.
            return QVariant::fromValue(g.model().column(longArg(a, 0)).*field);
        },
        [let](LedgerGrid& g, const Args& a, const QVariant& v) {
            static_cast<void>((g.model().*let)(longArg(a, 0), as<V>(v)));
        });
}

// Row properties that can be set but not read. The empty Get makes indexed() leave out the method
// row and raise PropertyIsWriteOnly when the property is read.
template <class V, class L>
void writeOnlyRow(Builder& b, const char* name, int32_t dispId, L (GridModel::*let)(int32_t, V)) {
    indexed(b, name, dispId, {}, [let](LedgerGrid& g, const Args& a, const QVariant& v) {
        static_cast<void>((g.model().*let)(longArg(a, 0), as<V>(v)));
    });
}

// Wraps a model getter with one index for members that have no setter. Registered through
// method(), such a member can be called but not assigned; without an argument it passes -1.
template <class R>
Get rowGet(R (GridModel::*get)(int32_t) const) {
    return [get](LedgerGrid& g, const Args& a) {
        return QVariant::fromValue((g.model().*get)(longArg(a, 0)));
    };
}

// Where a model call answers whether the grid outlived it, the lambda ends through nothingFollows.
// A host's event handler may have unloaded the grid by then, so g must not be touched after such a
// call; the empty QVariant returned needs nothing of it.
void addRowsAndColumns(Builder& b) {
    b.method("AddColumn", dispid::AddColumn, [](LedgerGrid& g, const Args& a) -> QVariant {
        ColumnSpec s;
        s.Caption = textArg(a, 0);
        // The width is assigned only when given, so that ColumnSpec's own initial width stands
        // otherwise. The other fields take their defaults from the fallbacks passed here.
        if (given(a, 1)) s.Width = ax::toSingle(a[1]);
        s.Alignment = longArg(a, 2, lgAlignLeftCenter);
        s.DataType = int16_t(longArg(a, 3, lgString));
        s.Format = textArg(a, 4);
        s.InputFilter = textArg(a, 5);
        s.ImageAlignment = longArg(a, 6, lgAlignLeftCenter);
        s.WordWrap = boolArg(a, 7);
        // The fallback here is 0 and not the usual -1.
        s.Index = longArg(a, 8, 0);
        // The fallback must be spelled out: boolArg's own default is false, which would add every
        // column hidden unless the host said otherwise.
        s.Visible = boolArg(a, 9, true);
        s.Locked = boolArg(a, 10);
        return g.model().AddColumn(s);
    });
    // One lambda serves both AddRow and AddItem, so the two names take the same arguments in the
    // same order and cannot drift apart.
    const auto addRow = [](LedgerGrid& g, const Args& a) -> QVariant {
        RowSpec s;
        s.Item = textArg(a, 0);
        // Row positions count from 0, so an omitted row is passed as -1 to keep it distinct from
        // the first row.
        s.Row = longArg(a, 1);
        s.Checked = boolArg(a, 2);
        s.MarkAsNew = boolArg(a, 3);
        s.Locked = boolArg(a, 4);
        s.Visible = boolArg(a, 5, true);
        s.RowData = longArg(a, 6, 0);
        return g.model().AddRow(s);
    };
    b.method("AddRow", dispid::AddRow, addRow);
    b.method("AddItem", dispid::AddItem, addRow);
    b.method("Clear", dispid::Clear, [](LedgerGrid& g, const Args&) -> QVariant {
        nothingFollows(g.model().Clear());
        return {};
    });
    b.method("ClearAll", dispid::ClearAll, [](LedgerGrid& g, const Args&) -> QVariant {
        nothingFollows(g.model().ClearAll());
        return {};
    });
    b.method("DeleteSelected", dispid::DeleteSelected, [](LedgerGrid& g, const Args&) -> QVariant {
        nothingFollows(g.model().DeleteSelected());
        return {};
    });
    // Shared by RemoveRow and RemoveItem. The row is passed on as the host gave it, or as -1 when
    // left out.
    const auto removeRow = [](LedgerGrid& g, const Args& a) -> QVariant {
        nothingFollows(g.model().RemoveRow(longArg(a, 0)));
        return {};
    };
    b.method("RemoveRow", dispid::RemoveRow, removeRow);
    b.method("RemoveItem", dispid::RemoveItem, removeRow);
    b.method("CheckedCount", dispid::CheckedCount,
             [](LedgerGrid& g, const Args&) -> QVariant { return g.model().CheckedCount(); });
    b.method("RowAdded", dispid::RowAdded, rowGet(&GridModel::RowAdded));
    b.method("RowChanged", dispid::RowChanged, rowGet(&GridModel::RowChanged));
    b.readOnly("Cols", dispid::Cols, &LedgerGrid::Cols);
    b.readOnly("Rows", dispid::Rows, &LedgerGrid::Rows);
    // ItemCount is a second name for Rows and reads the same getter.
    b.readOnly("ItemCount", dispid::ItemCount, &LedgerGrid::Rows);
    b.readOnly("Text", dispid::Text, &LedgerGrid::Text);
    b.property("Row", dispid::Row, &LedgerGrid::Row, &LedgerGrid::setRow);
    b.readOnly("RowFirstVisible", dispid::RowFirstVisible, &LedgerGrid::RowFirstVisible);
    b.readOnly("RowLastVisible", dispid::RowLastVisible, &LedgerGrid::RowLastVisible);
    // A coordinate left out goes on as -1, the same value setCol() passes for the row when it
    // moves only the column.
    b.method("RowColSet", dispid::RowColSet, [](LedgerGrid& g, const Args& a) -> QVariant {
        nothingFollows(g.model().RowColSet(longArg(a, 0), longArg(a, 1)));
        return {};
    });

    // Column properties by column index.
    columnProperty(b, "ColAlignment", dispid::ColAlignment, &GridColumn::Alignment,
                   &GridModel::LetColAlignment);
    columnProperty(b, "ColFormat", dispid::ColFormat, &GridColumn::Format,
                   &GridModel::LetColFormat);
    columnProperty(b, "ColHeading", dispid::ColHeading, &GridColumn::Heading,
                   &GridModel::LetColHeading);
    columnProperty(b, "ColImageAlignment", dispid::ColImageAlignment, &GridColumn::ImageAlignment,
                   &GridModel::LetColImageAlignment);
    columnProperty(b, "ColInputFilter", dispid::ColInputFilter, &GridColumn::InputFilter,
                   &GridModel::LetColInputFilter);
    columnProperty(b, "ColTag", dispid::ColTag, &GridColumn::Tag, &GridModel::LetColTag);
    columnProperty(b, "ColVisible", dispid::ColVisible, &GridColumn::Visible,
                   &GridModel::LetColVisible);
    // rowProperty only needs a getter and a setter with one index, so it also serves these column
    // properties; the index is then a column. They are read through a getter of the model instead
    // of a field of the column record.
    rowProperty(b, "ColLocked", dispid::ColLocked, &GridModel::ColLocked, &GridModel::LetColLocked);
    rowProperty(b, "ColType", dispid::ColType, &GridModel::ColType, &GridModel::LetColType);
    rowProperty(b, "ColWidth", dispid::ColWidth, &GridModel::ColWidth, &GridModel::LetColWidth);
    rowProperty(b, "ColWordWrap", dispid::ColWordWrap, &GridModel::ColWordWrap,
                &GridModel::LetColWordWrap);

    // Row properties by row position (-1 or none: the current row).
    rowProperty(b, "RowChecked", dispid::RowChecked, &GridModel::RowChecked,
                &GridModel::LetRowChecked);
    rowProperty(b, "RowSelected", dispid::RowSelected, &GridModel::RowSelected,
                &GridModel::LetRowSelected);
    rowProperty(b, "RowLocked", dispid::RowLocked, &GridModel::RowLocked, &GridModel::LetRowLocked);
    rowProperty(b, "RowVisible", dispid::RowVisible, &GridModel::RowVisible,
                &GridModel::LetRowVisible);
    rowProperty(b, "RowHeight", dispid::RowHeight, &GridModel::RowHeight, &GridModel::LetRowHeight);
    rowProperty(b, "RowData", dispid::RowData, &GridModel::RowData, &GridModel::LetRowData);
    rowProperty(b, "RowTag", dispid::RowTag, &GridModel::RowTag, &GridModel::LetRowTag);
    rowProperty(b, "RowGroupHeader", dispid::RowGroupHeader, &GridModel::RowGroupHeader,
                &GridModel::LetRowGroupHeader);
    // The setter hands the host's QVariant on without converting it, so the model receives
    // whatever kind of value the host assigned as the image.
    indexed(
        b, "RowImage", dispid::RowImage,
        [](LedgerGrid& g, const Args& a) { return g.model().RowImage(longArg(a, 0)); },
        [](LedgerGrid& g, const Args& a, const QVariant& v) {
            nothingFollows(g.model().LetRowImage(longArg(a, 0), v));
        });
    // These three have no getter, so reading one raises PropertyIsWriteOnly.
    writeOnlyRow(b, "RowBackColor", dispid::RowBackColor, &GridModel::LetRowBackColor);
    writeOnlyRow(b, "RowForeColor", dispid::RowForeColor, &GridModel::LetRowForeColor);
    writeOnlyRow(b, "RowFontBold", dispid::RowFontBold, &GridModel::LetRowFontBold);
}

// The properties here take a row and a column, each -1 when left out. The methods further down set
// their own argument orders and fallbacks, so check each one before changing a call.
void addCells(Builder& b) {
    cellProperty(b, "CellText", dispid::CellText, &GridModel::CellText, &GridModel::LetCellText);
    cellProperty(b, "CellValue", dispid::CellValue, &GridModel::CellValue,
                 &GridModel::LetCellValue);
    cellProperty(b, "CellChecked", dispid::CellChecked, &GridModel::CellChecked,
                 &GridModel::LetCellChecked);
    cellProperty(b, "CellTag", dispid::CellTag, &GridModel::CellTag, &GridModel::LetCellTag);
    cellProperty(b, "CellAlignment", dispid::CellAlignment, &GridModel::CellAlignment,
                 &GridModel::LetCellAlignment);
    cellProperty(b, "CellBackColor", dispid::CellBackColor, &GridModel::CellBackColor,
                 &GridModel::LetCellBackColor);
    cellProperty(b, "CellForeColor", dispid::CellForeColor, &GridModel::CellForeColor,
                 &GridModel::LetCellForeColor);
    cellProperty(b, "CellFontName", dispid::CellFontName, &GridModel::CellFontName,
                 &GridModel::LetCellFontName);
    cellProperty(b, "CellHandPointer", dispid::CellHandPointer, &GridModel::CellHandPointer,
                 &GridModel::LetCellHandPointer);
    cellProperty(b, "CellImage", dispid::CellImage, &GridModel::CellImage,
                 &GridModel::LetCellImage);
    cellProperty(b, "CellWordWrap", dispid::CellWordWrap, &GridModel::CellWordWrap,
                 &GridModel::LetCellWordWrap);
    cellProperty(b, "CellProgressValue", dispid::CellProgressValue, &GridModel::CellProgressValue,
                 &GridModel::LetCellProgressValue);
    cellProperty(b, "CellFontBold", dispid::CellFontBold, &GridModel::CellFontBold,
                 &GridModel::LetCellFontBold);
    cellProperty(b, "CellFontItalic", dispid::CellFontItalic, &GridModel::CellFontItalic,
                 &GridModel::LetCellFontItalic);
    cellProperty(b, "CellFontUnderline", dispid::CellFontUnderline, &GridModel::CellFontUnderline,
                 &GridModel::LetCellFontUnderline);
    b.method("CellChanged", dispid::CellChanged, [](LedgerGrid& g, const Args& a) -> QVariant {
        return g.model().CellChanged(longArg(a, 0), longArg(a, 1));
    });
    b.method("CellPicture", dispid::CellPicture, [](LedgerGrid& g, const Args& a) -> QVariant {
        // The picture comes first here and the cell after it, unlike the cell properties. An
        // argument that is missing or holds no gdi::Picture casts to a default-constructed one.
        const gdi::Picture picture = qvariant_cast<gdi::Picture>(arg(a, 0));
        // A null picture reaches the model as a null pointer. Any other is copied into a shared
        // object of its own, so it does not depend on the lifetime of the host's argument.
        g.model().CellPicture(picture.isNull() ? nullptr : std::make_shared<gdi::Picture>(picture),
                              longArg(a, 1), longArg(a, 2));
        return {};
    });
    b.method("CellPictureGet", dispid::CellPictureGet,
             [](LedgerGrid& g, const Args& a) -> QVariant {
                 const PictureRef picture = g.model().CellPictureGet(longArg(a, 0), longArg(a, 1));
                 // A cell without a picture answers a default-constructed gdi::Picture, so the
                 // host gets the same variant type either way and the null reference is not
                 // dereferenced.
                 return QVariant::fromValue(picture ? *picture : gdi::Picture());
             });
    b.method("CellsChanged", dispid::CellsChanged,
             [](LedgerGrid& g, const Args&) -> QVariant { return g.model().cellsChanged(); });
    b.method("FormatCells", dispid::FormatCells, [](LedgerGrid& g, const Args& a) -> QVariant {
        // Arguments 0 and 2 fall back to 0, and 1 and 3 to -1. A call without arguments is
        // therefore FormatCells(0, -1, 0, -1, lgCFImage, "", lgAlignLeftCenter).
        nothingFollows(g.model().FormatCells(longArg(a, 0, 0), longArg(a, 1), longArg(a, 2, 0),
                                             longArg(a, 3), longArg(a, 4, lgCFImage), textArg(a, 5),
                                             longArg(a, 6, lgAlignLeftCenter)));
        return {};
    });
    b.method("FormatCellsAlignment", dispid::FormatCellsAlignment,
             [](LedgerGrid& g, const Args& a) -> QVariant {
                 // The first four arguments have the same order and fallbacks as in FormatCells;
                 // the alignment follows them directly as argument 4.
                 nothingFollows(g.model().FormatCellsAlignment(longArg(a, 0, 0), longArg(a, 1),
                                                               longArg(a, 2, 0), longArg(a, 3),
                                                               longArg(a, 4, lgAlignLeftCenter)));
                 return {};
             });
    // The property-bag key, ProgressBarColor, differs from the property's name. Forms already
    // saved hold the key, so it must stay as it is even if the property is renamed.
    b.property("CellProgressBarColor", dispid::CellProgressBarColor,
               &LedgerGrid::CellProgressBarColor, &LedgerGrid::setCellProgressBarColor)
        .bag("ProgressBarColor", QVariant(0x008080FF));
}

void addSortFindExport(Builder& b) {
    b.method("FillGridFromQuery", dispid::FillGridFromQuery,
             [](LedgerGrid& g, const Args& a) -> QVariant {
                 // The cast gives a null pointer when the first argument is missing or is no
                 // Recordset, and FillGridFromQuery is then called with that null.
                 g.FillGridFromQuery(qvariant_cast<ado::Recordset*>(arg(a, 0)), boolArg(a, 1),
                                     boolArg(a, 2));
                 return {};
             });
    b.method("Sort", dispid::Sort, [](LedgerGrid& g, const Args& a) -> QVariant {
        // Each of the four numbers is -1 when left out: Sort with the single argument 2 becomes
        // Sort(2, -1, -1, -1).
        nothingFollows(g.model().Sort(longArg(a, 0), longArg(a, 1), longArg(a, 2), longArg(a, 3)));
        return {};
    });
    b.method("FindItem", dispid::FindItem, [](LedgerGrid& g, const Args& a) -> QVariant {
        return g.model().FindItem(textArg(a, 0), longArg(a, 1), longArg(a, 2, lgSMEqual),
                                  boolArg(a, 3), longArg(a, 4, 0));
    });
    // Takes the same five arguments as FindItem, with the same fallbacks, so a host can use one
    // argument list to search and to filter. Keep the two in step.
    b.method("FilterOn", dispid::FilterOn, [](LedgerGrid& g, const Args& a) -> QVariant {
        nothingFollows(g.model().FilterOn(textArg(a, 0), longArg(a, 1), longArg(a, 2, lgSMEqual),
                                          boolArg(a, 3), longArg(a, 4, 0)));
        return {};
    });
    b.method("FilterOff", dispid::FilterOff, [](LedgerGrid& g, const Args& a) -> QVariant {
        // The fallback is 0, matching that of FilterOn's last argument.
        nothingFollows(g.model().FilterOff(longArg(a, 0, 0)));
        return {};
    });
    b.method("ExportGrid", dispid::ExportGrid, [](LedgerGrid& g, const Args& a) -> QVariant {
        // The flags at 1 and 3 are on unless the host passes False, while the one at 2 is off
        // unless it passes True.
        g.ExportGrid(textArg(a, 0), boolArg(a, 1, true), boolArg(a, 2), boolArg(a, 3, true));
        return {};
    });
    // Uses nothing of the grid: it only forwards the text to the free function rVal, and a missing
    // argument is passed as an empty string.
    b.method("rVal", dispid::rVal,
             [](LedgerGrid&, const Args& a) -> QVariant { return rVal(textArg(a, 0)); });
}

// Loading and saving the property bag both work from this table, so the keys given to bag() are
// the names under which a host's form keeps the settings. Changing a key would leave the values
// already saved under the old one unread. Redraw has no key and is not kept.
void addSettings(Builder& b) {
    b.property("Redraw", dispid::Redraw, &LedgerGrid::Redraw, &LedgerGrid::setRedraw);
    b.method("Refresh", dispid::Refresh, &LedgerGrid::Refresh);
    b.property("TotalsLineShow", dispid::TotalsLineShow, &LedgerGrid::TotalsLineShow,
               &LedgerGrid::setTotalsLineShow)
        .bag("TotalsLineShow", QVariant(false))
        .always();
    // Registered as a method only, so it can be read with an index but not assigned.
    b.method("TotalsCol", dispid::TotalsCol, rowGet(&GridModel::TotalsCol));
    rowProperty(b, "TotalsLineCaption", dispid::TotalsLineCaption, &GridModel::TotalsLineCaption,
                &GridModel::LetTotalsLineCaption);
    rowProperty(b, "TotalsLineColAvg", dispid::TotalsLineColAvg, &GridModel::TotalsLineColAvg,
                &GridModel::LetTotalsLineColAvg);
    // Kept under the key Checkboxes, not under the property's own name.
    b.property("RowCheckBoxes", dispid::RowCheckBoxes, &LedgerGrid::RowCheckBoxes,
               &LedgerGrid::setRowCheckBoxes)
        .bag("Checkboxes", QVariant(false));
    b.property("CacheIncrement", dispid::CacheIncrement, &LedgerGrid::CacheIncrement,
               &LedgerGrid::setCacheIncrement)
        .bag("CacheIncrement", QVariant(10));
    b.property("SearchColumn", dispid::SearchColumn, &LedgerGrid::SearchColumn,
               &LedgerGrid::setSearchColumn)
        .bag("SearchColumn", QVariant(0));
}

}  // namespace

// One table serves all grids. Its entries receive the grid as an argument, so no entry may capture
// a particular grid or keep state for one.
const ax::PropertyTable& LedgerGrid::propertyTable() const {
    // Built on the first call and kept until the program ends, so references to it and to its
    // entries stay valid. The language guarantees that the initialisation runs once, even if
    // threads race to it.
    static const ax::PropertyTable table = [] {
        Builder b;
        addRowsAndColumns(b);
        addCells(b);
        addSortFindExport(b);
        addSettings(b);
        addAppearanceMembers(b);
        addInputMembers(b);
        // build() turns the collected rows into the finished table. A new group of members needs
        // its add function called before this, or late-bound access and the property bag will not
        // see them.
        return b.build();
    }();
    return table;
}

}  // namespace grid
