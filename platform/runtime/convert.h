#pragma once
// The value conversions the system's code relies on: rounding halves to even, 16-bit
// Integer and Boolean with overflow, Trim of blanks, Val and CDbl of text with "&H"/"&O",
// CBool of text, and numbers as text with 15 (Double) or 7 (Single) significant digits.

#include <QString>
#include <cstdint>

namespace rt {

constexpr int16_t vbTrue = -1;
constexpr int16_t vbFalse = 0;

// Nearest whole number, halves to the even neighbour (19.5 -> 20, 22.5 -> 22).
double roundHalfEven(double value);

// Integer (16-bit) and Long (32-bit) conversions: rounded halves to even, error 6 when
// the result does not fit.
int16_t CInt(double value);
int32_t CLng(double value);
// A 16-bit sum or product that raises error 6 on overflow, where a counter's visible
// behaviour depends on it.
int16_t addInteger(int16_t a, int16_t b);

// Boolean as stored in 16 bits: True is -1.
constexpr int16_t CBoolInt(bool value) {
    return value ? vbTrue : vbFalse;
}
// "True"/"False" in any case, or a number (non-zero is True); otherwise error 13.
bool CBool(const QString& text);

// Removes leading and trailing blanks (spaces only, not tabs or line breaks).
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// The number at the start of the text: leading blanks, tabs and line feeds are skipped,
// blanks inside the number are ignored, "&H"/"&O" read hexadecimal/octal (16-bit when the
// digits fit four hex digits, as the system's Val does), reading stops at the first
// character that cannot continue the number; 0 when there is none.
double Val(const QString& text);
// The text as a number, error 13 when it is not one.
double CDbl(const QString& text);
// Whether CDbl would succeed.
bool IsNumeric(const QString& text);

// Number as text: 15 significant digits, no trailing zeros, "E+15" style exponents
// outside 1E-4 .. 1E15 (CStr of a Double).
QString CStr(double value);
// The same with 7 significant digits (CStr of a Single).
QString CStrSingle(float value);
// CStr with a leading blank for a non-negative number (Str).
QString Str(double value);

}  // namespace rt
