/*
 * Tells whether a value reads as a number: strings by the runtime's test, other types by Qt's
 * conversion to double.
 */
#include "grid/model/variant_convert.h"

#include "runtime/convert.h"

namespace grid {

bool isNumeric(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return false;
    if (value.typeId() == QMetaType::QString) return rt::IsNumeric(value.toString());
    bool ok = false;
    value.toDouble(&ok);
    return ok;
}

}  // namespace grid
