// One number section of a format text: digit placeholders filled from the right (the
// leftmost one takes every digit left over), grouping, scaling, percent, exponent and the
// literal text between them.

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/format_parts.h"

namespace rt::format {

namespace {

enum class Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal };

struct Token {
    Kind kind;
    QString text;       // a literal; for an exponent its letter
    bool plus = false;  // an exponent that shows "+" for positive powers
};

bool isDigit(const Token& t) {
    return t.kind == Kind::Zero || t.kind == Kind::Hash;
}

// Sorts the characters once, so that the later passes need not know quotes or escapes. A second
// point, a point or comma after the exponent, and an E without a sign become literals; so does any
// character with no meaning of its own.
std::vector<Token> tokenize(const QString& section) {
    std::vector<Token> out;
    bool seenPoint = false;
    bool seenExponent = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            out.push_back({Kind::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\' && i + 1 < section.size()) {
            out.push_back({Kind::Literal, QString(section[++i])});
        } else if (c == u'0') {
            out.push_back({Kind::Zero, {}});
        } else if (c == u'#') {
            out.push_back({Kind::Hash, {}});
        } else if (c == u'.' && !seenPoint && !seenExponent) {
            seenPoint = true;
            out.push_back({Kind::Point, {}});
        } else if (c == u',' && !seenExponent) {
            out.push_back({Kind::Comma, {}});
        } else if (c == u'%') {
            out.push_back({Kind::Percent, {}});
        } else if ((c == u'E' || c == u'e') && !seenExponent && i + 1 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            seenExponent = true;
            out.push_back({Kind::Exponent, QString(c), section[++i] == u'+'});
        } else {
            out.push_back({Kind::Literal, QString(c)});
        }
    }
    return out;
}

// The digits of a non-negative number rounded to `decimals` places, halves away from zero,
// read from its 15 significant digits so that 2.675 rounds as written. The integer part has
// no leading zeros ("" for 0).
struct Digits {
    QString integer;
    QString fraction;
};

// 2.675 to two places: the digits are 267500000000000 with the point after 1, keep is 3, and the
// next digit 5 turns 267 into 268, so the result is 2 and 68.
Digits roundedDigits(double value, int decimals) {
    const QString e = QString::number(value, 'e', 14);  // d.ddddddddddddddde+XX
    const qsizetype ePos = e.indexOf(u'e');
    QString all = e.left(ePos).remove(u'.');
    qsizetype point = e.mid(ePos + 1).toInt() + 1;  // digits before the decimal point
    // 0.00123 has exponent -3 and so point -2; two zeros in front make the digits 00123 and let
    // the fraction start at index 0.
    if (point < 0) {
        all.prepend(QString(-point, u'0'));
        point = 0;
    }
    const qsizetype keep = point + decimals;
    // Padding guarantees that all[keep], the digit that decides the rounding, exists, even for
    // 1E20 or many decimals.
    if (all.size() <= keep) all += QString(keep + 1 - all.size(), u'0');
    QString kept = all.left(keep);
    if (all[keep] >= u'5') {
        qsizetype i = kept.size() - 1;
        // The carry runs left through nines. When it leaves the front, the number has one more
        // integer digit: 9.99 to one place has 99 kept, which becomes 100 with point 2, so 10 and
        // 0.
        for (; i >= 0 && kept[i] == u'9'; --i)
            kept[i] = u'0';
        if (i >= 0) {
            kept[i] = QChar(kept[i].unicode() + 1);
        } else {
            kept.prepend(u'1');
            ++point;
        }
    }
    Digits d{kept.left(point), kept.mid(point)};
    qsizetype lead = 0;
    // No leading zeros remain, so the size of integer is the count of digits to place, and a 0
    // placeholder supplies the zero of 0.5.
    while (lead < d.integer.size() && d.integer[lead] == u'0')
        ++lead;
    d.integer.remove(0, lead);
    return d;
}

struct Layout {
    std::vector<Token> tokens;
    size_t mantissaEnd = 0;  // the exponent token, or the end
    size_t pointAt = 0;      // the decimal point, or mantissaEnd
    int integerPlaces = 0;
    int decimalPlaces = 0;
    int exponentZeros = 0;
    bool grouping = false;
    int scaling = 0;  // divisions by 1000
    int percents = 0;
};

Layout analyse(const QString& section) {
    Layout l{tokenize(section)};
    const size_t n = l.tokens.size();
    l.mantissaEnd = n;
    for (size_t i = 0; i < n; ++i)
        if (l.tokens[i].kind == Kind::Exponent) l.mantissaEnd = i;
    // Without a point the index equals mantissaEnd, so a test against pointAt covers the whole
    // integer part in either case.
    l.pointAt = l.mantissaEnd;
    for (size_t i = 0; i < l.mantissaEnd; ++i)
        if (l.tokens[i].kind == Kind::Point) l.pointAt = i;
    for (size_t i = 0; i < n; ++i) {
        const Token& t = l.tokens[i];
        if (t.kind == Kind::Percent) ++l.percents;
        if (!isDigit(t)) continue;
        if (i > l.mantissaEnd)
            l.exponentZeros += t.kind == Kind::Zero;
        else if (i > l.pointAt)
            ++l.decimalPlaces;
        else
            ++l.integerPlaces;
    }
    // A comma between integer placeholders groups; commas after the last one (before the
    // decimal point or at the end of the digits) each divide by 1000.
    bool digitBefore = false;
    // "#,##0" sets grouping and "0,," gives scaling 2. A comma before the first placeholder, or
    // one separated by literal text from a later placeholder, does nothing.
    for (size_t i = 0; i < l.pointAt; ++i) {
        if (isDigit(l.tokens[i])) digitBefore = true;
        if (l.tokens[i].kind != Kind::Comma || !digitBefore) continue;
        size_t next = i + 1;
        while (next < l.pointAt && l.tokens[next].kind == Kind::Comma)
            ++next;
        bool digitAfter = false;
        for (size_t j = next; j < l.pointAt; ++j)
            digitAfter = digitAfter || isDigit(l.tokens[j]);
        if (next < l.pointAt && isDigit(l.tokens[next])) {
            l.grouping = true;
        } else if (!digitAfter) {
            l.scaling += int(next - i);
            i = next - 1;
        }
    }
    // Commas after the last decimal placeholder divide as well.
    size_t lastDecimal = l.pointAt;
    // "0.0," divides by 1000, while the comma in "0.0,0" stands before the last placeholder and is
    // passed over.
    for (size_t i = l.pointAt; i < l.mantissaEnd; ++i)
        if (isDigit(l.tokens[i])) lastDecimal = i;
    if (l.pointAt < l.mantissaEnd)
        for (size_t i = lastDecimal + 1; i < l.mantissaEnd; ++i)
            l.scaling += l.tokens[i].kind == Kind::Comma;
    return l;
}

// The integer digits spread over the placeholders: each placeholder's text, left to right.
std::vector<QString> integerPieces(const Layout& l, const QString& digits) {
    // One piece per placeholder keeps literals in their places: 5551234 under "000-0000" gives
    // "555-1234".
    std::vector<QString> pieces(size_t(l.integerPlaces));
    std::vector<Kind> kinds;
    for (size_t i = 0; i < l.pointAt; ++i)
        if (isDigit(l.tokens[i])) kinds.push_back(l.tokens[i].kind);
    const QString sep = locale().groupSeparator();
    qsizetype left = digits.size();  // digits not yet placed
    int written = 0;                 // digits written so far, from the right
    auto put = [&](QString& piece, QChar digit) {
        // The separator belongs to the digit on its left. 1234567 under "#,##0" gives the pieces
        // "1,234,", "5", "6" and "7" where the comma groups.
        if (l.grouping && written > 0 && written % 3 == 0) piece.prepend(sep);
        piece.prepend(digit);
        ++written;
    };
    for (int p = l.integerPlaces - 1; p >= 0; --p) {
        QString& piece = pieces[size_t(p)];
        if (left > 0)
            put(piece, digits[--left]);
        else if (kinds[size_t(p)] == Kind::Zero)
            put(piece, u'0');
        if (p == 0)
            while (left > 0)
                put(piece, digits[--left]);
    }
    return pieces;
}

}  // namespace

// Expects value to be zero or positive, since neither the logarithm nor the digits handle a sign;
// sectionsOf adds the minus.
NumberText formatNumberSection(double value, const QString& section) {
    const Layout l = analyse(section);
    // 0.125 under "0.0%" becomes 12.5, and 1234567 under "0.0,," becomes 1.234567, shown as 1.2.
    value *= std::pow(100.0, l.percents) / std::pow(1000.0, l.scaling);
    const bool hasExponent = l.mantissaEnd < l.tokens.size();

    int exponent = 0;
    Digits d = roundedDigits(value, l.decimalPlaces);
    // Zero has no logarithm and keeps power 0.
    if (hasExponent && value != 0) {
        const int places = std::max(1, l.integerPlaces);
        // The power leaves as many integer digits as there are places: 12345 under "000.0E+00" has
        // a floored logarithm of 4, less 2 is 2, so 123.45 is shown as 123.5E+02.
        exponent = int(std::floor(std::log10(value))) - (places - 1);
        d = roundedDigits(value / std::pow(10.0, exponent), l.decimalPlaces);
        // Rounding can add a digit: 9.99 under "0.0E+00" becomes 10.0, so the power goes up by one
        // and the result is 1.0E+01.
        if (d.integer.size() > places)
            d = roundedDigits(value / std::pow(10.0, ++exponent), l.decimalPlaces);
    }

    // Trailing zeros at # places after the decimal point are left out.
    std::vector<Kind> decimalKinds;
    for (size_t i = l.pointAt + 1; i < l.mantissaEnd; ++i)
        if (isDigit(l.tokens[i])) decimalKinds.push_back(l.tokens[i].kind);
    QString fraction = d.fraction;
    // The fraction has one digit per decimal placeholder, so its size also finds the last one's
    // kind. For 1.5 the digits 50 lose their zero under "0.0#" and keep it under "0.00".
    while (!fraction.isEmpty() && fraction.endsWith(u'0') &&
           decimalKinds[size_t(fraction.size() - 1)] == Kind::Hash)
        fraction.chop(1);

    NumberText out;
    out.zero = d.integer.isEmpty() &&
               std::all_of(d.fraction.begin(), d.fraction.end(), [](QChar c) { return c == u'0'; });
    const std::vector<QString> pieces = integerPieces(l, d.integer);
    size_t integerIndex = 0;
    size_t decimalIndex = 0;
    for (size_t i = 0; i < l.tokens.size(); ++i) {
        const Token& t = l.tokens[i];
        switch (t.kind) {
            case Kind::Zero:
            case Kind::Hash:
                // Placeholders after the exponent write nothing here, since the Exponent case
                // writes the whole power.
                if (i < l.pointAt)
                    out.text += pieces[integerIndex++];
                else if (i < l.mantissaEnd && decimalIndex < size_t(fraction.size()))
                    out.text += fraction[qsizetype(decimalIndex++)];
                break;
            case Kind::Point:
                // With no integer placeholder there is no piece to hold the integer digits, so
                // they go in front of the point: under ".0" 12.5 gives "12.5" and 0.5 gives ".5".
                if (l.integerPlaces == 0) out.text += d.integer;
                out.text += locale().decimalPoint();
                break;
            case Kind::Comma:
                break;
            case Kind::Percent:
                out.text += u'%';
                break;
            case Kind::Exponent: {
                if (l.integerPlaces == 0 && l.pointAt == l.mantissaEnd) out.text += d.integer;
                out.text += t.text;
                if (exponent < 0)
                    out.text += u'-';
                else if (t.plus)
                    out.text += u'+';
                // The width is a minimum: a power of 4 under "E+00" gives 04, while 123 stays
                // whole.
                out.text += QStringLiteral("%1").arg(std::abs(exponent), l.exponentZeros, 10,
                                                     QLatin1Char('0'));
                break;
            }
            case Kind::Literal:
                out.text += t.text;
                break;
        }
    }
    return out;
}

QString literalText(const QString& section) {
    QString out;
    // Reading through tokenize drops quote marks, escaping backslashes and placeholders alike.
    for (const Token& t : tokenize(section))
        if (t.kind == Kind::Literal) out += t.text;
    return out;
}

}  // namespace rt::format
