#include "report/report_rows.h"

#include <algorithm>

namespace report {

BandRowReader::BandRowReader(ado::Recordset& recordset, const Band& band, const QString& keyField)
    : recordset_(recordset) {
    const ado::Fields fields = recordset.Fields();
    if (!keyField.isEmpty()) key_.emplace(fields.Item(keyField));
    // Resolving every field first makes a layout that does not fit the rows fail whole.
    boxFields_.reserve(band.boxes.size());
    for (const FieldBox& box : band.boxes) {
        std::vector<ado::Field> resolved;
        for (const QString& name : box.fields)
            resolved.push_back(fields.Item(name));
        boxFields_.push_back(std::move(resolved));
    }
    recordset.MoveFirst();  // on no rows, at the end
}

std::optional<ReportRow> BandRowReader::next() {
    if (recordset_.EOF_()) return std::nullopt;
    ReportRow row;
    row.texts.reserve(qsizetype(boxFields_.size()));
    for (const auto& box : boxFields_) {
        // The box's non-empty values joined by blanks; most boxes show one field.
        QString joined;
        for (const ado::Field& field : box) {
            // Straight from the stored value: no date or number object made per cell.
            QString text = field.Text().trimmed();
            if (text.isEmpty()) continue;
            if (joined.isEmpty())
                joined = std::move(text);
            else
                joined += QLatin1Char(' ') + text;
        }
        row.texts << joined;
    }
    if (key_) row.key = key_->Value();
    recordset_.MoveNext();
    return row;
}

namespace {
constexpr int64_t kAtTheEnd = -1;  // no row is left to read
}  // namespace

int64_t BandRowReader::mark() {
    return recordset_.EOF_() ? kAtTheEnd : recordset_.Bookmark();
}

void BandRowReader::seek(int64_t mark) {
    if (mark != kAtTheEnd) return recordset_.setBookmark(mark);
    if (!recordset_.EOF_()) {
        recordset_.MoveLast();
        recordset_.MoveNext();
    }
}

std::vector<ReportRow> readBandRows(ado::Recordset& recordset, const Band& band) {
    BandRowReader reader(recordset, band);
    std::vector<ReportRow> rows;
    rows.reserve(size_t(std::max<int64_t>(recordset.RecordCount(), 0)));
    while (std::optional<ReportRow> row = reader.next())
        rows.push_back(std::move(*row));
    return rows;
}

}  // namespace report
