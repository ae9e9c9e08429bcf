/*
 * Opens addresses that begin with one of three prefixes, and percent-encodes text. The prefix is
 * checked first, so a refused address is an error whether or not useDesktop() has been called.
 */
#include "platform/url.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/console.h"

namespace platform::url {
namespace {

bool desktop = false;

bool isSafe(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://") ||
           address.starts_with("mailto:");
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

void open(const std::string& address) {
    if (!isSafe(address)) {
        console::error("Not a web or mail address: " + address);
    } else if (!desktop) {
        console::log("open: " + address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        console::warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
    }
}

void useDesktop() {
    desktop = true;
}

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // A space becomes "%20", and "é", two bytes in UTF-8, becomes "%C3%A9". The cast keeps
        // bytes above 7F from being formatted as negative numbers.
        escaped +=
            isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace platform::url
