#include "ado/value_text.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <memory>

#include "ado/date_time_text.h"
#include "ado/enums.h"
#include "ado/field_value.h"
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

QString storedDateText(QByteArrayView stored) {
    static constexpr qsizetype kTextsKept = 4096;
    struct Kept {
        QLocale locale = QLocale::c();
        QHash<QByteArray, QString> texts;
    };
    thread_local Kept kept;
    const detail::DateTimeTextFormat& format = dateTimeTextFormat();
    if (format.locale() != kept.locale) {
        kept.texts.clear();
        kept.locale = format.locale();
    }
    const auto known = kept.texts.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
    if (known != kept.texts.constEnd()) return *known;
    QString text = valueText(detail::presentText(stored, adDate));
    if (kept.texts.size() >= kTextsKept) kept.texts.clear();
    kept.texts.insert(stored.toByteArray(), text);
    return text;
}

}  // namespace ado
