/*
 * Turns dotted text into a list of numbers that compares part by part.
 */
#include "screens/start/version.h"

#include "screens/parsing.h"

namespace screens {

std::optional<Version> parseVersion(std::string_view dotted) {
    constexpr std::size_t fewestParts = 2;
    constexpr std::size_t mostParts = 4;
    Version version;
    // For "1.0.10" the parts start at 0, 2 and 4. The `<=` lets a trailing dot yield one more,
    // empty part for parseInteger to judge.
    for (std::size_t start = 0; start <= dotted.size();) {
        const std::string_view part = dotted.substr(start, dotted.find('.', start) - start);
        const auto number = parseInteger(part);
        if (!number || part.starts_with('-')) return {};
        version.push_back(*number);
        start += part.size() + 1;
    }
    if (version.size() < fewestParts || version.size() > mostParts) return {};
    return version;
}

}  // namespace screens
