/*
 * Builds the COM server module on first use, ready for static registrations elsewhere.
 */
#include "classlib/library.h"

namespace kestrova {

com::ServerModule& serverModule() {
    static com::ServerModule module(
        QStringLiteral("Kestrova"),
        com::Guid::parse(QStringLiteral("{3445EDD9-D743-423D-859C-4E77B0FFBBB5}")));
    return module;
}

}  // namespace kestrova
