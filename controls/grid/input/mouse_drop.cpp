// Text dropped on the grid. It enters the cell under the point the way typed text does: only
// while the grid may be edited, never into a locked row or column, character by character
// through the column's input filter and EditKeyPress, between BeforeEdit and AfterEdit, either
// of which may refuse it. A single-line cell takes the text up to its first line break.

#include "grid/edit/edit_key_filter.h"
#include "grid/input/mouse_handler.h"
#include "grid/model/rval.h"
#include "runtime/convert.h"

namespace grid {

namespace {

QString firstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) return text.left(i);
    return text;
}

}  // namespace

bool MouseHandler::dropTarget(double x, double y, int32_t& row, int32_t& col) const {
    if (!editor_.CanEdit()) return false;
    const int32_t colPos = ColFromX(model_, geometry_, x);
    row = RowFromY(model_, geometry_, y);
    if (row < 0 || colPos < 0 || model_.Cols() == 0) return false;
    col = indexAt(colPos);
    return !IsFlagSet(rowflag::Locked, model_.rowAt(row).Flags) && !model_.column(col).Locked;
}

bool MouseHandler::TakesDropAt(double x, double y) const {
    int32_t row = -1;
    int32_t col = -1;
    return dropTarget(x, y, row, col);
}

ax::AfterHost MouseHandler::DropText(const QString& dropped, double x, double y, bool& taken) {
    taken = false;
    int32_t row = -1;
    int32_t col = -1;
    if (!dropTarget(x, y, row, col)) return {};
    // The text goes into the record and the column under the point when it was dropped,
    // wherever the handlers of the open edit's commit, BeforeEdit, EditKeyPress and AfterEdit
    // move them; nowhere once they removed either.
    RecordRef target = model_.recordRefAt(row);
    const auto targetLeft = [&] {
        row = model_.positionOf(target);
        return row >= 0 && col <= model_.lastCol();
    };
    // An open edit is committed first, as a press on a cell does. A refused commit keeps the
    // text out, as it keeps a press from the cell.
    const Commit commit = editor_.UpdateCell(false);
    ax::AfterHost answer = afterCommit(commit);
    if (!inputGoesOn(commit) || (answer.changed() && !targetLeft())) return answer;
    const ForcedCase forced = ForcedCaseOf(model_.column(col).InputFilter);
    const int16_t type = model_.column(col).DataType;
    const bool numeric = type == lgNumeric || type == lgBoolean;
    bool cancel = false;
    answer |= editEvents_.BeforeEdit(row, col, cancel);
    if (answer.gone() || cancel || (answer.changed() && !targetLeft())) return answer;

    QString text;
    for (const QChar ch : firstLine(dropped)) {
        int32_t key = ch.unicode();
        answer |= editor_.FilterKeyFor(col, key);
        if (answer.gone() || (answer.changed() && !targetLeft())) return answer;
        // A character that typing would lose refuses the whole text.
        if (key <= 0 || key > 0xFFFF) return answer;
        text += QChar(char16_t(key));
    }
    if (forced == ForcedCase::Upper) text = text.toUpper();
    if (forced == ForcedCase::Lower) text = text.toLower();
    if (IsBlankText(text)) text.clear();

    QString value = numeric && !text.isEmpty() ? rt::CStr(rVal(text)) : text;
    if (value == model_.rowAt(row).Cells.at(size_t(col)).Text) {
        taken = true;
        return answer;
    }
    answer |= editEvents_.AfterEdit(row, col, value, cancel);
    if (answer.gone() || cancel || (answer.changed() && !targetLeft())) return answer;
    taken = true;
    return answer | (numeric && !value.isEmpty() ? model_.LetCellValue(row, col, value)
                                                 : model_.LetCellText(row, col, value));
}

}  // namespace grid
