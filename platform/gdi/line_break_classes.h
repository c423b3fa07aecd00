#pragma once
// The classes of Unicode's line breaking (by their names there) that the printable ASCII
// characters have, one bit each, as the walk over a text's line breaks (line_breaks.h) reads
// them: Blank (no bit) for a blank, which ends a word, and Other for any other character, which
// the walk asks Qt's boundary finder about.

#include <QChar>
#include <array>
#include <cstdint>

namespace gdi::line_break {

using Classes = uint16_t;
enum : Classes {
    Blank = 0,
    AL = 1 << 0,
    NU = 1 << 1,
    OP = 1 << 2,
    QU = 1 << 3,
    IS = 1 << 4,
    SY = 1 << 5,
    CP = 1 << 6,
    CL = 1 << 7,
    PR = 1 << 8,
    PO = 1 << 9,
    HY = 1 << 10,
    BA = 1 << 11,
    EX = 1 << 12,
    Other = 1 << 13,
};
inline constexpr int kClassCount = 14;

// Qt's rules never break after a letter, a digit, "(" or a quotation mark when an ASCII
// character follows; they may after any other class.
inline constexpr Classes kBreakableAfter = Classes(~(AL | NU | OP | QU));

// Hidden: each library reads its own copy directly, not through the dynamic linker's table.
[[gnu::visibility("hidden")]] inline constexpr std::array<Classes, 128> kAsciiClasses = [] {
    std::array<Classes, 128> classes{};
    classes.fill(Other);
    const auto set = [&](const char* characters, Classes lb) {
        for (const char* c = characters; *c; ++c)
            classes[size_t(*c)] = lb;
    };
    for (char c = 'a'; c <= 'z'; ++c)
        classes[size_t(c)] = classes[size_t(c - 'a' + 'A')] = AL;
    for (char c = '0'; c <= '9'; ++c)
        classes[size_t(c)] = NU;
    set(" \t\n\v\f\r", Blank);
    set("#&*<=>@^_`~", AL);
    set(",.:;", IS);
    set("/", SY);
    set("([{", OP);
    set(")]", CP);
    set("}", CL);
    set("$+\\", PR);
    set("%", PO);
    set("-", HY);
    set("|", BA);
    set("!?", EX);
    set("\"'", QU);
    return classes;
}();

// Blank or Other.
Classes classBeyondAscii(QChar c);

inline Classes classOf(QChar c) {
    return c.unicode() < kAsciiClasses.size() ? kAsciiClasses[c.unicode()] : classBeyondAscii(c);
}

// Whether Qt's rules allow no break inside a word of two characters or more, as far as its
// classes tell (those of its first and second characters, of all after the first, `rest`, and
// of those but the last, `restButLast`); false where they cannot tell. They allow none where
// every character is ASCII and none but the last of a class they may break after; none inside
// a number of two digits or more and separators ("12/05/2026", "08:00:00"); none between a sign
// and the digits after it ("+254716600042", "$12", "-5").
inline bool heldWholeByItsClasses(Classes first, Classes second, Classes rest,
                                  Classes restButLast) {
    if (!((first | restButLast) & kBreakableAfter) && !(rest & Other)) return true;
    if (first == NU && second == NU && !(rest & ~(NU | IS | SY))) return true;
    return (first & (PR | PO | CP | HY)) && rest == NU;
}

}  // namespace gdi::line_break
