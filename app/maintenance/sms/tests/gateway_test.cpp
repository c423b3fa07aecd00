/*
 * Checks the parts beneath the SMS windows without opening one. Numbers and recipient lists are
 * normalised, requests are built and sent to a loopback server, and the replies are turned into
 * message boxes, log-in results and credits. Where a request really goes out, the server's record
 * of it is read twice, as raw bytes for the encoding and decoded for the values. The remaining
 * tests pass texts or a hand-filled document straight to the functions.
 */
#include <gtest/gtest.h>

#include "browser/web_browser.h"
#include "forms/msgbox.h"
#include "maintenance/sms/gateway_request.h"
#include "maintenance/sms/gateway_result.h"
#include "maintenance/sms/peer_failure.h"
#include "maintenance/sms/provider_pages.h"
#include "maintenance/sms/sms_profile.h"
#include "sms_test_environment.h"

namespace {

using testsupport::FakeHttpServer;

TEST(InternationalNumber, OnlyALeadingZeroBecomesTheCountryPrefix) {
    // Pairs of input and expected result. "0803..." loses its zero and gains 234, a lone "0" is
    // left with the prefix alone, and the zero in "80" stays because it does not lead. A number
    // that already starts with 234 or a plus sign is unchanged.
    const std::pair<QString, QString> cases[] = {{"08031234567", "2348031234567"},
                                                 {"2348031234567", "2348031234567"},
                                                 {"0", "234"},
                                                 {"", ""},
                                                 {"+2348031234567", "+2348031234567"},
                                                 {"80", "80"}};
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(sms::ToInternationalNumber(number), expected) << number.toStdString();
}

TEST(RecipientList, DropsEveryBlankAndNothingElse) {
    // Blanks before, inside and after the numbers go, while the comma that separates two
    // recipients stays.
    EXPECT_EQ(sms::recipientList(" 0803 123, 234805 "), "0803123,234805");
}

// The page text of one request made through the browser object.
QString fetch(const QUrl& url) {
    // The browser lives just for this one request. The wait has to finish before the document is
    // read, and a document without body text counts as an empty page.
    browser::WebBrowser web;
    web.Navigate(url);
    EXPECT_TRUE(browser::waitUntilComplete(&web));
    return web.Document()->bodyText.value_or(QString());
}

TEST(GatewaySendRequest, ReachesTheGatewayWithEveryValueAsTyped) {
    smstest::SmsTestEnvironment env;
    env.server.answer("1801");
    // Each special character would damage an unencoded address: "%" starts an escape, "&" ends the
    // value, "+" can be read as a blank and "#" starts the fragment, which is not sent.
    const QString message = "Pay 50% & 3+4=7 #1\r\nNow";
    const QUrl url = sms::gatewaySendRequest(env.server.host(), sms::smsConfig().gatewayAccount,
                                             sms::recipientList("2348031234567, 0805"), message);
    EXPECT_EQ(fetch(url), "1801");
    // An assertion that stops the test, because the next line takes the first element.
    ASSERT_EQ(env.server.targets().size(), 1);
    const QByteArray target = env.server.targets()[0];
    EXPECT_TRUE(
        target.startsWith("/API/WebSMS/Http/v1.0a/index.php?username=Kestrova"
                          "&password=9046207759&sender=Brantisol&to="))
        << target.constData();
    // Compared undecoded, so that the encoding itself is pinned: a blank is %20 and not "+", and
    // the line break travels as %0D%0A.
    EXPECT_TRUE(target.contains("Pay%2050%25%20%26%203%2B4%3D7%20%231%0D%0ANow"));
    const std::pair<QString, QString> values[] = {
        {"to", "2348031234567,0805"}, {"message", message}, {"reqid", "1"}, {"format", "{text}"}};
    for (const auto& [key, value] : values)
        EXPECT_EQ(FakeHttpServer::queryValue(target, key), value) << key.toStdString();
}

TEST(GatewaySendRequest, TakesTheAccountFromTheSettings) {
    smstest::SmsTestEnvironment env;
    // Left unencoded, "other&user" would arrive as the user name "other" plus a stray parameter
    // "user".
    env.setSetting("SMS/GatewayAccount", "other&user");
    env.setSetting("SMS/GatewayPassword", "p=w");
    fetch(sms::gatewaySendRequest(env.server.host(), sms::smsConfig().gatewayAccount, "1", "m"));
    ASSERT_EQ(env.server.targets().size(), 1);
    EXPECT_EQ(FakeHttpServer::queryValue(env.server.targets()[0], "username"), "other&user");
    EXPECT_EQ(FakeHttpServer::queryValue(env.server.targets()[0], "password"), "p=w");
}

// One gateway reply with the text and the icon of the box it must lead to.
struct ResultCase {
    QString reply;
    QString prompt;
    int icon;
};

TEST(GatewayResultBox, EachCodeHasItsTextAndEverythingElseMeansNotSent) {
    // The 14-character sender id is longer than its field, so the box for 1807 must show it cut to
    // 11, "BrantisolMa". The password has 6 characters but the box for 1803 shows 8 asterisks, so
    // neither the password nor its length appears.
    const sms::SmsProfile profile{"kestrova", "s3cret", "BrantisolMaint", false};
    const QString notSent =
        "The Message Could not be sent.\r\nPlease confirm that you have internet access.";
    // Besides the ten codes, the table holds near misses. "18010" begins with the code for success
    // and "1810" follows directly after the last code, so a match on the beginning or a loose
    // range would fail here.
    const ResultCase cases[] = {
        {"1800", "The Requested Operation Has Timed Out\r\nThe Message Was Not Sent.",
         forms::vbExclamation},
        {"1801", "Message Sent Succesfully.", forms::vbInformation},
        {"1802",
         "Invalid Username. Please confirm the user has been created at the service "
         "provider.\r\nCurrent User: kestrova",
         forms::vbExclamation},
        {"1803",
         "Invalid password. Please confirm the password at the service provider.\r\n"
         "Current Password: ********",
         forms::vbExclamation},
        {"1804", "Insufficient Credit. Please recharge your account.", forms::vbExclamation},
        {"1805", "Invalid URL submission.", forms::vbExclamation},
        {"1806", "Invalid Mobile Number.\r\nPlease verify mobile numbers.", forms::vbExclamation},
        {"1807",
         "Invalid Sender Id.\r\nThe Sender Id may be too long or contains an invalid character. "
         "Current Sender Id:BrantisolMa",
         forms::vbExclamation},
        {"1808", "Invalid Message Lenght.\r\nThe Message is too long.", forms::vbExclamation},
        {"1809", "The Message Is Empty.", forms::vbExclamation},
        {"", notSent, forms::vbExclamation},
        {"18010", notSent, forms::vbExclamation},
        {"180x", notSent, forms::vbExclamation},
        {"1810", notSent, forms::vbExclamation},
        {"<html>error</html>", notSent, forms::vbExclamation},
    };
    for (const ResultCase& c : cases) {
        const sms::ResultBox box = sms::gatewayResultBox(c.reply, profile);
        EXPECT_EQ(box.prompt, c.prompt) << c.reply.toStdString();
        EXPECT_EQ(box.style, c.icon) << c.reply.toStdString();
    }
}

TEST(GatewayResultBox, ShortSenderIdFillsItsField) {
    const sms::SmsProfile profile{"u", "", "Brant", false};
    // The name's 5 letters are followed by 6 blanks, which makes the field's 11 characters.
    EXPECT_TRUE(sms::gatewayResultBox("1807", profile).prompt.endsWith("Id:Brant      "));
}

// A request that went out and brought no answer may have been acted on: it is of unknown
// fate when it was stopped, or when the time-out passed or the connection ended while the peer
// had it; a time-out or an end before the request was written, or any failure that left no
// request with the peer, means it did not go.
TEST(UnknownFate, OnlyARequestThePeerMayHaveActedOn) {
    using browser::NavigationFailure;
    using sms::UnknownFate;
    // The TimedOut and Dropped pairs differ in requestSent alone, so the flag must decide there.
    // For Stopped it must make no difference, and a request without a failure has no unknown fate
    // even though it was sent.
    const struct {
        NavigationFailure failure;
        bool requestSent;
        UnknownFate fate;
    } cases[] = {
        {NavigationFailure::TimedOut, true, UnknownFate::TimedOut},
        {NavigationFailure::TimedOut, false, UnknownFate::None},
        {NavigationFailure::Dropped, true, UnknownFate::Dropped},
        {NavigationFailure::Dropped, false, UnknownFate::None},
        {NavigationFailure::Stopped, true, UnknownFate::Stopped},
        {NavigationFailure::Stopped, false, UnknownFate::Stopped},
        {NavigationFailure::Unreachable, false, UnknownFate::None},
        {NavigationFailure::None, true, UnknownFate::None},
    };
    for (const auto& c : cases) {
        // No request is made: the document is filled by hand with the two fields that the decision
        // depends on.
        browser::HtmlDocument document;
        document.failure = c.failure;
        document.requestSent = c.requestSent;
        EXPECT_EQ(sms::unknownFate(document), c.fate) << int(c.failure) << " " << c.requestSent;
    }
}

TEST(ProviderPages, LogInCheckAndBalanceReadTheReply) {
    // Case and surrounding white space do not matter, but the rest must match whole: "true." is
    // refused.
    EXPECT_TRUE(sms::loginAccepted("  TRUE \r\n"));
    for (const char* refused : {"false", "", "true.", "<b>error</b>"})
        EXPECT_FALSE(sms::loginAccepted(refused)) << refused;
    // The credit comes back as the provider wrote it, thousands separators included, with the
    // blanks and the line end around it removed.
    for (const char* credit : {"125.5", "1,000", "12,345,678.25", "0", "-3", "1000"})
        EXPECT_EQ(sms::creditOf(QStringLiteral(" %1 \r\n").arg(credit)), credit) << credit;
    // Commas must part groups of exactly three digits, and a decimal point needs digits after it.
    // "nan", "inf", "1e3" and "&H10" are forms that a general number conversion may accept but
    // that are no credit.
    for (const char* notANumber : {"", "n/a", "12 units", "1,00", "1,0000", ",100", "1.000,5",
                                   "nan", "inf", "1e3", "&H10", "1.", "1,000."})
        EXPECT_FALSE(sms::creditOf(notANumber).has_value()) << notANumber;
}

TEST(ProviderPages, RequestsCarryTheProfileEncoded) {
    // The "&" inside the password has to become %26; otherwise the password would end at "p" and
    // "w" would be a parameter of its own.
    const QUrl login = sms::loginCheckRequest("provider.example", "a b", "p&w");
    EXPECT_EQ(login.toEncoded(),
              "http://provider.example/bulksms/login.php?username=a%20b&password=p%26w");
    EXPECT_EQ(sms::balanceRequest("provider.example", "u", "p").path(), "/bulksms/acctbals.php");
}

}  // namespace
