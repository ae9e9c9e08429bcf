#include "platform/random.h"

#include <random>

// The standard distributions differ between libraries, so the generator's output is scaled by hand.
namespace platform::random {
namespace {

std::mt19937 generator{std::random_device{}()};

double fraction() {
    return static_cast<double>(generator()) / (static_cast<double>(std::mt19937::max()) + 1);
}

}  // namespace

void seed(std::uint32_t value) {
    generator.seed(value);
}

int integer(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<std::int64_t>(fraction() * (static_cast<double>(high) - low)));
}

float real(float low, float high) {
    return low + static_cast<float>(fraction()) * (high - low);
}

}  // namespace platform::random
