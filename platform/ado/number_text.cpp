#include "ado/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "runtime/convert.h"

namespace ado::detail {
namespace {

constexpr int kDigits = 15;

constexpr std::array<uint64_t, 28> powersOf(uint64_t base) {
    std::array<uint64_t, 28> p{};
    uint64_t v = 1;
    for (auto& x : p) {
        x = v;
        v = v <= UINT64_MAX / base ? v * base : 0;
    }
    return p;
}
constexpr std::array<uint64_t, 28> kPow5 = powersOf(5);
constexpr std::array<uint64_t, 28> kPow10 = powersOf(10);  // exact up to 10^19

// A positive value rounded to a number of significant digits: value ~ digits * 10^(exponent
// - count + 1) with 10^(count - 1) <= digits < 10^count.
struct Decimal {
    uint64_t digits = 0;
    int exponent = 0;
    int count = 0;
};

// Reads to_chars' scientific form "d.ddde+XX".
Decimal parseScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    for (; p < last && *p != 'e'; ++p) {
        if (*p == '.') continue;
        d.digits = d.digits * 10 + uint64_t(*p - '0');
        ++d.count;
    }
    std::from_chars(p + (p[1] == '+' ? 2 : 1), last, d.exponent);
    return d;
}

// Whether the value is exactly digits * 10^power (digits > 0 below 10^17). A binary value
// m * 2^k (m odd, below 2^53) can only equal such a decimal when 5^|power| divides m (power
// >= 0) or the digits (power < 0), which bounds |power|.
bool isExactly(double value, uint64_t digits, int power) {
    if (power >= 0) {
        if (power > 22) return false;
        const double scaled = std::ldexp(value, -power);
        if (scaled != std::floor(scaled) || scaled >= 0x1p127) return false;
        return static_cast<unsigned __int128>(scaled) ==
               static_cast<unsigned __int128>(digits) * kPow5[size_t(power)];
    }
    const int j = -power;
    if (j > 24 || digits % kPow5[size_t(j)] != 0) return false;
    const double scaled = std::ldexp(value, j);
    return scaled < 0x1p64 && scaled == std::floor(scaled) &&
           uint64_t(scaled) == digits / kPow5[size_t(j)];
}

// The same rounding done exactly in integers, for the values lists mostly show (1e-5 to below
// 1e15): with value = m * 2^e, the digits are m * 2^e * 10^(14 - k) rounded, where 10^k is
// the value's leading power of ten. Nullopt outside that range.
std::optional<Decimal> roundedExactly(double value) {
    if (!(value >= 1e-5 && value < 1e15)) return std::nullopt;
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    const auto m = uint64_t(std::ldexp(fraction, 53));  // exact: 2^52 <= m < 2^53
    const int e = binaryExponent - 53;
    int k = int(std::floor(std::log10(value)));
    // log10 may miss the leading power by one either way near it: the digit count tells.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int p = kDigits - 1 - k;  // 0..19 in this range
        if (p < 0 || p > 19) return std::nullopt;
        const unsigned __int128 n = static_cast<unsigned __int128>(m) * kPow5[size_t(p)];
        const int shift = e + p;  // value * 10^p = n * 2^shift, shift from -69 to 16
        unsigned __int128 q = 0;
        bool up = false;
        if (shift >= 0) {
            q = n << shift;
        } else {
            const int s = -shift;
            q = n >> s;
            const unsigned __int128 rest = n - (q << s);
            up = rest >= (static_cast<unsigned __int128>(1) << (s - 1));
        }
        if (q >= kPow10[kDigits]) {
            ++k;
            continue;
        }
        if (q < kPow10[kDigits - 1]) {
            --k;
            continue;
        }
        Decimal d{uint64_t(q) + (up ? 1 : 0), k, kDigits};
        if (d.digits == kPow10[kDigits]) {
            d.digits = kPow10[kDigits - 1];
            ++d.exponent;
        }
        return d;
    }
    return std::nullopt;
}

// The value rounded to 15 significant digits with halves away from zero, as the general
// number formatting rounds. The correctly rounded 17 digits decide it except when they end
// in "50": then the value is either exactly the half (rounded up) or not (the library's
// 15-digit rounding, whose ties-to-even rule does not come into play, is right).
Decimal roundedSignificant(double value) {
    if (const std::optional<Decimal> exact = roundedExactly(value)) return *exact;
    std::array<char, 40> buf;
    auto shortest =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    Decimal d = parseScientific(buf.data(), shortest.ptr);
    if (d.count <= kDigits && value >= std::numeric_limits<double>::min()) {
        // The shortest text that reads back as a normal value lies nearer to it than half a
        // unit of the 15th digit, so it is the rounded value.
        d.digits *= kPow10[size_t(kDigits - d.count)];
        d.count = kDigits;
        return d;
    }
    auto seventeen = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::scientific, 16);
    d = parseScientific(buf.data(), seventeen.ptr);
    const uint64_t tail = d.digits % 100;
    uint64_t digits = d.digits / 100;
    if (tail == 50) {
        if (!isExactly(value, d.digits / 10, d.exponent - kDigits)) {
            auto fifteen = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                         std::chars_format::scientific, kDigits - 1);
            return parseScientific(buf.data(), fifteen.ptr);
        }
        ++digits;
    } else if (tail > 50) {
        ++digits;
    }
    d.digits = digits;
    d.count = kDigits;
    if (d.digits == kPow10[kDigits]) {
        d.digits = kPow10[kDigits - 1];
        ++d.exponent;
    }
    return d;
}

// Writes the digits without trailing zeros after the first `whole` of them, and a point
// there when some follow (no point for `whole` 0: the caller wrote "0.").
char* writeDigits(char* out, const Decimal& d, int whole) {
    std::array<char, kDigits> text;
    uint64_t v = d.digits;
    for (int i = kDigits - 1; i >= 0; --i) {
        text[size_t(i)] = char('0' + v % 10);
        v /= 10;
    }
    int used = kDigits;
    while (used > whole && text[size_t(used - 1)] == '0')
        --used;
    for (int i = 0; i < used; ++i) {
        if (i == whole && whole > 0) *out++ = '.';
        *out++ = text[size_t(i)];
    }
    return out;
}

}  // namespace

QString numberText(double value) {
    if (value == 0 || !std::isfinite(value)) return rt::CStr(value);
    const Decimal d = roundedSignificant(std::fabs(value));
    std::array<char, 48> buf;
    char* out = buf.data();
    if (value < 0) *out++ = '-';
    if (d.exponent >= kDigits || d.exponent <= -5) {
        out = writeDigits(out, d, 1);
        *out++ = 'E';
        *out++ = d.exponent < 0 ? '-' : '+';
        const int e = std::abs(d.exponent);
        if (e < 10) *out++ = '0';
        out = std::to_chars(out, buf.data() + buf.size(), e).ptr;
        return QString::fromLatin1(buf.data(), out - buf.data());
    }
    // The general routine writes the rounded value with as many decimals as the common
    // logarithm leaves room for; where that logarithm reaches the next power of ten (just
    // below 10^k) it drops a digit, which only that routine reproduces.
    const int shift = d.exponent - (kDigits - 1);  // decimal places the digits move by
    const double rounded = shift >= 0 ? double(d.digits) * double(kPow10[size_t(shift)])
                                      : double(d.digits) / double(kPow10[size_t(-shift)]);
    if (int(std::floor(std::log10(rounded))) != d.exponent) return rt::CStr(value);
    if (d.exponent >= 0) {
        out = writeDigits(out, d, d.exponent + 1);
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 1; i < -d.exponent; ++i)
            *out++ = '0';
        out = writeDigits(out, d, 0);
    }
    return QString::fromLatin1(buf.data(), out - buf.data());
}

QString integerText(int64_t value) {
    std::array<char, 24> buf{};
    const std::to_chars_result written = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return QString::fromLatin1(buf.data(), written.ptr - buf.data());
}

}  // namespace ado::detail
