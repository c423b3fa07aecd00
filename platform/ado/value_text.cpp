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
#include "runtime/text_key.h"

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

namespace {

// Texts kept by what they were made from, up to a bound: a list shows the same dates over and
// over, and most of them in the stored form. The bound holds the moments of a long list (a
// site ten times the standard size has about 4 400 last maintenance moments among its
// facilities): past it, everything kept is dropped and most texts are made again.
template <typename Key>
class KeptTexts {
  public:
    template <typename Make>
    QString text(const Key& key, const Make& make) {
        const auto known = texts_.constFind(key);
        if (known != texts_.constEnd()) return *known;
        QString made = make();
        if (texts_.size() >= kKept) texts_.clear();
        texts_.insert(key, made);
        return made;
    }
    void clear() { texts_.clear(); }

  private:
    static constexpr qsizetype kKept = 16384;  // at most about 2 MB of texts
    QHash<Key, QString> texts_;
};

}  // namespace

QString storedDateText(QByteArrayView stored) {
    // A text of the stored form is kept by a number made from its digits: looking it up
    // compares numbers, where comparing the texts themselves read memory far apart.
    struct Kept {
        QLocale locale = QLocale::c();
        KeptTexts<int64_t> storedForms;
        KeptTexts<rt::BytesKey> others;
    };
    thread_local Kept kept;
    const detail::DateTimeTextFormat& format = dateTimeTextFormat();
    if (format.locale() != kept.locale) {
        kept.storedForms.clear();
        kept.others.clear();
        kept.locale = format.locale();
    }
    // The text shows the date and time of day as stored, which placing them in the time zone
    // (a look-up of its offset) would not change.
    const auto make = [&] {
        if (const std::optional<detail::WallClock> clock = detail::storedWallClock(stored))
            return format.text(clock->date, clock->time);
        return valueText(detail::presentText(stored, adDate));
    };
    if (const std::optional<int64_t> key = detail::storedFormKey(stored))
        return kept.storedForms.text(*key, make);
    return kept.others.text({stored.toByteArray()}, make);  // a copy: the key outlives the row
}

}  // namespace ado
