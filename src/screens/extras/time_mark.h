#pragma once

#include <string>

#include "core/text.h"
#include "screens/parsing.h"

namespace screens {

/// Reads "seconds:frames" at 24 frames a second. Anything else is worth 0.
inline double ToSeconds(const std::string& mark) {
    constexpr double framesPerSecond = 24;
    const std::string plain = KQD::ReplaceAll(mark, "：", ":");
    const std::size_t colon = plain.find(':');
    if (colon == std::string::npos) return 0;
    const auto seconds = parseInteger(plain.substr(0, colon));
    const auto frames = parseInteger(plain.substr(colon + 1));
    return seconds && frames ? *seconds + *frames / framesPerSecond : 0;
}

}  // namespace screens
