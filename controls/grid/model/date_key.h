#pragma once
// Cell texts read as dates for sorting: a date in the regional order with an optional time,
// or a time alone.

#include <QString>
#include <optional>

namespace grid {

// Seconds since 1899-12-30 (the day a time alone belongs to); nullopt when the text is no
// date or time.
std::optional<double> dateKey(const QString& text);

}  // namespace grid
