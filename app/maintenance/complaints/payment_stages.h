#pragma once
// A complaint's repair cost paid in three stages: 60 % for material, 30 % for labour and
// 10 % retention, each counted only while the stages before it are ticked.

#include <QString>
#include <array>
#include <optional>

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

// The amount a text holds: one number written with "." as decimal point and without
// thousands separators, as the boxes write amounts ("1500", "99.5", "1E+16"), blanks around
// it allowed; an empty text is 0. Nothing for any other text ("1,500", "12abc"), which
// would otherwise be read as another number than the one typed.
std::optional<double> amountOf(const QString& text);

// The message that refuses a typed cost; empty when it may be saved. A cost is refused when
// it is no amount, or when it is typed with more significant digits than the 15 the field
// keeps, which would store another number.
QString costProblem(const QString& costText);

// The amounts paid so far and left to pay; both empty when the cost is no amount. The first
// stage counts when ticked, a later one when ticked and available. Each sum is written into
// its box as text and read back for the next step, so the figures are those the boxes show.
PaymentAmounts paymentAmounts(const QString& costText, const std::array<StageState, 3>& stages);

}  // namespace maintenance
