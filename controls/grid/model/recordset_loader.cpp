#include "grid/model/recordset_loader.h"

#include <algorithm>
#include <vector>

#include "ado/enums.h"
#include "ado/recordset.h"
#include "forms/msgbox.h"
#include "grid/model/grid_model.h"
#include "library.h"
#include "runtime/error.h"
#include "runtime/packed_texts.h"

namespace grid {

namespace {

// ADO field types with no fixed name in the data layer's enumeration.
constexpr int adCurrency = 6;
constexpr int adDecimal = 14;
constexpr int adBigInt = 20;
constexpr int adNumeric = 131;

bool skipped(int fieldType) {
    return fieldType == ado::adLongVarWChar || fieldType == ado::adLongVarBinary;
}

int16_t columnTypeOf(int fieldType) {
    switch (fieldType) {
        case ado::adInteger:
        case ado::adDouble:
        case adCurrency:
        case adDecimal:
        case adBigInt:
        case adNumeric:
            return lgNumeric;
        case ado::adDate:
            return lgDate;
        case ado::adBoolean:
            return lgBoolean;
        default:
            return lgString;
    }
}

bool isProgressName(const QString& name) {
    const QString lower = name.toLower();
    return lower == QLatin1String("percentage") ||
           lower == QLatin1String("current_life_span_utilised");
}

// A host's handlers run by the repaints of the fill (RequestRowData) may change the rows and
// columns: the fill goes on, and ends only when the grid is gone or the column it sets up was
// cleared away.
ax::AfterHost addColumns(GridModel& model, const ado::Fields& fields) {
    ax::AfterHost answer;
    for (int i = 0; i < fields.Count(); ++i) {
        const ado::Field field = fields.Item(i);
        const int type = field.Type();
        if (skipped(type)) continue;
        ColumnSpec wanted;
        wanted.Caption = field.Name();
        // The new column's index: columns a handler adds come after it.
        const int32_t col = model.Cols();
        int32_t position = -1;
        answer |= model.AddColumn(wanted, position);
        if (answer.gone() || col >= model.Cols()) return answer;
        model.LetColType(col, columnTypeOf(type));
        if (type == ado::adBoolean) {
            answer |= model.LetColAlignment(col, lgAlignCenterCenter);
            if (answer.gone() || col >= model.Cols()) return answer;
        }
        if (isProgressName(field.Name())) model.LetColType(col, lgProgressBar);
    }
    return answer;
}

// The fields that fill cells, in order.
std::vector<ado::Field> shownFields(const ado::Fields& fields) {
    std::vector<ado::Field> shown;
    for (int j = 0; j < fields.Count(); ++j) {
        const ado::Field field = fields.Item(j);
        if (!skipped(field.Type())) shown.push_back(field);
    }
    return shown;
}

// Each field's text goes to its own cell, so a TAB or line break inside a value stays there.
// One list serves every row: the cells take its texts, and the list is not made again. The
// texts are packed: the cells of thousands of rows share a few blocks of memory.
void readRecordTexts(const std::vector<ado::Field>& fields, rt::PackedTexts& packed,
                     QStringList& texts) {
    texts.resize(qsizetype(fields.size()));
    for (size_t j = 0; j < fields.size(); ++j)
        texts[qsizetype(j)] = fields[j].Text(packed);
}

}  // namespace

ax::AfterHost FillGridFromQuery(GridModel& model, ado::Recordset* recordset, bool withColumns,
                                bool fitColWidth) {
    ax::AfterHost answer;
    try {
        answer = withColumns ? model.ClearAll() : model.Clear();
        if (answer.gone()) return answer;
        if (!recordset) rt::raise(rt::err::ObjectVariableNotSet);
        if (withColumns) {
            answer |= addColumns(model, recordset->Fields());
            if (answer.gone()) return answer;
        }
        if (!(recordset->BOF() && recordset->EOF_())) {
            const int64_t bookmark = recordset->Bookmark();
            recordset->MoveLast();
            const int64_t count = recordset->RecordCount();
            recordset->MoveFirst();
            const std::vector<ado::Field> fields = shownFields(recordset->Fields());
            // Room for every row at once, rather than growing as they come.
            const size_t rows =
                size_t(model.Rows() + count + std::max(model.settings().CacheIncrement, 0) + 1);
            model.reserveRows(rows);
            // A short list takes a block of its size; a long one, blocks of the usual size.
            constexpr qsizetype kCharsACell = 16;
            rt::PackedTexts packed(qsizetype(count) * qsizetype(fields.size()) * kCharsACell);
            QStringList texts;
            RecordRef first;
            for (int64_t i = 0; i < count; ++i) {
                readRecordTexts(fields, packed, texts);
                RecordRef added;
                const ax::AfterHost after = model.AddRowTakingTexts(texts, {}, added);
                answer |= after;
                if (answer.gone()) return answer;
                if (i == 0) first = added;
                // A handler that cleared or refilled the grid took the fill's rows away.
                if (after.changed() && model.positionOf(first) < 0) break;
                recordset->MoveNext();
            }
            recordset->setBookmark(bookmark);
        }
    } catch (const rt::RuntimeError& e) {
        if (e.number() == rt::err::ObjectVariableNotSet) return answer | model.Clear();
        forms::MsgBox(e.description(), forms::vbOKOnly, controls::libraryTitle());
        return answer;
    }
    return fitColWidth ? answer | model.view().ColForceFit() : answer;
}

}  // namespace grid
