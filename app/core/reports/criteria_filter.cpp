#include "reports/criteria_filter.h"

#include "ado/enums.h"
#include "ado/recordset.h"
#include "runtime/error.h"

namespace reports {

namespace {

const QLatin1String kLike("like");

// [Name] as the search writes field names, Name as the recordset knows it.
QString bareName(const QString& name) {
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        return name.mid(1, name.size() - 2);
    return name;
}

}  // namespace

QString CriteriaToFilter(const QString& condition, const ado::Recordset& recordset) {
    QString text = condition;
    text.remove(QLatin1String("substr("));
    text.remove(QLatin1Char(')'));
    text.remove(QLatin1String(" collate nocase"));
    text.replace(QLatin1Char('='), QLatin1String(" like "));

    // Drop the arguments that followed the field inside the substring: from the comma up to
    // the next "like". A comma with no "like" after it (one inside a value) ends the work.
    qsizetype from = 0;
    for (qsizetype comma = text.indexOf(QLatin1Char(',')); comma >= 0;
         comma = text.indexOf(QLatin1Char(','))) {
        const qsizetype like = text.indexOf(kLike, from);
        if (like < comma) break;
        text.replace(comma, like - comma, QLatin1String(" "));
        from = comma + 1 + kLike.size();
    }

    const qsizetype like = text.indexOf(kLike);
    if (like < 0) rt::raise(rt::err::InvalidProcedureCall);
    const QString field = bareName(text.left(like).trimmed());
    if (recordset.Fields().Item(field).Type() == ado::adInteger) return text;
    text.replace(QLatin1Char('\''), QLatin1Char('%'));
    return text;
}

}  // namespace reports
