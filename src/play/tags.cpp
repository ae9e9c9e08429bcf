/*
 * Turns a tag into its name by expanding the enum's own list as strings, so positions in both
 * agree.
 */
#include "play/tags.h"

#include <array>

namespace KQTag {

std::string nameOf(tagkey tag) {
#define KQ_TAG_NAME(name) #name,
    static constexpr auto kNames = std::to_array({KQ_TAG_LIST(KQ_TAG_NAME)});
#undef KQ_TAG_NAME
    static_assert(kNames.size() == 412 && static_cast<int>(tagkey::DontOpen) == 2000);
    // BeforeFirst gives index -1, which at() rejects with an exception.
    return kNames.at(tag - tagkey::DontOpen);
}

}  // namespace KQTag
