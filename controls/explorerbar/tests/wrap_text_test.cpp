#include "explorerbar/wrap_text.h"
#include "testsupport/case_name.h"

#include <gtest/gtest.h>

namespace {

// Every character 6 pixels wide.
int width(const QString& s) {
    return int(s.size()) * 6;
}

struct WrapCase {
    const char* text;
    int maxWidth;
    const char* wrapped;
    int lines;
};

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, WrapsGreedilyAndKeepsLineBreaks) {
    const WrapCase& c = GetParam();
    int lines = 0;
    EXPECT_EQ(explorerbar::WrapText(QString::fromLatin1(c.text), c.maxWidth, lines, width),
              QString::fromLatin1(c.wrapped));
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    ::testing::Values(WrapCase{"short text", 200, "short text", 1},
                      // "one two" is 42 wide: not below 42, so "two" starts a line.
                      WrapCase{"one two three", 42, "one\r\ntwo\r\nthree", 3},
                      WrapCase{"one two three", 60, "one two\r\nthree", 2},
                      WrapCase{"first\r\nsecond line", 200, "first\r\nsecond line", 2},
                      WrapCase{"a\r\n\r\nb", 200, "a\r\n\r\nb", 3},
                      // A first word wider than the room starts with an empty line.
                      WrapCase{"enormous word", 30, "\r\nenormous\r\nword", 3},
                      WrapCase{"", 100, "", 1}),
    [](const auto& test) {
        return testsupport::caseName({test.param.text, "In" + std::to_string(test.param.maxWidth)});
    });

}  // namespace
