/*
 * Scans the string once from left to right, cutting a key at "=" and then a quoted or plain value,
 * and keeps the two settings it knows. A key given twice takes its last value.
 */
#include "ado/connection_string.h"

namespace ado::detail {

ConnectionSettings parseConnectionString(const QString& text) {
    ConnectionSettings settings;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        if (eq < 0) break;
        const QString key = text.mid(i, eq - i).trimmed();
        qsizetype v = eq + 1;
        while (v < text.size() && text[v] == QLatin1Char(' '))
            ++v;
        QString value;
        if (v < text.size() && (text[v] == QLatin1Char('"') || text[v] == QLatin1Char('\''))) {
            // A doubled quote inside stands for one.
            const QChar quote = text[v];
            // For "a;b""c" in double quotes the value becomes a;b"c. A missing closing quote takes
            // the rest of the string.
            qsizetype end = v + 1;
            for (; end < text.size(); ++end) {
                if (text[end] != quote) {
                    value += text[end];
                } else if (end + 1 < text.size() && text[end + 1] == quote) {
                    value += quote;
                    ++end;
                } else {
                    break;
                }
            }
            // Text between the closing quote and the next ";" is dropped.
            const qsizetype semi = text.indexOf(QLatin1Char(';'), end);
            i = semi < 0 ? text.size() : semi + 1;
        } else {
            const qsizetype semi = text.indexOf(QLatin1Char(';'), v);
            const qsizetype end = semi < 0 ? text.size() : semi;
            value = text.mid(v, end - v);
            // Without a further ";" this lands past the end and stops the loop.
            i = end + 1;
        }
        // The file name is trimmed, but a password keeps its trailing spaces because they may
        // belong to it.
        if (key.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0)
            settings.dataSource = value.trimmed();
        else if (key.compare(QLatin1String("Jet OLEDB:Database Password"), Qt::CaseInsensitive) ==
                 0)
            settings.password = value;
    }
    return settings;
}

}  // namespace ado::detail
