/*
 * Hashes passwords with libsodium and checks a typed one against either stored format.
 * MatchPassword picks the format by the hash prefix and reports which one matched, so that the
 * caller knows when to store a new hash.
 */
#include "core/shell/login_password.h"

#include <sodium.h>

#include "classlib/cipher/cipher_interface.h"
#include "core/shell/blowfish_cipher.h"
#include "runtime/error.h"

namespace shell {
namespace {

void startSodium() {
    // sodium_init returns 1 when the library is already initialised, so repeated calls pass and
    // only a negative result is an error.
    if (sodium_init() < 0) rt::raise(rt::err::OutOfMemory, QStringLiteral("libsodium failed"));
}

QString decipheredLegacy(const QString& stored) {
    kestrova::_clsCipher& cipher = BlowfishCipher();
    // Another window may have keyed the shared object; the stored format has no key.
    cipher.setKey(QString());
    QString text = stored;
    QString key;
    return cipher.DecryptString(text, key, false);
}

}  // namespace

QString HashPassword(const QString& typed) {
    startSodium();
    const QByteArray bytes = typed.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // A fresh random salt goes into each result, so hashing the same password twice gives
    // different texts. Stored hashes must therefore be verified, not compared.
    if (crypto_pwhash_str(hash, bytes.constData(), size_t(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        rt::raise(rt::err::OutOfMemory, QStringLiteral("Out of memory hashing the password."));
    return QString::fromLatin1(hash);
}

bool IsPasswordHash(const QString& stored) {
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

PasswordMatch MatchPassword(const QString& stored, const QString& typed) {
    if (stored.isEmpty() || typed.isEmpty()) return PasswordMatch::No;
    if (IsPasswordHash(stored)) {
        startSodium();
        // The hash text is plain ASCII, so Latin-1 loses nothing; the typed text must be UTF-8, as
        // in HashPassword.
        const QByteArray hash = stored.toLatin1();
        const QByteArray bytes = typed.toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                        size_t(bytes.size())) == 0
                   ? PasswordMatch::Hash
                   : PasswordMatch::No;
    }
    return decipheredLegacy(stored) == typed ? PasswordMatch::Legacy : PasswordMatch::No;
}

}  // namespace shell
