#include "about/registry_value.h"

#include <QSettings>

namespace about {
namespace {

QString rootName(uint32_t root) {
    switch (root) {
        case HKEY_CLASSES_ROOT:
            return QStringLiteral("HKEY_CLASSES_ROOT");
        case HKEY_CURRENT_USER:
            return QStringLiteral("HKEY_CURRENT_USER");
        case HKEY_LOCAL_MACHINE:
            return QStringLiteral("HKEY_LOCAL_MACHINE");
        default:
            return {};
    }
}

}  // namespace

bool GetKeyValue(uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal) {
    KeyVal.clear();
    const QString root = rootName(KeyRoot);
    if (root.isEmpty()) return false;
    const QSettings registry(
        QSettings::IniFormat,
        KeyRoot == HKEY_CURRENT_USER ? QSettings::UserScope : QSettings::SystemScope,
        QStringLiteral("Brantisol"), root);
    QString key = KeyName;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QVariant value = registry.value(key + QLatin1Char('/') + SubKeyRef);
    if (value.typeId() != QMetaType::QString) return false;
    KeyVal = value.toString();
    const qsizetype end = KeyVal.indexOf(QChar(0));
    if (end >= 0) KeyVal.truncate(end);
    return true;
}

}  // namespace about
