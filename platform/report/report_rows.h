#pragma once
// The rows a report shows, read from a recordset: for each row the text of every box of a
// band, so that composing pages needs no database.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "ado/recordset.h"
#include "report/layout.h"

namespace report {

struct ReportRow {
    QStringList texts;                // one per box of the band
    QVariant key;                     // the key field's value, when one was asked for
    std::vector<ReportRow> children;  // detail rows of a grouped layout
};

// Reads a band's rows one at a time, from the recordset's first row on, so that a report's
// first page need not wait for the texts of every row (nor, opened with adAsyncFetch, for the
// recordset to read them). The recordset must outlive the reader
// and be moved by nothing else meanwhile. A field the recordset lacks raises 3265 here,
// before any row is read. With a key field, each row also carries that field's value
// (grouped layouts read a row's detail rows by it).
class BandRowReader {
  public:
    BandRowReader(ado::Recordset& recordset, const Band& band, const QString& keyField = {});
    // The next row, none after the last.
    std::optional<ReportRow> next();

  private:
    ado::Recordset& recordset_;
    std::vector<std::vector<ado::Field>> boxFields_;
    std::optional<ado::Field> key_;
};

// Reads the rows the recordset's filter lets through, from its first row, as the band's
// box texts (fields as the program shows them in a text box, Null as ""). A field the
// recordset lacks raises 3265 before any row is read.
std::vector<ReportRow> readBandRows(ado::Recordset& recordset, const Band& band);

}  // namespace report
