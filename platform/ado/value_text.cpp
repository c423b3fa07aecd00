#include "ado/value_text.h"

#include <QDateTime>
#include <QRegularExpression>

#include "regional/regional_settings.h"
#include "runtime/convert.h"

namespace ado {

QString valueText(const QVariant& value) {
    if (value.isNull()) return QString();
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
            return rt::CStr(value.toDouble());
        case QMetaType::QDateTime: {
            const QDateTime when = value.toDateTime();
            const QLocale& locale = regional::regionalSettings().locale();
            QString text = locale.toString(when.date(), QLocale::ShortFormat);
            if (when.time() != QTime(0, 0)) {
                // The long time form without its time-zone name.
                QString format = locale.timeFormat(QLocale::LongFormat);
                format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
                text += QLatin1Char(' ') + locale.toString(when.time(), format.trimmed());
            }
            return text;
        }
        default:
            return value.toString();
    }
}

}  // namespace ado
