#pragma once

#include <string>
#include <string_view>

namespace KQD {

/// Characters, not bytes of UTF-8.
std::size_t CharCount(std::string_view text);

/// Throws `std::logic_error` for an empty text.
std::string LastChar(std::string_view text);

/// "key", "_key" and "p_key" all name the item "p_key". An empty text stays empty.
std::string AddPrefixIfNeeded(const std::string& name);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string WithoutSuffix(std::string text, std::string_view suffix);

}  // namespace KQD
