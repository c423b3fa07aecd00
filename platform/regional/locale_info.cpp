#include "regional/locale_info.h"

#include <QLocale>
#include <algorithm>

#include "regional/regional_settings.h"

namespace regional {
namespace {

constexpr uint32_t kNoUserOverride = 0x80000000;

bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A date or time form in the system's format codes: Qt's day, month, year, hour, minute and
// second codes are the same; its AM/PM code becomes "tt"; milliseconds and the time zone,
// which the system's forms do not have, are left out with the separator before them.
QString systemForm(const QString& qtForm) {
    QString out;
    const qsizetype n = qtForm.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = qtForm[i];
        if (c == u'\'') {  // a quoted literal, copied with its quotes
            const qsizetype end = qtForm.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out += qtForm.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (!isLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && qtForm[i + run] == c)
            ++run;
        if (c == u'a' || c == u'A') {
            out += QStringLiteral("tt");
            if (i + 1 < n && (qtForm[i + 1] == u'p' || qtForm[i + 1] == u'P')) run = 2;
        } else if (c == u'z' || c == u't') {
            while (!out.isEmpty() && !isLetter(out.back()) && out.back() != u'\'')
                out.chop(1);
        } else {
            out += qtForm.mid(i, run);
        }
        i += run;
    }
    return out.trimmed();
}

// The length of the first run of the code letter outside quotes; 0 when the form has none.
qsizetype runOf(const QString& form, QChar code) {
    bool quoted = false;
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (form[i] == u'\'') quoted = !quoted;
        if (quoted || form[i] != code) continue;
        qsizetype run = 1;
        while (i + run < form.size() && form[i + run] == code)
            ++run;
        return run;
    }
    return 0;
}

// The first character that separates the codes of a form, outside quotes.
QString separatorOf(const QString& form, qsizetype from = 0) {
    bool quoted = false;
    for (qsizetype i = from; i < form.size(); ++i) {
        if (form[i] == u'\'') quoted = !quoted;
        if (!quoted && form[i] != u'\'' && !isLetter(form[i])) return QString(form[i]);
    }
    return {};
}

// The order of day, month and year in a form: 0 month-day-year, 1 day-month-year,
// 2 year-month-day.
QString dateOrder(const QString& form) {
    const qsizetype d = form.indexOf(u'd');
    const qsizetype m = form.indexOf(u'M');
    const qsizetype y = form.indexOf(u'y');
    if (d < 0 || m < 0 || y < 0) return {};
    if (m < d && d < y) return QStringLiteral("0");
    if (d < m && m < y) return QStringLiteral("1");
    if (y < m && m < d) return QStringLiteral("2");
    return {};
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Where the currency symbol stands: 0 before, 1 after, 2 before with a blank, 3 after with
// a blank.
QString currencyPlacement(const QLocale& locale) {
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    const QString text = locale.toCurrencyString(1.0, symbol);
    const qsizetype at = text.indexOf(symbol);
    if (symbol.isEmpty() || at < 0) return {};
    const bool before = at == 0;
    const qsizetype gap = before ? at + symbol.size() : at - 1;
    const bool blank = gap >= 0 && gap < text.size() && text[gap].isSpace();
    return QString::number((before ? 0 : 1) + (blank ? 2 : 0));
}

QString nativeDigits(const QLocale& locale) {
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() != 1) return {};
    QString digits;
    for (uint i = 0; i < 10; ++i) {
        const char32_t digit = char32_t(zero[0] + i);
        digits += QString::fromUcs4(&digit, 1);
    }
    return digits;
}

QString answer(const QLocale& l, uint32_t item) {
    const QString shortDate = l.dateFormat(QLocale::ShortFormat);
    const QString longDate = l.dateFormat(QLocale::LongFormat);
    QString longTime = systemForm(l.timeFormat(QLocale::LongFormat));
    QString language = QLocale::languageToString(l.language());
    QString country = QLocale::territoryToString(l.territory());
    if (item >= 0x002A && item <= 0x0030)  // day names, Monday first
        return l.standaloneDayName(int(item - 0x002A) + 1, QLocale::LongFormat);
    if (item >= 0x0031 && item <= 0x0037)
        return l.standaloneDayName(int(item - 0x0031) + 1, QLocale::ShortFormat);
    if (item >= 0x0038 && item <= 0x0043)  // month names
        return l.standaloneMonthName(int(item - 0x0038) + 1, QLocale::LongFormat);
    if (item >= 0x0044 && item <= 0x004F)
        return l.standaloneMonthName(int(item - 0x0044) + 1, QLocale::ShortFormat);
    switch (item) {
        case 0x0002:  // LOCALE_SLANGUAGE
        case 0x0072:  // LOCALE_SENGLISHDISPLAYNAME
            return language + QStringLiteral(" (") + country + QLatin1Char(')');
        case 0x0004:  // LOCALE_SNATIVELANGNAME
            return l.nativeLanguageName();
        case 0x0006:  // LOCALE_SCOUNTRY
        case 0x1002:  // LOCALE_SENGCOUNTRY
            return country;
        case 0x0008:  // LOCALE_SNATIVECTRYNAME
            return l.nativeTerritoryName();
        case 0x000C:  // LOCALE_SLIST
            return l.decimalPoint() == QLatin1String(",") ? QStringLiteral(";")
                                                          : QStringLiteral(",");
        case 0x000D:  // LOCALE_IMEASURE: 0 metric, 1 U.S.
            return flag(l.measurementSystem() == QLocale::ImperialUSSystem);
        case 0x000E:  // LOCALE_SDECIMAL
        case 0x0016:  // LOCALE_SMONDECIMALSEP
            return l.decimalPoint();
        case 0x000F:  // LOCALE_STHOUSAND
        case 0x0017:  // LOCALE_SMONTHOUSANDSEP
            return l.groupSeparator();
        case 0x0012:  // LOCALE_ILZERO: numbers below 1 have a leading zero
            return QStringLiteral("1");
        case 0x0013:  // LOCALE_SNATIVEDIGITS
            return nativeDigits(l);
        case 0x0014:  // LOCALE_SCURRENCY
            return l.currencySymbol(QLocale::CurrencySymbol);
        case 0x0015:  // LOCALE_SINTLSYMBOL
            return l.currencySymbol(QLocale::CurrencyIsoCode);
        case 0x001B:  // LOCALE_ICURRENCY
            return currencyPlacement(l);
        case 0x001D:  // LOCALE_SDATE
            return separatorOf(shortDate);
        case 0x001E:  // LOCALE_STIME
            return separatorOf(
                longTime, std::max({qsizetype(0), longTime.indexOf(u'h'), longTime.indexOf(u'H')}));
        case 0x001F:  // LOCALE_SSHORTDATE
            return systemForm(shortDate);
        case 0x0020:  // LOCALE_SLONGDATE
            return systemForm(longDate);
        case 0x0021:  // LOCALE_IDATE
            return dateOrder(shortDate);
        case 0x0022:  // LOCALE_ILDATE
            return dateOrder(longDate);
        case 0x0023:  // LOCALE_ITIME: 0 twelve hours, 1 twenty-four
            return flag(runOf(longTime, u'H') > 0);
        case 0x0024:  // LOCALE_ICENTURY
            return flag(runOf(shortDate, u'y') >= 4);
        case 0x0025:  // LOCALE_ITLZERO
            return flag(runOf(longTime, u'h') == 2 || runOf(longTime, u'H') == 2);
        case 0x0026:  // LOCALE_IDAYLZERO
            return flag(runOf(shortDate, u'd') == 2);
        case 0x0027:  // LOCALE_IMONLZERO
            return flag(runOf(shortDate, u'M') == 2);
        case 0x0028:  // LOCALE_S1159
            return l.amText();
        case 0x0029:  // LOCALE_S2359
            return l.pmText();
        case 0x0051:  // LOCALE_SNEGATIVESIGN
            return l.negativeSign();
        case 0x0059:  // LOCALE_SISO639LANGNAME
            return l.name().section(QLatin1Char('_'), 0, 0);
        case 0x005A:  // LOCALE_SISO3166CTRYNAME
            return l.name().section(QLatin1Char('_'), 1, 1);
        case 0x005C:  // LOCALE_SNAME
            return l.name().replace(QLatin1Char('_'), QLatin1Char('-'));
        case 0x0073:  // LOCALE_SNATIVEDISPLAYNAME
            return l.nativeLanguageName() + QStringLiteral(" (") + l.nativeTerritoryName() +
                   QLatin1Char(')');
        case 0x0076:  // LOCALE_SPERCENT
            return l.percent();
        case 0x0079:  // LOCALE_SSHORTTIME
            return systemForm(l.timeFormat(QLocale::ShortFormat));
        case 0x1001:  // LOCALE_SENGLANGUAGE
            return language;
        case 0x1003:  // LOCALE_STIMEFORMAT
            return longTime;
        case 0x1004:  // LOCALE_IDEFAULTANSICODEPAGE: the runtime's single-byte code page
            return QStringLiteral("1252");
        case 0x1008:  // LOCALE_SNATIVECURRNAME
            return l.currencySymbol(QLocale::CurrencyDisplayName);
        case 0x100C:  // LOCALE_IFIRSTDAYOFWEEK: 0 Monday to 6 Sunday
            return QString::number(int(l.firstDayOfWeek()) - 1);
        default:
            return {};
    }
}

}  // namespace

QString GetLocaleInfo(uint32_t item) {
    return answer(regionalSettings().locale(), item & ~kNoUserOverride);
}

}  // namespace regional
