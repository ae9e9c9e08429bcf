#pragma once

#include <cstdint>

// Unpredictable until seeded; the same seed gives the same numbers on every machine.
namespace platform::random {

void seed(std::uint32_t value);
// From `low` up to but not including `high`; `low` when the range is empty.
int integer(int low, int high);
float real(float low, float high);

}  // namespace platform::random
