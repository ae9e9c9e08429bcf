#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scene/main_view.h"

struct Place {
    int room = 0;
    int direction = 0;
};

/// Reads a view key ("20", "141") or a move text ("move20", "move141").
std::optional<Place> parsePlace(std::string_view text);

/// The sound of a step on the villa's carpets, or `elsewhere`.
const char* footstep(const char* elsewhere);

namespace z_KQGa_RL {

/// Turns a quarter to the left or right.
void TouchEventRL(btnTag footerBtnTag);

}  // namespace z_KQGa_RL

namespace z_KQGa_MoveRoom {

/// The position changes at once; the view follows behind a short fade to black.
void MoveRoom(Place place);
/// A text that names no place moves nowhere.
void MoveRoom(const std::string& strRoomNum);

}  // namespace z_KQGa_MoveRoom
