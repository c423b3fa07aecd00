/*
 * Turns a display text into a number in two stages. rVal trims blanks and collects the leading
 * number's characters into a narrow string, and collectedToDouble reads that string, either as
 * "&H"/"&O" digits or through plainToDouble with the locale's separators. When the first reading
 * fails or gives zero, rVal swaps the points for commas and reads once more. The separators are
 * cached per thread.
 */
#include "grid/model/rval.h"

#include <charconv>
#include <string>
#include <string_view>

#include "regional/regional_settings.h"
#include "runtime/convert.h"

namespace grid {

namespace {

constexpr char16_t upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

// The locale's decimal and group separators where they are plain ASCII characters (a
// separator outside ASCII never occurs in the collected text); kept while the locale stays.
struct Separators {
    char decimal = '.';
    char group = ',';
};

Separators separators() {
    // These start values agree with each other: the C locale has '.' and ',', so a first call
    // under it can skip the refresh.
    static thread_local QLocale cachedLocale(QLocale::c());
    static thread_local Separators cached;
    const QLocale& locale = regional::regionalSettings().locale();
    if (!(locale == cachedLocale)) {
        const auto ascii = [](const QString& s) {
            // A separator that is not a single ASCII character becomes '\0', which matches nothing
            // in the collected text.
            return s.size() == 1 && s.at(0).unicode() < 128 ? char(s.at(0).unicode()) : '\0';
        };
        cached = {ascii(locale.decimalPoint()), ascii(locale.groupSeparator())};
        cachedLocale = locale;
    }
    return cached;
}

// [-]digits[.digits] or digits[.digits]- with at least one digit, group separators left out.
bool plainToDouble(std::string_view text, double* value) {
    const Separators sep = separators();
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c == sep.group) continue;
        // std::from_chars knows only '.' as the decimal point, whatever the locale, so the
        // locale's own is rewritten first.
        s.push_back(c == sep.decimal ? '.' : c);
    }
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.erase(0, 1);
    } else if (!s.empty() && s.back() == '-') {
        negative = true;
        s.pop_back();
    }
    int digits = 0;
    int points = 0;
    // Rejects a second point or a minus left inside, as in "5-3", before the conversion sees it.
    for (char c : s) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c != '.' || ++points > 1)
            return false;
    }
    if (digits == 0) return false;
    double v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size()) return false;
    *value = negative ? -v : v;
    return true;
}

// The collected text as a number: "&H"/"&O" texts in their radix, others by the locale.
bool collectedToDouble(const std::string& collected, double* value) {
    // rVal puts only 'H' or 'O' after the '&'. One character outside the radix, such as the 8 in
    // "&O18", rejects the whole text, and so does a prefix without digits.
    if (collected.size() >= 2 && collected[0] == '&') {
        const bool hex = collected[1] == 'H';
        if (collected.size() == 2) return false;
        for (size_t i = 2; i < collected.size(); ++i) {
            const char c = collected[i];
            const bool ok =
                hex ? ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) : (c >= '0' && c <= '7');
            if (!ok) return false;
        }
        *value = rt::Val(QString::fromLatin1(collected.data(), qsizetype(collected.size())));
        return true;
    }
    return plainToDouble(collected, value);
}

}  // namespace

double rVal(const QString& text) {
    QStringView t(text);
    while (!t.isEmpty() && t.front() == u' ')
        t = t.mid(1);
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    if (t.isEmpty()) return 0;

    std::string collected;
    qsizetype i = 0;
    if (t.size() >= 2 && t[0] == u'&' &&
        (upper(t[1].unicode()) == u'H' || upper(t[1].unicode()) == u'O')) {
        collected = {'&', char(upper(t[1].unicode()))};
        i = 2;
    }
    const bool hex = collected == "&H";
    // Skipped characters do not end the number, so "12 5" collects "125"; the first other
    // character does. A to F count as digits only after "&H".
    for (; i < t.size(); ++i) {
        const char16_t c = upper(t[i].unicode());
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-' || c == u'.' ||
            (hex && c >= u'A' && c <= u'F')) {
            collected.push_back(char(c));
        } else if (c == u'$' || c == u'\u00A3' || c == u' ' || c == u'/') {
            continue;
        } else {
            break;
        }
    }

    // The whole trimmed text must be the word: "true" gives -1, "true x" gives 0.
    if (collected.empty()) return t.compare(u"TRUE", Qt::CaseInsensitive) == 0 ? -1 : 0;

    double v = 0;
    // With '.' as decimal and ',' as group separator, "1.2.3" fails here at its second point, then
    // becomes "1,2,3" and reads as 123. A true zero also goes round twice and stays zero, since
    // the swap changes no digit.
    if (collectedToDouble(collected, &v) && v != 0) return v;
    for (char& c : collected)
        if (c == '.') c = ',';
    return collectedToDouble(collected, &v) ? v : 0;
}

}  // namespace grid
