#pragma once
// Two indicators of the facilities' general state, from fixed linear regression equations
// over four counts of the database.

#include <QString>

namespace maintenance {

struct RegressionCounts {
    qint64 X1 = 0;  // reported facilities: complaints
    qint64 X2 = 0;  // inspected facilities: maintenance-log entries
    qint64 X3 = 0;  // repaired facilities: log entries recommending a repair
    qint64 X4 = 0;  // replaced facilities: log entries recommending a replacement
};

// The counts as the database holds them now; a count whose query the database refused (and
// the query runner reported) is 0.
RegressionCounts loadRegressionCounts();

// Y = 85.716 + 0.095 X1 - 0.504 X2 + 0.179 X3 - 0.159 X4, summed left to right.
double facilityCondition(const RegressionCounts& x);
// Y = 60.361 - 0.221 X1 + 0.315 X2 - 0.006 X3 + 0.034 X4, summed left to right.
double facilityAvailability(const RegressionCounts& x);

// A number as the indicator labels write it: a blank before a number that is not negative,
// at most 15 significant digits, "." as decimal point and no 0 before it (" .5", "-15.084").
QString blankSigned(double value);

// The equation with the counts filled in, and the indicator's result line, its result rounded
// to the three decimal places of the coefficients.
QString conditionEquation(const RegressionCounts& x);
QString availabilityEquation(const RegressionCounts& x);
QString conditionResult(const RegressionCounts& x);
QString availabilityResult(const RegressionCounts& x);

}  // namespace maintenance
