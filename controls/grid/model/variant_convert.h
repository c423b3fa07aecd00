#pragma once
// Whether an automation value the grid is given is a number (or a text that reads as one),
// for the members that take either an image number or an image key.

#include <QVariant>

namespace grid {

bool isNumeric(const QVariant& value);

}  // namespace grid
