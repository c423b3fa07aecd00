#include "runtime/random.h"

#include <QTime>
#include <cstdint>
#include <cstring>

#include "runtime/clock.h"

namespace rt {
namespace {

uint32_t state = 0x50000;  // the sequence's documented start

}  // namespace

float Rnd() {
    state = (state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return float(state) / float(0x1000000);
}

void Randomize(double seed) {
    // The seed's bits folded into the 24-bit state: the same seed gives the same sequence.
    uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const uint32_t folded = uint32_t(bits >> 32) ^ uint32_t(bits);
    state = (folded ^ (folded >> 24)) & 0xFFFFFFu;
}

void Randomize() {
    const QTime t = Now().time();
    Randomize(t.msecsSinceStartOfDay() / 1000.0);
}

}  // namespace rt
