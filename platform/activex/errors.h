#pragma once
// The runtime errors that controls, their properties and control arrays raise beyond the
// runtime's common ones, with the standard descriptions.

#include <cstdint>

namespace ax::err {

constexpr int32_t ElementDoesNotExist = 340;
constexpr int32_t ObjectNotAnArray = 343;
constexpr int32_t ObjectAlreadyLoaded = 360;
constexpr int32_t CannotUnloadFirstElement = 362;
constexpr int32_t PropertyIsReadOnly = 383;
constexpr int32_t PropertyIsWriteOnly = 394;
constexpr int32_t FormatDoesNotMatch = 461;
constexpr int32_t InvalidPicture = 481;
constexpr int32_t DataObjectFormatsFixed = 672;

// Raises one of the errors above (or any runtime error) with its standard description.
[[noreturn]] void raise(int32_t number);

}  // namespace ax::err
