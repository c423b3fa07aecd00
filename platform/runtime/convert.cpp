/*
 * Turns numbers into text and text into numbers, and narrows doubles to 16 and 32 bits with a
 * range check. Reading comes in two strengths: Val takes the longest numeric prefix and falls back
 * to 0, while CDbl lets IsNumeric judge the whole text first and raises a type mismatch if it
 * refuses. CBool builds on CDbl. Both text forms of a double share formatSignificant and differ in
 * the digits they keep.
 */
#include "runtime/convert.h"

#include <cmath>
#include <limits>

#include "runtime/error.h"

namespace rt {
namespace {

template <typename Int>
Int roundedInto(double value) {
    if (std::isnan(value)) raise(err::Overflow);
    const double r = roundHalfEven(value);
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        raise(err::Overflow);
    return static_cast<Int>(r);
}

// Narrower than QString::trimmed, which CBool, IsNumeric and CDbl use: tabs and line breaks
// survive Trim.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ');
}

// Reads "&H..." or "&O..." from position i (at the '&'); sets ok when digits followed and
// end to the position after the last digit read.
double readRadix(const QString& s, int i, bool* ok, int* end = nullptr) {
    // Both callers have checked that H or O follows the '&', so whatever is not H counts as octal.
    const QChar kind = s.at(i + 1).toUpper();
    const int base = kind == QLatin1Char('H') ? 16 : 8;
    int j = i + 2;
    qint64 v = 0;
    int digits = 0;
    for (; j < s.size(); ++j) {
        const int d = s.at(j).isDigit() ? s.at(j).digitValue()
                      : (base == 16 && s.at(j).toUpper() >= QLatin1Char('A') &&
                         s.at(j).toUpper() <= QLatin1Char('F'))
                          ? s.at(j).toUpper().unicode() - 'A' + 10
                          : -1;
        if (d < 0 || d >= base) break;
        v = v * base + d;
        ++digits;
        // Stopping here keeps v from overflowing. j stays on the current digit, so end falls short
        // of the text and IsNumeric refuses it.
        if (v > 0xFFFFFFFFLL) break;
    }
    *ok = digits > 0;
    if (end) *end = j;
    // Up to 16 bits the value is an Integer, up to 32 bits a Long: both signed.
    if (v <= 0xFFFF && (base == 16 ? digits <= 4 : v <= 0xFFFF))
        return double(int16_t(uint16_t(v)));
    // The digit count matters in hex: &HFFFF is -1, but &H0FFFF has five digits, lands here and is
    // 65535.
    return double(int32_t(uint32_t(v)));
}

QString formatSignificant(double value, int digits) {
    if (value == 0) return QStringLiteral("0");
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
    // Round to the significant digits first: that decides the exponent shown.
    const QString e = QString::number(value, 'e', digits - 1);
    const double rounded = e.toDouble();
    const double magnitude = std::fabs(rounded);
    // With 15 digits, 999999999999999.9 has already rounded to 1E+15 and takes this branch;
    // testing the raw value would miss it.
    if (magnitude >= std::pow(10.0, digits) || magnitude < 1e-4) {
        // Mantissa without trailing zeros, exponent as E+15 / E-05.
        QString mant = e.section(QLatin1Char('e'), 0, 0);
        const int exp = e.section(QLatin1Char('e'), 1, 1).toInt();
        if (mant.contains(QLatin1Char('.'))) {
            while (mant.endsWith(QLatin1Char('0')))
                mant.chop(1);
            if (mant.endsWith(QLatin1Char('.'))) mant.chop(1);
        }
        return QStringLiteral("%1E%2%3")
            .arg(mant, exp < 0 ? QStringLiteral("-") : QStringLiteral("+"))
            .arg(std::abs(exp), 2, 10, QLatin1Char('0'));
    }
    // 123.456 at 15 digits gets 14 - 2 = 12 decimals, and the zeros are cut below. The max is
    // needed because log10 of 999999999999999 rounds up to 15, which would ask for -1 decimals.
    QString s = QString::number(rounded, 'f',
                                std::max(0, digits - 1 - int(std::floor(std::log10(magnitude)))));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

}  // namespace

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. nearbyint follows the thread's rounding
// mode, so changing that mode would change CInt and CLng too.
double roundHalfEven(double value) {
    return std::nearbyint(value);
}  // FE_TONEAREST default

int16_t CInt(double value) {
    return roundedInto<int16_t>(value);
}

int32_t CLng(double value) {
    return roundedInto<int32_t>(value);
}

int16_t addInteger(int16_t a, int16_t b) {
    const int32_t sum = int32_t(a) + int32_t(b);
    if (sum < INT16_MIN || sum > INT16_MAX) raise(err::Overflow);
    return static_cast<int16_t>(sum);
}

// The words are tried first because CDbl raises on them, as it does on empty text.
bool CBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return CDbl(t) != 0;
}

QString LTrim(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    return text.mid(i);
}

QString RTrim(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && isBlank(text.at(n - 1)))
        --n;
    return text.left(n);
}

QString Trim(const QString& text) {
    return LTrim(RTrim(text));
}

double Val(const QString& text) {
    // Blanks, tabs and line feeds are passed over everywhere in the number.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) s.append(c);
    if (s.size() >= 2 && s.at(0) == QLatin1Char('&') &&
        (s.at(1).toUpper() == QLatin1Char('H') || s.at(1).toUpper() == QLatin1Char('O'))) {
        bool ok = false;
        const double v = readRadix(s, 0, &ok);
        return ok ? v : 0;
    }
    // Longest prefix of the form [sign] digits [. digits] [(E|D) [sign] digits].
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) ++i;
    const qsizetype mantissaStart = i;
    while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128)
        ++i;
    if (i < n && s.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128)
            ++i;
    }
    // A sign, a point or both without a digit is no number.
    if (i == mantissaStart || (i == mantissaStart + 1 && s.at(mantissaStart) == QLatin1Char('.')))
        return 0;
    qsizetype end = i;
    if (i < n && (s.at(i).toUpper() == QLatin1Char('E') || s.at(i).toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        if (j < n && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-'))) ++j;
        const qsizetype expStart = j;
        while (j < n && s.at(j).isDigit() && s.at(j).unicode() < 128)
            ++j;
        // The exponent counts only if a digit follows: "2E+" reads as 2.
        if (j > expStart) end = j;
    }
    QString number = s.left(end);
    number.replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('e'));
    return number.toDouble();
}

bool IsNumeric(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    if (t.size() >= 3 && t.at(0) == QLatin1Char('&') &&
        (t.at(1).toUpper() == QLatin1Char('H') || t.at(1).toUpper() == QLatin1Char('O'))) {
        bool ok = false;
        int end = 0;
        readRadix(t, 0, &ok, &end);
        // Trailing characters disqualify the text: "&H1G" stops at the G, one short of its size.
        return ok && end == t.size();
    }
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

// The check makes this strict: "1 2" raises here, though Val alone would read 12.
double CDbl(const QString& text) {
    if (!IsNumeric(text)) raise(err::TypeMismatch);
    return Val(text.trimmed());
}

QString CStr(double value) {
    return formatSignificant(value, 15);
}

// Seven digits hide the error that widening exposes: 0.1f is about 0.1000000015 as a double but
// prints as 0.1.
QString CStrSingle(float value) {
    return formatSignificant(double(value), 7);
}

// The leading blank stands where a minus would: 5 gives " 5", -5 gives "-5".
QString Str(double value) {
    const QString s = CStr(value);
    return value >= 0 ? QLatin1Char(' ') + s : s;
}

}  // namespace rt
