#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base64 {

/// The standard alphabet with padding and without line breaks.
std::string encode(std::string_view bytes);

/// Empty when the text is not what `encode` could have written.
std::optional<std::string> decode(std::string_view text);

}  // namespace base64
