#include "core/shell/blowfish_cipher.h"

#include <QObject>
#include <memory>

#include "classlib/cipher/cipher_interface.h"
#include "com/registry.h"

namespace shell {

kestrova::_clsCipher& BlowfishCipher() {
    // A failed creation leaves nothing behind; the next use tries again.
    static const std::unique_ptr<QObject> object(dynamic_cast<QObject*>(
        com::CreateObjectAs<kestrova::_clsCipher>(kestrova::kClsCipherClassId)));
    return *qobject_cast<kestrova::_clsCipher*>(object.get());
}

}  // namespace shell
