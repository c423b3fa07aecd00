#pragma once
// The rows a report shows, read from a recordset: for each row the text of every box of a
// band, so that composing pages needs no database.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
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

// A report's rows in order, taken one at a time as the pages need them. A source can go back
// to where it was: a page let go is composed again from the row it began with.
class RowSource {
  public:
    virtual ~RowSource() = default;
    // The next row, none after the last.
    virtual std::optional<ReportRow> next() = 0;
    // Where the next row would be read from; seek goes back there.
    virtual int64_t mark() = 0;
    virtual void seek(int64_t mark) = 0;
};

// Reads a band's rows one at a time, from the recordset's first row on, so that a report's
// first page need not wait for the texts of every row (nor, opened with adAsyncFetch, for the
// recordset to read them). The recordset must outlive the reader
// and be moved by nothing else meanwhile. A field the recordset lacks raises 3265 here,
// before any row is read. With a key field, each row also carries that field's value
// (grouped layouts read a row's detail rows by it). A mark is the bookmark of the next row.
class BandRowReader final : public RowSource {
  public:
    BandRowReader(ado::Recordset& recordset, const Band& band, const QString& keyField = {});
    std::optional<ReportRow> next() override;
    int64_t mark() override;
    void seek(int64_t mark) override;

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
