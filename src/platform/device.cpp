#include "platform/device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace platform::device {
namespace {

constexpr const char* unknown = "Unknown";

utsname system() {
    utsname facts{};
    uname(&facts);
    return facts;
}

// The rest of the file's first line that begins with `prefix`, less the punctuation around it.
std::optional<std::string> lineAfter(const std::string& path, const std::string& prefix) {
    constexpr const char* punctuation = " \t:=\"";
    std::istringstream lines(files::read(path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(punctuation, prefix.size());
        if (!line.starts_with(prefix) || first == std::string::npos) continue;
        return line.substr(first, line.find_last_not_of(punctuation) + 1 - first);
    }
    return std::nullopt;
}

// Such as "zh_TW", without the encoding, the modifier or further choices.
std::string localeFrom(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        return locale.substr(0, locale.find_first_of(".@:"));
    }
    return "C";
}

}  // namespace

std::string operatingSystem() {
    const utsname facts = system();
    return fmt::format("{} ({} {})", lineAfter("/etc/os-release", "PRETTY_NAME").value_or(unknown),
                       facts.sysname, facts.release);
}

std::string name() {
    return system().nodename;
}

std::string model() {
    return lineAfter("/sys/class/dmi/id/product_name", "").value_or(system().machine);
}

std::string processor() {
    return lineAfter("/proc/cpuinfo", "model name").value_or(system().machine);
}

int memoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string language() {
    const std::string locale = localeFrom({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    if (locale == "C" || locale == "POSIX") return "en";
    std::string code = locale.substr(0, locale.find_first_of("_-"));
    // Bare Chinese tells neither script nor region, so it stays "zh", which the game has no texts for.
    if (code != "zh" || locale == code) return code;
    const auto mentions = [&](const char* part) { return locale.find(part) != std::string::npos; };
    const bool traditional =
        !mentions("Hans") && std::ranges::any_of(std::array{"TW", "HK", "MO", "Hant"}, mentions);
    return traditional ? "zh_tw" : "zh_cn";
}

std::string regionName() {
    const std::string locale = localeFrom({"LC_ALL", "LC_ADDRESS", "LANG"});
    const auto separator = locale.find_last_of("_-");
    if (separator == std::string::npos) return unknown;
    // The time zone database keeps the one list of English country names that every system has.
    const std::string region = locale.substr(separator + 1);
    return lineAfter("/usr/share/zoneinfo/iso3166.tab", region + '\t').value_or(region);
}

}  // namespace platform::device
