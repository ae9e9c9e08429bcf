#pragma once

#include <span>
#include <string_view>

#include "scene/script.h"

/// Which of the bottom buttons a view offers.
struct Exits {
    bool left = false;
    bool back = false;
    bool right = false;
};

/// One direction of one room, with the close-ups whose tags begin with its key.
struct ViewGroup {
    std::string_view key;  ///< The room number and the direction digit.
    Exits exits;
    void (*mainView)();  ///< Adds the hot spots and overlays to the room picture.
    Scripts closeUps;    ///< A tag that is not here is left to table `detail`.
};

extern const ViewGroup kView00, kView01, kView03, kView20, kView21, kView40, kView41;
extern const ViewGroup kView100, kView101, kView120, kView121, kView140, kView141, kView160, kView161;

inline constexpr const ViewGroup* routeMap[] = {&kView00,  &kView01,  &kView03,  &kView20,  &kView21,
                                                &kView40,  &kView41,  &kView100, &kView101, &kView120,
                                                &kView121, &kView140, &kView141, &kView160, &kView161};

/// Null when the game has no such view.
inline const ViewGroup* findViewGroup(std::string_view key) {
    const auto* group = std::ranges::find(routeMap, key, &ViewGroup::key);
    return group == std::end(routeMap) ? nullptr : *group;
}
