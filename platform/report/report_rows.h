#pragma once
// The rows a report shows, read from a recordset: for each row the text of every box of a
// band, so that composing pages needs no database.

#include <QString>
#include <QStringList>
#include <vector>

#include "report/layout.h"

namespace ado {
class Recordset;
}

namespace report {

struct ReportRow {
    QStringList texts;                // one per box of the band
    QString key;                      // the key field's text, when one was asked for
    std::vector<ReportRow> children;  // detail rows of a grouped layout
};

// Reads the rows the recordset's filter lets through, from its first row, as the band's
// box texts (fields as the program shows them in a text box, Null as ""). A field the
// recordset lacks raises 3265 before any row is read. With a key field, each row also
// carries that field's text (grouped layouts find a row's detail rows by it).
std::vector<ReportRow> readBandRows(ado::Recordset& recordset, const Band& band,
                                    const QString& keyField = {});

}  // namespace report
