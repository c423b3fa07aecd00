/*
 * Runs the page text conversion over a table of replies and compares the visible text with what a
 * reader should see. Each row gives raw bytes and a content type; a single parameterised test
 * feeds them to pageText, so a new conversion rule needs only a new row.
 */
#include <gtest/gtest.h>

#include "browser/page_text.h"

namespace {

struct PageCase {
    const char* name;
    QByteArray content;
    QString contentType;
    QString expected;
};

class PageText : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageText, GivesTheShownText) {
    const PageCase& c = GetParam();
    EXPECT_EQ(browser::pageText(c.content, c.contentType), c.expected);
}

// The type steers the result: plain text keeps " 1801\r\n" byte for byte, while HTML folds the
// same blanks down to "1801". In the two rows without a named charset, valid UTF-8 wins and
// anything else falls back: 0x80 cannot start a UTF-8 character, so it becomes the euro sign of
// windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Replies, PageText,
    ::testing::Values(
        PageCase{"PlainTextKeepsItsBlanks", " 1801\r\n", "text/plain", " 1801\r\n"},
        PageCase{"HtmlFoldsBlanksAndTrims", "<html><body>\n  1801 \n</body></html>", "text/html",
                 "1801"},
        PageCase{"OnlyTheBodyShows",
                 "<html><head><title>Gateway</title><style>p{x:1}</style></head>"
                 "<body><script>var a = '<b>no</b>';</script><p>true</p></body></html>",
                 "text/html; charset=utf-8", "true"},
        PageCase{"BlocksBreakLines", "<body><p>Balance</p><div>125.5<br>units</div></body>",
                 "text/html", "Balance\r\n125.5\r\nunits"},
        PageCase{"ReferencesDecoded", "<body>A &amp; B &lt;C&gt; &#233;&#x41;&nbsp;&bogus;</body>",
                 "text/html", QString::fromUtf8("A & B <C> \u00e9A\u00a0&bogus;")},
        PageCase{"CommentsDropped", "<body>12<!-- <p>hidden</p> -->3</body>", "text/html", "123"},
        PageCase{"HtmlSniffedWithoutType", "<!DOCTYPE html><html><body><b>1804</b></body></html>",
                 "", "1804"},
        PageCase{"NamedCharsetWindows1252", "caf\xe9", "text/plain; charset=windows-1252",
                 QString::fromUtf8("caf\u00e9")},
        PageCase{"InvalidUtf8ReadAsWindows1252", "\x80 5", "", QString::fromUtf8("\u20ac 5")},
        PageCase{"Utf8ByDefault", "\xc3\xa9", "text/plain", QString::fromUtf8("\u00e9")},
        PageCase{"UnfinishedTagShowsNothingAfterIt", "<body>ok<b", "text/html", "ok"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
