#pragma once
// Blowfish's published initial subkeys and substitution boxes.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrova {

constexpr std::size_t kBlowfishSubkeys = 18;

extern const std::array<uint32_t, kBlowfishSubkeys> kInitialSubkeys;
// S0 to S3, each filled in order from the words that follow the subkeys.
extern const std::array<std::array<uint32_t, 256>, 4> kInitialBoxes;

}  // namespace kestrova
