#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace screens {

/// Nothing unless the whole text is one decimal integer.
std::optional<int> parseInteger(std::string_view text);

/// A text member of the JSON object in a server's reply; empty when the reply is anything else.
std::string textMemberOf(const std::string& json, const std::string& member);

/// As much of a server's text as is fit for the log: its beginning, with all but visible ASCII blanked.
std::string excerptOf(std::string_view text);

}  // namespace screens
