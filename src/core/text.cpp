/*
 * Handles UTF-8 text by characters where counting or cutting needs it, and edits names by plain
 * prefix, suffix and substring.
 */
#include "core/text.h"

#include <algorithm>
#include <stdexcept>

namespace KQD {
namespace {

bool beginsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character. "あ" has three bytes, of which only the
    // first passes, so it counts as one.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::size_t CharCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, beginsCharacter));
}

std::string LastChar(std::string_view text) {
    if (text.empty()) throw std::logic_error("empty");
    // Steps back from the last byte to the one that begins its character.
    std::size_t start = text.size() - 1;
    while (start > 0 && !beginsCharacter(text[start])) --start;
    return std::string(text.substr(start));
}

std::string AddPrefixIfNeeded(const std::string& name) {
    if (name.empty() || name.starts_with("p_")) return name;
    return (name.starts_with('_') ? "p" : "p_") + name;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string WithoutSuffix(std::string text, std::string_view suffix) {
    if (text.ends_with(suffix)) text.resize(text.size() - suffix.size());
    return text;
}

}  // namespace KQD
