// The saved list, as a stream and as the text that the preference store holds.

#include <cassert>
#include <cstdint>

#include "core/base64.h"
#include "core/list_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto bytes = base64::decode(input)) assert(base64::encode(*bytes) == input);

    const auto list = list_format::read(input);
    if (!list) return 0;
    assert(list_format::read(list_format::write(*list)) == list);
    // A small input must not be able to ask for much memory.
    constexpr std::size_t mostGrowth = 16;
    std::size_t held = 0;
    for (const std::string& text : *list) held += text.size();
    assert(held <= mostGrowth * size);
    return 0;
}
