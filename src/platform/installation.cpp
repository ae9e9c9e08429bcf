// What only the build knows: where the shipped files are, and the version.
#include <fmt/core.h>

#include <sstream>

#include "platform/device.h"
#include "platform/files.h"

namespace platform {

std::string files::contentPath(std::string_view name) {
    return fmt::format("{}/content/{}", LATCHKEY_SOURCE_DIR, name);
}

std::string files::assetPath(std::string_view name) {
    return fmt::format("{}/assets/{}", LATCHKEY_SOURCE_DIR, name);
}

std::string files::builtPath(std::string_view name) {
    return fmt::format("{}/{}", LATCHKEY_BUILD_DIR, name);
}

std::string device::appVersion() {
    return LATCHKEY_VERSION;
}

int device::appVersionCode() {
    constexpr int releasesPerPart = 100;
    std::istringstream parts(appVersion());
    int code = 0;
    // Each part takes two decimal places: "1.4.12" goes 1, 104, 10412. Codes keep the order of
    // versions while every part after the first stays below 100. std::stoi throws on a part that
    // does not begin with a number.
    for (std::string part; std::getline(parts, part, '.');) code = code * releasesPerPart + std::stoi(part);
    return code;
}

}  // namespace platform
