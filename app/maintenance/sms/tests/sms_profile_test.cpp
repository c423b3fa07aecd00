/*
 * Exercises the stored SMS profile against a real temporary database. Profiles are written and
 * read through the sms functions, while the environment's own SQL arranges rows and looks at the
 * raw columns. That second path shows what is really stored, which a write followed by a read
 * through the same functions could hide. The sender field is checked apart from this, without a
 * database.
 */
#include <gtest/gtest.h>

#include "classlib/cipher/cls_cipher.h"
#include "maintenance/sms/sms_password.h"
#include "maintenance/sms/sms_profile.h"
#include "sms_test_environment.h"

namespace {

class SmsProfileStore : public ::testing::Test {
  protected:
    // The column as it stands, not deciphered.
    QString storedPassword() { return env.value("select password from tblSMSSetting").toString(); }
    smstest::SmsTestEnvironment env;
};

TEST_F(SmsProfileStore, FirstSaveAddsTheRowLaterSavesReplaceIt) {
    EXPECT_FALSE(sms::readSmsProfile().has_value());
    // Saved with blanks and then replaced, so the values expected below can come from the second
    // save alone.
    ASSERT_TRUE(sms::saveSmsProfile("kestrova ", "pass word", " Brantisol"));
    ASSERT_TRUE(sms::saveSmsProfile("second", "other", "Sender"));
    EXPECT_EQ(env.value("select count(*) from tblSMSSetting").toInt(), 1);
    const auto profile = sms::readSmsProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->user, "second");
    EXPECT_EQ(profile->password, "other");
    EXPECT_EQ(profile->sender, "Sender");
}

TEST_F(SmsProfileStore, ReadTrimsBlanksOfEveryValue) {
    ASSERT_TRUE(sms::saveSmsProfile(" user ", " pw ", " snd "));
    const auto profile = sms::readSmsProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->user, "user");
    EXPECT_EQ(profile->password, "pw");
    EXPECT_EQ(profile->sender, "snd");
}

// Without a key setting the password is stored in the format earlier databases hold, so
// their profiles still read; never in clear.
TEST_F(SmsProfileStore, PasswordIsStoredEncipheredInTheEarlierFormat) {
    // Covers digits, a single letter, text with blanks and letters outside ASCII, and a length of
    // 40.
    const QString passwords[] = {"9046207759", "a", QString::fromUtf8("p\u00e4ss w\u00f6rd!"),
                                 QString(40, u'x')};
    for (const QString& password : passwords) {
        ASSERT_TRUE(sms::saveSmsProfile("u", password, "s"));
        const QString stored = storedPassword();
        // A one-letter password may turn up in any cipher text by chance.
        if (password.size() > 3) {
            EXPECT_FALSE(stored.contains(password));
        }
        EXPECT_NE(stored, password);
        // Deciphered with the cipher class directly as well, so the check does not rest on the two
        // sms functions agreeing with each other.
        kestrova::clsCipher cipher;
        QString text = stored, key;
        EXPECT_EQ(cipher.DecryptString(text, key, false), password);
        EXPECT_EQ(sms::readSmsProfile()->password, password);
    }
}

TEST_F(SmsProfileStore, KeySettingChangesTheStoredText) {
    // Enciphered before the key is set. The setting is read at each use, so the save below already
    // works with the new key.
    const QString earlierFormat = sms::encryptSmsPassword("secret");
    env.setSetting("SMS/PasswordKey", "site key");
    ASSERT_TRUE(sms::saveSmsProfile("u", "secret", "s"));
    EXPECT_NE(storedPassword(), earlierFormat);
    EXPECT_EQ(sms::readSmsProfile()->password, "secret");
}

TEST_F(SmsProfileStore, AlertFlagGoesToEveryRowAndAnEmptyOneReadsAsCleared) {
    // Two rows, although saveSmsProfile keeps to one, because the update of the flag names no row.
    // The NULL in the first reads as empty text and so as false.
    env.exec("insert into tblSMSSetting (username, AlertUsers) values ('a', NULL), ('b', '0')");
    EXPECT_FALSE(sms::readSmsProfile()->alertUsers);
    sms::storeAlertFlag(true);
    EXPECT_EQ(env.value("select count(*) from tblSMSSetting where AlertUsers='1'").toInt(), 2);
    EXPECT_TRUE(sms::readSmsProfile()->alertUsers);
    sms::storeAlertFlag(false);
    EXPECT_EQ(env.value("select count(*) from tblSMSSetting where AlertUsers='0'").toInt(), 2);
}

TEST_F(SmsProfileStore, RefusedSaveIsReportedAndWritesNothing) {
    // The error is caught inside saveSmsProfile, which shows one box and returns false; the new
    // row it had begun must not remain.
    EXPECT_FALSE(sms::saveSmsProfile("u", "p", QString(51, u's')));  // longer than the column
    EXPECT_EQ(env.value("select count(*) from tblSMSSetting").toInt(), 0);
    ASSERT_EQ(env.boxes.shown().size(), 1u);
}

// Characters as the database counts them: one beyond the Basic Multilingual Plane is one, and
// is never split.
TEST(SenderField, IsElevenCharactersExactly) {
    const QString emoji = QStringLiteral("\U0001F600");
    EXPECT_EQ(sms::senderField("BrantisolMaint"), "BrantisolMa");
    EXPECT_EQ(sms::senderField(""), QString(11, u' '));
    // 9 letters, the emoji and "M" make 11 characters, though QString counts the emoji as two
    // units. In the last case 6 characters need 5 blanks.
    EXPECT_EQ(sms::senderField("Brantisol" + emoji + "Maint"), "Brantisol" + emoji + "M");
    EXPECT_EQ(sms::senderField("BrantisolM" + emoji + "x"), "BrantisolM" + emoji);
    EXPECT_EQ(sms::senderField(emoji + "Maint"), emoji + "Maint     ");
}

}  // namespace
