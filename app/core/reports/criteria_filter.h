#pragma once
// A search's condition as a recordset filter, for reports whose rows are narrowed by a
// filter rather than by running the search again.

#include <QString>

namespace ado {
class Recordset;
}

namespace reports {

// The condition of a search query (the text after its "where") as a filter: the substring
// of a "Begins With" search becomes its field, every "=" becomes " like ", a value compared
// with a field that is not Long loses its quotes to "%" signs. Raises 5 when the text holds
// no "like" to find the field by, 3265 when the recordset has no such field.
QString CriteriaToFilter(const QString& condition, const ado::Recordset& recordset);

}  // namespace reports
