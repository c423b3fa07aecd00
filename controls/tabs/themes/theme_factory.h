#pragma once
// Creates the theme object of a Theme value; null for a value outside the enumeration.

#include <memory>

#include "tabs/themes/itheme.h"

namespace tabs {

std::unique_ptr<ITheme> createTheme(int32_t theme);

}  // namespace tabs
