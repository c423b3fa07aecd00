#include "maintenance/complaints/payment_stages.h"

#include <QRegularExpression>
#include <cmath>

#include "runtime/convert.h"

namespace maintenance {
namespace {

// The field keeps a double, which holds every number of up to 15 significant digits as
// typed; a longer one would be stored rounded, as another number. Digits are counted in the
// text, not the double: 99999999999999999 turns into 1E+17, which the double holds exactly.
constexpr int kKeptDigits = 15;

// The significant digits of an amount's text (amountOf read it): its mantissa without the
// zeros that lead or trail.
int significantDigits(const QString& amount) {
    QString mantissa = amount.trimmed().section(QRegularExpression(QStringLiteral("[eE]")), 0, 0);
    mantissa.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const qsizetype first = mantissa.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    if (first < 0) return 0;
    const qsizetype last = mantissa.lastIndexOf(QRegularExpression(QStringLiteral("[1-9]")));
    return int(last - first + 1);
}

}  // namespace

std::optional<double> amountOf(const QString& text) {
    const QString number = text.trimmed();
    if (number.isEmpty()) return 0.0;
    bool ok = false;
    // The C form: "." as decimal point, an exponent allowed, no group separators.
    const double amount = number.toDouble(&ok);
    if (!ok || !std::isfinite(amount)) return std::nullopt;
    return amount;
}

QString costProblem(const QString& costText) {
    const std::optional<double> cost = amountOf(costText);
    if (!cost)
        return QStringLiteral(
            "Please enter the maintenance cost as a number, such as 1500 or 1500.50, without "
            "thousands separators.");
    if (significantDigits(costText) > kKeptDigits)
        return QStringLiteral(
            "The maintenance cost has more digits than can be kept. Please enter it with at "
            "most 15 significant digits.");
    return {};
}

PaymentAmounts paymentAmounts(const QString& costText, const std::array<StageState, 3>& stages) {
    const std::optional<double> cost = amountOf(costText);
    if (!cost) return {};
    // A text that CStr wrote is always an amount.
    const auto shown = [](const QString& written) { return *amountOf(written); };
    QString paid = QStringLiteral("0");
    for (size_t i = 0; i < stages.size(); ++i) {
        const bool counts = stages[i].ticked && (i == 0 || stages[i].available);
        if (counts) paid = rt::CStr((i == 0 ? 0.0 : shown(paid)) + kStageShares[i] * *cost);
    }
    return {paid, rt::CStr(*cost - shown(paid))};
}

}  // namespace maintenance
