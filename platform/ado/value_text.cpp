#include "ado/value_text.h"

#include <QDateTime>
#include <memory>

#include "ado/date_time_text.h"
#include "ado/number_text.h"
#include "regional/regional_settings.h"

namespace ado {
namespace {

// The date form of the regional settings in use, read again when their locale changes.
const detail::DateTimeTextFormat& dateTimeTextFormat() {
    thread_local std::unique_ptr<detail::DateTimeTextFormat> format;
    const QLocale& locale = regional::regionalSettings().locale();
    if (!format || format->locale() != locale)
        format = std::make_unique<detail::DateTimeTextFormat>(locale);
    return *format;
}

}  // namespace

QString valueText(const QVariant& value) {
    if (value.isNull()) return QString();
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::LongLong:
            return QString::number(value.toLongLong());
        case QMetaType::Double:
            return detail::numberText(value.toDouble());
        case QMetaType::QDateTime: {
            const auto& when = *static_cast<const QDateTime*>(value.constData());
            return dateTimeTextFormat().text(when.date(), when.time());
        }
        default:
            return value.toString();
    }
}

}  // namespace ado
