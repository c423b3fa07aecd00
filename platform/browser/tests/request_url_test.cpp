/*
 * Checks that a request address carries its query values through percent-encoding unchanged, and
 * that the form meant for logs leaves out the query and the user part.
 */
#include <gtest/gtest.h>

#include "browser/request_url.h"

namespace {

// The message holds the characters that would otherwise split or alter a query: a bare & would
// start a new parameter and a bare # would cut the address off.
TEST(RequestUrl, EncodesEveryValueSoItArrivesUnchanged) {
    const QString message = QString::fromUtf8("A&B+C%D#E=F G\r\n\u00e9?/");
    const QUrl url = browser::requestUrl("gateway.example:8080", "/API/index.php",
                                         {{"to", "2348031234567"}, {"message", message}});
    const QByteArray wire = url.toEncoded();
    EXPECT_EQ(wire,
              "http://gateway.example:8080/API/index.php?to=2348031234567&message="
              "A%26B%2BC%25D%23E%3DF%20G%0D%0A%C3%A9%3F%2F");
    // The 8 skips "message=" itself, so just the encoded value is decoded.
    EXPECT_EQ(QUrl::fromPercentEncoding(wire.mid(wire.indexOf("message=") + 8)), message);
}

TEST(RequestUrl, LoggableFormDropsQueryAndUser) {
    const QUrl url = browser::requestUrl("host", "/login.php", {{"password", "secret"}});
    EXPECT_EQ(browser::loggableUrl(url), "http://host/login.php");
    EXPECT_FALSE(browser::loggableUrl(QUrl("http://user:pw@host/x")).contains("pw"));
}

}  // namespace
