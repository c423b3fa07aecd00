#pragma once
// A field value as the program shows it in a text: Null as "", a number in its shortest
// form (15 significant digits), a Yes/No as "True" or "False", a date in the regional short
// date form followed by the time when it is not midnight (a time without a date part alone),
// a text unchanged.

#include <QString>
#include <QVariant>

namespace ado {

QString valueText(const QVariant& value);

// valueText of a Date/Time field's value from its stored text ("YYYY-MM-DD HH:MM:SS" or a
// form the data layer reads as a date). The texts of recent stored values are kept: a list
// shows the same dates over and over.
QString storedDateText(QByteArrayView stored);

}  // namespace ado
