#include "core/due_rules/rule_text.h"

#include <optional>
#include <string_view>

namespace maintenance {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A sign and at most 15 digits, which a double holds exactly: the intervals and days of the
// rules, read without the general number reader and its conversions of the text.
std::optional<double> wholeNumber(QStringView number) {
    const bool negative = number.startsWith(u'-');
    if (negative || number.startsWith(u'+')) number = number.sliced(1);
    if (number.isEmpty() || number.size() > 15) return std::nullopt;
    qint64 value = 0;
    for (QChar c : number) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -double(value) : double(value);
}

}  // namespace

QStringView textFrom(QStringView text, qsizetype position) {
    Q_ASSERT(position >= 1);
    return text.mid(position - 1);
}

qsizetype positionOf(QStringView text, QStringView what) {
    // The standard search: the general one costs more in setting out than a rule's few words.
    const std::u16string_view searched(text.utf16(), size_t(text.size()));
    const size_t at = searched.find(std::u16string_view(what.utf16(), size_t(what.size())));
    return at == std::u16string_view::npos ? 0 : qsizetype(at) + 1;
}

QStringView withoutBlanks(QStringView text) {
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

double numberAt(QStringView text, qsizetype position) {
    const QStringView rest = text.mid(position - 1);
    qsizetype begin = 0;
    while (begin < rest.size() && rest[begin] == u' ')
        ++begin;
    qsizetype end = begin;
    if (end < rest.size() && (rest[end] == u'+' || rest[end] == u'-')) ++end;
    bool point = false;
    while (end < rest.size() && (isDigit(rest[end]) || (rest[end] == u'.' && !point))) {
        point = point || rest[end] == u'.';
        ++end;
    }
    const QStringView number = rest.sliced(begin, end - begin);
    if (const auto whole = wholeNumber(number)) return *whole;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

}  // namespace maintenance
