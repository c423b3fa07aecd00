#pragma once
// The cipher class `clsCipher` as its clients see it: its identifiers and its dual
// interface `_clsCipher`, whose members keep their order in the function table. A client
// creates the class by identifier and casts the object to the interface:
//   auto* cipher = com::CreateObjectAs<kestrova::_clsCipher>(kestrova::kClsCipherClassId);
//
// Texts become bytes through the ANSI code page (Windows-1252), so every character a byte
// maps to, U+0000 included, survives a round trip. An empty key leaves the tables as the
// last key setting left them: the initial tables while no key was ever set.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace kestrova {

inline constexpr char kClsCipherClassId[] = "{EEC60C97-F8B9-4534-9F9A-517625AC6383}";
inline constexpr char kClsCipherInterfaceId[] = "{22D73CF1-09A2-43D5-B81F-642A1145216A}";
inline constexpr char kClsCipherEventsId[] = "{59355E70-FEFF-438B-AEC6-B60D49AE1622}";

class _clsCipher {
  public:
    virtual ~_clsCipher() = default;

    // Base64 (lines of 76 characters when longer); the text forms take the text's ANSI
    // bytes. Decoding raises error 9 for a non-empty text that leaves nothing to decode.
    virtual QString Decode64(const QString& sInput) = 0;
    virtual QByteArray DecodeArray64(const QString& sInput) = 0;
    virtual QString Encode64(const QString& sInput) = 0;
    virtual QString EncodeArray64(const QByteArray& bytInput) = 0;

    // Sets a non-empty `Key` first, then wraps and enciphers the array in place.
    virtual void EncryptByte(QByteArray& byteArray, const QString& Key = {}) = 0;
    // The enciphered text (its Base64 form with `OutputIn64`); empties `Text` and `Key`.
    virtual QString EncryptString(QString& Text, QString& Key, bool OutputIn64 = false) = 0;
    // The deciphered text (of the Base64 text with `IsTextIn64`); empties `Text` and `Key`.
    // Never fails on bad cipher text: it then answers the deciphered bytes at full length.
    virtual QString DecryptString(QString& Text, QString& Key, bool IsTextIn64 = false) = 0;
    // Sets a non-empty `Key` first, then deciphers the array in place and cuts it to its
    // payload when the length field fits; never fails.
    virtual void DecryptByte(QByteArray& byteArray, const QString& Key = {}) = 0;
    // The write-only property `Key`: back to the initial tables, then the key schedule
    // when the key is not empty.
    virtual void setKey(const QString& Key) = 0;

    // Whole files, each read completely before the output is written, so `InFile` and
    // `OutFile` may be the same file. False when `InFile` is missing or `OutFile` exists
    // without `Overwrite`. EncryptFile starts from the initial tables on every call and
    // raises file errors; DecryptFile answers False on any failure, a cipher text that does
    // not unwrap included, and then writes nothing.
    virtual bool EncryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                             const QString& Key = {}, bool OutputIn64 = false) = 0;
    virtual bool DecryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                             const QString& Key = {}, bool IsFileIn64 = false) = 0;
};

}  // namespace kestrova

Q_DECLARE_INTERFACE(kestrova::_clsCipher, "{22D73CF1-09A2-43D5-B81F-642A1145216A}")
