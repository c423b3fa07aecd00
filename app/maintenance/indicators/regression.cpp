/*
 * Turns four database counts into two percentages and the texts that show them.
 * loadRegressionCounts is the only function here that touches the database; the others work on the
 * struct it returns, so they can be used with made-up counts. The result lines pass through
 * rounding and then blankSigned, while the equations print the counts as plain integers.
 */
#include "maintenance/indicators/regression.h"

#include <cmath>

#include "core/mod_db.h"
#include "runtime/convert.h"

namespace maintenance {
namespace {

// The query has to name its count column Total. A failed query and an empty record set both give
// 0, so the caller cannot tell them from a true zero.
qint64 countOf(const QString& sql) {
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(sql, rs)) return 0;
    const qint64 total = rs->EOF_() ? 0 : (*rs)[QStringLiteral("Total")].Value().toLongLong();
    modDB::CloseRecordset(rs);
    return total;
}

QString plain(qint64 count) {
    return QString::number(count);
}

// The coefficients carry three decimal places and the counts none, so a result has three;
// further digits are the noise of binary fractions ("9.84599999999999" for 9.846).
QString resultText(double y) {
    // 9.84599999999999 becomes 9845.99999999999, rounds to 9846 and gives 9.846.
    return blankSigned(std::round(y * 1000) / 1000);
}

}  // namespace

RegressionCounts loadRegressionCounts() {
    const QString logCount = QStringLiteral("select count(*) as Total from tblMaintainanceLog");
    // X2 counts every log entry whatever its recommendation, so the entries in X3 and X4 are in it
    // too.
    return {countOf(QStringLiteral("select count(*) as Total from qryComplaints")),
            countOf(logCount), countOf(logCount + QStringLiteral(" where Recommendation='REPAIR'")),
            countOf(logCount + QStringLiteral(" where Recommendation='REPLACEMENT'"))};
}

double facilityCondition(const RegressionCounts& x) {
    return 85.716 + 0.095 * double(x.X1) - 0.504 * double(x.X2) + 0.179 * double(x.X3) -
           0.159 * double(x.X4);
}

double facilityAvailability(const RegressionCounts& x) {
    return 60.361 - 0.221 * double(x.X1) + 0.315 * double(x.X2) - 0.006 * double(x.X3) +
           0.034 * double(x.X4);
}

QString blankSigned(double value) {
    // The first character is the sign or a blank, so the test starts at the second: " 0.5" loses
    // its 0, while " 0" and " 10.5" stay whole.
    QString text = rt::Str(value);
    // The system's number-to-text writes no 0 before the point: " .5", "-.25".
    if (text.mid(1, 2) == QLatin1String("0.")) text.remove(1, 1);
    return text;
}

QString conditionEquation(const RegressionCounts& x) {
    return QStringLiteral("Y =  85.716 +  0.095(%1) - 0.504(%2)  + 0.179(%3) - 0.159 (%4)")
        .arg(plain(x.X1), plain(x.X2), plain(x.X3), plain(x.X4));
}

QString availabilityEquation(const RegressionCounts& x) {
    return QStringLiteral("Y =  60.361 - 0.221(%1) + 0.315(%2)  - 0.006(%3) + 0.034 (%4)")
        .arg(plain(x.X1), plain(x.X2), plain(x.X3), plain(x.X4));
}

QString conditionResult(const RegressionCounts& x) {
    // No blank after "=": a result that is not negative brings its own, a negative one follows
    // directly.
    return QStringLiteral("General Facility Condition (Y) =") + resultText(facilityCondition(x)) +
           QLatin1Char('%');
}

QString availabilityResult(const RegressionCounts& x) {
    return QStringLiteral("General Facility Availability (Y) =") +
           resultText(facilityAvailability(x)) + QLatin1Char('%');
}

}  // namespace maintenance
