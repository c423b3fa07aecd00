#include "core/due_rules/rule_text.h"

namespace maintenance {

QString textFrom(const QString& text, qsizetype position) {
    Q_ASSERT(position >= 1);
    return text.mid(position - 1);
}

qsizetype positionOf(const QString& text, QStringView what) {
    return text.indexOf(what) + 1;
}

double numberAt(const QString& text, qsizetype position) {
    const QStringView rest = QStringView(text).mid(position - 1);
    qsizetype begin = 0;
    while (begin < rest.size() && rest[begin] == u' ')
        ++begin;
    qsizetype end = begin;
    if (end < rest.size() && (rest[end] == u'+' || rest[end] == u'-')) ++end;
    bool point = false;
    while (end < rest.size() &&
           ((rest[end] >= u'0' && rest[end] <= u'9') || (rest[end] == u'.' && !point))) {
        point = point || rest[end] == u'.';
        ++end;
    }
    bool ok = false;
    const double number = rest.sliced(begin, end - begin).toDouble(&ok);
    return ok ? number : 0;
}

}  // namespace maintenance
