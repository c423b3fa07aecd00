#pragma once
// A field value as the program shows it in a text: Null as "", a number in its shortest
// form (15 significant digits), a Yes/No as "True" or "False", a date in the regional short
// date form followed by the time when it is not midnight (a time without a date part alone),
// a text unchanged.

#include <QString>
#include <QVariant>

namespace ado {

QString valueText(const QVariant& value);

}  // namespace ado
