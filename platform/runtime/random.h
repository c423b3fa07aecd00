#pragma once
// The system's pseudo-random generator: a 24-bit linear congruential sequence, reseeded
// from the clock by Randomize. Not for secrets.

namespace rt {

// The next number in [0, 1).
float Rnd();
// Reseeds from the time of day.
void Randomize();
// Reseeds from a given value (tests).
void Randomize(double seed);

}  // namespace rt
