/*
 * Checks how a typed password is matched against stored text, which is either a salted hash or the
 * older cipher text. The fixture registers the cipher library once, and the tests make their
 * stored text with HashPassword or legacyText and read the PasswordMatch result. The cipher object
 * is shared and keeps its key between calls, so the order of setKey and use matters.
 */
#include <gtest/gtest.h>

#include "classlib/cipher/cipher_interface.h"
#include "classlib/library.h"
#include "core/shell/blowfish_cipher.h"
#include "core/shell/login_password.h"

namespace shell {
namespace {

class LoginPassword : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { kestrova::DllRegisterServer(); }

    // The stored text an earlier version wrote for the password.
    static QString legacyText(const QString& password) {
        QString text = password;
        QString key;
        // Without this, a key left by an earlier test would go into the text.
        BlowfishCipher().setKey(QString());
        return BlowfishCipher().EncryptString(text, key, false);
    }
};

TEST_F(LoginPassword, AHashMatchesOnlyTheExactPassword) {
    const QString stored = HashPassword(QStringLiteral("Secret-1"));
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_EQ(MatchPassword(stored, QStringLiteral("Secret-1")), PasswordMatch::Hash);
    for (const char* wrong : {"secret-1", "Secret-1 ", "Secret-", ""})
        EXPECT_EQ(MatchPassword(stored, QLatin1String(wrong)), PasswordMatch::No) << wrong;
    EXPECT_NE(HashPassword(QStringLiteral("Secret-1")), stored);  // salted
}

TEST_F(LoginPassword, TheOldCipherFormatIsRecognised) {
    const QString stored = legacyText(QStringLiteral("Pässword"));
    EXPECT_FALSE(IsPasswordHash(stored));
    EXPECT_EQ(MatchPassword(stored, QStringLiteral("Pässword")), PasswordMatch::Legacy);
    // Case counts in the old format too.
    EXPECT_EQ(MatchPassword(stored, QStringLiteral("pässword")), PasswordMatch::No);
}

TEST_F(LoginPassword, AKeyLeftOnTheSharedCipherDoesNotSpoilTheOldFormat) {
    const QString stored = legacyText(QStringLiteral("abc"));
    // Set after the text was written, so MatchPassword must put its own key in place before it
    // compares.
    BlowfishCipher().setKey(QStringLiteral("a key another window set"));
    EXPECT_EQ(MatchPassword(stored, QStringLiteral("abc")), PasswordMatch::Legacy);
}

TEST_F(LoginPassword, EmptyTextsNeverMatch) {
    EXPECT_EQ(MatchPassword(QString(), QString()), PasswordMatch::No);
    // Even the text made from an empty password is refused.
    EXPECT_EQ(MatchPassword(legacyText(QString()), QString()), PasswordMatch::No);
    EXPECT_EQ(MatchPassword(QStringLiteral("not a cipher text"), QStringLiteral("x")),
              PasswordMatch::No);
}

}  // namespace
}  // namespace shell
