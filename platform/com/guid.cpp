/*
 * Checks, reads and writes braced GUID text; parse lets only text that passes isGuid reach QUuid,
 * which would turn a malformed string into a null identifier without complaint.
 */
#include "com/guid.h"

#include <QRegularExpression>

#include "runtime/error.h"

namespace com {

bool Guid::isGuid(const QString& text) {
    static const QRegularExpression form(QStringLiteral(
        "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    return form.match(text).hasMatch();
}

Guid Guid::parse(const QString& text) {
    if (!isGuid(text))
        rt::raise(rt::err::InvalidProcedureCall, QStringLiteral("Not a GUID: %1").arg(text));
    return Guid(QUuid(text));
}

QString Guid::toString() const {
    // QUuid writes its hex digits in lower case, hence toUpper.
    return uuid_.toString(QUuid::WithBraces).toUpper();
}

}  // namespace com
