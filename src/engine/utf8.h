#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether this byte of UTF-8 belongs to the character before it.
constexpr bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

inline std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        if (characters.empty() || !continuesCharacter(byte)) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace engine
