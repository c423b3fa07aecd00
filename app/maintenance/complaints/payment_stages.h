#pragma once
// A complaint's repair cost paid in three stages: 60 % for material, 30 % for labour and
// 10 % retention, each counted only while the stages before it are ticked.

#include <QString>
#include <array>

namespace maintenance {

// Fractions of the cost, stage by stage.
inline constexpr std::array<double, 3> kStageShares{0.6, 0.3, 0.1};

struct StageState {
    bool ticked = false;
    bool available = false;  // the first stage always is
};

struct PaymentAmounts {
    QString paid;
    QString balance;
};

// The number the text begins with (leading blanks, a sign, digits and one decimal point);
// 0 when it begins with none.
double amountOf(const QString& text);

// The amounts paid so far and left to pay. The first stage counts when ticked, a later one
// when ticked and available. Each sum is written into its box as text and read back for the
// next step, so the figures are those the boxes show.
PaymentAmounts paymentAmounts(const QString& costText, const std::array<StageState, 3>& stages);

}  // namespace maintenance
