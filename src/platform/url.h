#pragma once

#include <string>
#include <string_view>

namespace platform::url {

// Hands an http, https or mailto address to the desktop, without a shell; any other is refused and logged.
// Until useDesktop() it only writes "open: URL" to the console.
void open(const std::string& address);
void useDesktop();

// Percent-encodes every byte but letters, digits and "-._~".
std::string escape(std::string_view text);

}  // namespace platform::url
