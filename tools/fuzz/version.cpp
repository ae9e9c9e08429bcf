// The version file as a server sends it, and the dotted version by itself.

#include "screens/start/version.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "screens/parsing.h"

namespace {

void check(const std::string& dotted) {
    const auto version = screens::parseVersion(dotted);
    if (!version) return;
    assert(dotted.find_first_not_of("0123456789.") == std::string::npos);
    assert(std::ssize(*version) == std::count(dotted.begin(), dotted.end(), '.') + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    check(input);
    check(screens::textMemberOf(input, "latestVersionAndroid"));
    return 0;
}
