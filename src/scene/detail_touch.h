#pragma once

#include <string>

// What a finger does on a hot spot of a close-up.
namespace KQ_4Ga_TouchDetail {

/// The tap: a collectible piece, a special spot, a pickup, or else the view that the tag names.
void TouchEventDetail(const std::string& tagName);
/// The press and the release, for spots that act while they are held.
void TouchDownEventDetail(const std::string& tagName);
void TouchUpEventDetail(const std::string& tagName);

}  // namespace KQ_4Ga_TouchDetail
