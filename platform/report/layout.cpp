/*
 * Flattens a band's boxes into one list, keeping order and repeated fields.
 */
#include "report/layout.h"

namespace report {

QStringList bandFields(const Band& band) {
    QStringList fields;
    for (const FieldBox& box : band.boxes)
        fields += box.fields;
    return fields;
}

}  // namespace report
