#include "maintenance/complaints/payment_stages.h"

#include "maintenance/rule_text.h"
#include "runtime/convert.h"

namespace maintenance {

double amountOf(const QString& text) {
    return numberAt(text, 1);
}

PaymentAmounts paymentAmounts(const QString& costText, const std::array<StageState, 3>& stages) {
    const double cost = amountOf(costText);
    QString paid = QStringLiteral("0");
    for (size_t i = 0; i < stages.size(); ++i) {
        const bool counts = stages[i].ticked && (i == 0 || stages[i].available);
        if (counts) paid = rt::CStr((i == 0 ? 0.0 : amountOf(paid)) + kStageShares[i] * cost);
    }
    return {paid, rt::CStr(cost - amountOf(paid))};
}

}  // namespace maintenance
