/*
 * Supplies the library's title and its one server module, built on the first call so that static
 * class entries in other files can reach it during start-up.
 */
#include "library.h"

namespace controls {

QString libraryTitle() {
    return QStringLiteral("Kestrova Common Controls");
}

com::ServerModule& serverModule() {
    static com::ServerModule module(
        QStringLiteral("Kestrova_Common_Controls"),
        com::Guid::parse(QStringLiteral("{F867738E-891C-44A0-81EE-2E466C587AFF}")));
    return module;
}

}  // namespace controls
