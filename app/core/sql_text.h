#pragma once
// The one way a typed value enters a query text that must stay one text (a search that a
// report runs again later): as a quoted SQL literal. Everywhere else values are bound.

#include <QString>

namespace core {

// 'text' with every quote doubled. A NUL character cannot be stored in a query text: it is
// dropped. Any length.
QString SqlQuote(const QString& text);
// A record key as the record list shows it: a whole number as it stands, any other text
// quoted.
QString SqlKeyLiteral(const QString& key);
// The pattern of a LIKE comparison that matches texts beginning with `prefix`, quoted, with
// the LIKE wildcards of the prefix itself taken literally (ESCAPE '\'):
// "LIKE 'ab\%%' ESCAPE '\'".
QString SqlLikePrefix(const QString& prefix);
// The length of a text as the database counts it: in characters, where a QString counts
// UTF-16 units (a character outside the Basic Multilingual Plane is two of them).
qsizetype SqlLength(const QString& text);
// The first `characters` characters of a text as the database counts them (substr(text, 1, n)):
// a character beyond the Basic Multilingual Plane is never split.
QString SqlLeft(const QString& text, qsizetype characters);

}  // namespace core
