/*
 * Reads integers and JSON members out of text and shortens text for the log; input that does not
 * fit gives an empty result, not an exception.
 */
#include "screens/parsing.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace screens {

std::optional<int> parseInteger(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it cannot use: "12a" gives 12 without an error, and
    // the check on stop rejects it.
    if (error != std::errc() || stop != end) return {};
    return number;
}

std::string textMemberOf(const std::string& json, const std::string& member) {
    const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

std::string excerptOf(std::string_view text) {
    constexpr std::size_t mostBytes = 500;
    std::string excerpt(text.substr(0, mostBytes));
    // Works on bytes, so a three-byte kana becomes three spaces.
    std::ranges::replace_if(
        excerpt, [](char c) { return c < ' ' || c > '~'; }, ' ');
    return excerpt;
}

}  // namespace screens
