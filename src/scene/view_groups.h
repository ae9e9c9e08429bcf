#pragma once

#include <initializer_list>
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

/// The directions in which one room can be seen.
using Room = std::initializer_list<ViewGroup>;

extern const Room makeMainlView_Room0, makeMainlView_Room2, makeMainlView_Room4;
extern const Room makeMainlView_Room10, makeMainlView_Room12, makeMainlView_Room14, makeMainlView_Room16;

inline constexpr const Room* routeMap[] = {
    &makeMainlView_Room0,  &makeMainlView_Room2,  &makeMainlView_Room4, &makeMainlView_Room10,
    &makeMainlView_Room12, &makeMainlView_Room14, &makeMainlView_Room16};

/// Null when the game has no such view.
inline const ViewGroup* findViewGroup(std::string_view key) {
    for (const Room* room : routeMap) {
        const auto* group = std::ranges::find(*room, key, &ViewGroup::key);
        if (group != room->end()) return group;
    }
    return nullptr;
}
