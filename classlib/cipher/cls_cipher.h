#pragma once
// The cipher class: Blowfish in cipher-block chaining within the library's wrapping format,
// Base64, and string and whole-file encryption, with a Progress event.

#include <QObject>

#include "classlib/cipher/blowfish.h"
#include "classlib/cipher/cipher_interface.h"
#include "classlib/cipher/wrapping.h"

namespace kestrova {

class clsCipher final : public QObject, public _clsCipher {
    Q_OBJECT
    Q_INTERFACES(kestrova::_clsCipher)

  public:
    explicit clsCipher(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QString Decode64(const QString& sInput) override;
    Q_INVOKABLE QByteArray DecodeArray64(const QString& sInput) override;
    Q_INVOKABLE QString Encode64(const QString& sInput) override;
    Q_INVOKABLE QString EncodeArray64(const QByteArray& bytInput) override;
    void EncryptByte(QByteArray& byteArray, const QString& Key = {}) override;
    QString EncryptString(QString& Text, QString& Key, bool OutputIn64 = false) override;
    QString DecryptString(QString& Text, QString& Key, bool IsTextIn64 = false) override;
    void DecryptByte(QByteArray& byteArray, const QString& Key = {}) override;
    void setKey(const QString& Key) override;
    Q_INVOKABLE bool EncryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                                 const QString& Key = {}, bool OutputIn64 = false) override;
    Q_INVOKABLE bool DecryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                                 const QString& Key = {}, bool IsFileIn64 = false) override;

  signals:
    // How much of an encryption or decryption is done, 0 to 100. A handler may change
    // `Percent`; set to 100, it spares the closing report of 100.
    void Progress(int& Percent);

  private:
    Unwrapped decrypt(QByteArray& bytes, const QString& key);
    void setKeyIfGiven(const QString& key);
    ProgressHandler progressHandler();

    Blowfish blowfish_;
};

}  // namespace kestrova
