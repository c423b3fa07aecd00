/*
 * Registers the cipher class with the COM server and implements its members as a chain of
 * conversions. Text becomes bytes through the ANSI code page, the bytes are wrapped and run
 * through Blowfish, and Base64 can carry the result as text. The string and file members all end
 * up in EncryptByte or decrypt. They share blowfish_, so a key stays in force for later calls that
 * pass an empty one, and those calls depend on what ran before them.
 */
#include "classlib/cipher/cls_cipher.h"

#include "classlib/cipher/base64.h"
#include "classlib/cipher/whole_file.h"
#include "classlib/library.h"
#include "com/server.h"
#include "runtime/ansi.h"

namespace kestrova {
namespace {

const com::ClassEntry registration(serverModule(),
                                   {com::Guid::parse(QLatin1String(kClsCipherClassId)),
                                    QStringLiteral("Kestrova.clsCipher"),
                                    com::Guid::parse(QLatin1String(kClsCipherInterfaceId)),
                                    com::Guid::parse(QLatin1String(kClsCipherEventsId)),
                                    [](QWidget*) -> QObject* { return new clsCipher; }});

}  // namespace

QString clsCipher::Decode64(const QString& sInput) {
    // The decoder raises subscript out of range when nothing is left to decode, so empty text
    // leaves here; text such as "==" still raises.
    if (sInput.isEmpty()) return {};
    return rt::fromAnsi(base64::decode(sInput));
}

QByteArray clsCipher::DecodeArray64(const QString& sInput) {
    return base64::decode(sInput);
}

QString clsCipher::Encode64(const QString& sInput) {
    if (sInput.isEmpty()) return {};
    return base64::encode(rt::toAnsi(sInput));
}

QString clsCipher::EncodeArray64(const QByteArray& bytInput) {
    return base64::encode(bytInput);
}

void clsCipher::setKey(const QString& Key) {
    blowfish_.setKey(rt::toAnsi(Key));
}

void clsCipher::setKeyIfGiven(const QString& key) {
    if (!key.isEmpty()) setKey(key);
}

ProgressHandler clsCipher::progressHandler() {
    // The reference ties the signal to ProgressMeter's own percent_, which finish() reads after
    // the last block.
    return [this](int32_t& percent) { emit Progress(percent); };
}

void clsCipher::EncryptByte(QByteArray& byteArray, const QString& Key) {
    setKeyIfGiven(Key);
    wrapAndEncrypt(blowfish_, byteArray, progressHandler());
}

Unwrapped clsCipher::decrypt(QByteArray& bytes, const QString& key) {
    setKeyIfGiven(key);
    return decryptAndUnwrap(blowfish_, bytes, progressHandler());
}

void clsCipher::DecryptByte(QByteArray& byteArray, const QString& Key) {
    // Decryption ends quietly on every failure; what it reached stays in the array.
    try {
        decrypt(byteArray, Key);
    } catch (const std::exception&) {
    }
}

QString clsCipher::EncryptString(QString& Text, QString& Key, bool OutputIn64) {
    // Five ANSI bytes grow to (5 + 12 + 7) & ~7 = 24 cipher bytes, which make 32 Base64
    // characters.
    QByteArray bytes = rt::toAnsi(Text);
    EncryptByte(bytes, Key);
    QString result = OutputIn64 ? base64::encode(bytes) : rt::fromAnsi(bytes);
    // Both are the caller's own strings, so a caller that needs the key again keeps a copy. An
    // error raised above leaves them uncleared.
    Text.clear();
    Key.clear();
    return result;
}

QString clsCipher::DecryptString(QString& Text, QString& Key, bool IsTextIn64) {
    // Decoding runs outside DecryptByte's try block, so a Base64 error reaches the caller and
    // leaves both arguments as they were.
    QByteArray bytes = IsTextIn64 ? rt::toAnsi(Decode64(Text)) : rt::toAnsi(Text);
    DecryptByte(bytes, Key);
    Text.clear();
    Key.clear();
    return rt::fromAnsi(bytes);
}

bool clsCipher::EncryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                            const QString& Key, bool OutputIn64) {
    // The reset comes before the file checks, so it happens even when the call returns false.
    // DecryptFile has no reset and, given an empty key, goes on with the cipher as it stands.
    blowfish_.reset();
    if (!fileExists(InFile)) return false;
    if (fileExists(OutFile) && !Overwrite) return false;
    QByteArray bytes = readWholeFile(InFile);
    EncryptByte(bytes, Key);
    replaceFile(OutFile, OutputIn64 ? base64::encode(bytes).toLatin1() : bytes);
    return true;
}

bool clsCipher::DecryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                            const QString& Key, bool IsFileIn64) {
    // Read, decode and write errors all turn into false here, whereas EncryptFile lets them
    // through to its caller.
    try {
        if (!fileExists(InFile)) return false;
        if (fileExists(OutFile) && !Overwrite) return false;
        QByteArray bytes = readWholeFile(InFile);
        if (IsFileIn64) bytes = base64::decode(rt::fromAnsi(bytes));
        // A wrong key or a file that is no cipher text does not unwrap: nothing is written.
        if (decrypt(bytes, Key) != Unwrapped::Payload) return false;
        replaceFile(OutFile, bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kestrova
