#include "report/report_rows.h"

#include "ado/recordset.h"

#include <optional>

namespace report {

std::vector<ReportRow> readBandRows(ado::Recordset& recordset, const Band& band,
                                    const QString& keyField) {
    const ado::Fields fields = recordset.Fields();
    const std::optional<ado::Field> key =
        keyField.isEmpty() ? std::nullopt : std::optional<ado::Field>(fields.Item(keyField));
    // Resolving every field first makes a layout that does not fit the rows fail whole.
    std::vector<std::vector<ado::Field>> boxFields;
    boxFields.reserve(band.boxes.size());
    for (const FieldBox& box : band.boxes) {
        std::vector<ado::Field> resolved;
        for (const QString& name : box.fields)
            resolved.push_back(fields.Item(name));
        boxFields.push_back(std::move(resolved));
    }

    std::vector<ReportRow> rows;
    if (recordset.RecordCount() == 0) return rows;
    rows.reserve(size_t(recordset.RecordCount()));
    for (recordset.MoveFirst(); !recordset.EOF_(); recordset.MoveNext()) {
        ReportRow row;
        row.texts.reserve(qsizetype(boxFields.size()));
        for (const auto& box : boxFields) {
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
        if (key) row.key = key->Text();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace report
