#pragma once

#include <string>

#include "engine/object.h"

namespace KQD {

// Button groups, placed clear of notches and system bars.

/// The unsafe top inset, in canvas units.
float SafeAreaHeader();
/// The unsafe bottom inset, in screen pixels.
float SafeAreaFooter();
void OptimizeBtnHeader(const std::string& objName, float margin);
void OptimizeBtnFooter(const std::string& objName, float margin, bool calcSafe);
/// Places the object at the right edge.
void OptimizeBtnHeader_R(const std::string& objName, float margin);
void SetTopAndBottomValues(const std::string& objName, float topValue, float bottomValue);
/// The backdrop, header and scroll view that the report screens share.
void SetBasicScrollView();

// The room the player is in, as a backdrop for other screens.

inline constexpr float kMainHeight = 1622;
float MainWidth();
/// The view key: the room number followed by the direction digit.
std::string ViewNameAtRoomDir();
std::string StringBackForBlur();
void SetBackgroundImages();
/// Shows the blurred room on the named object, a shade darker than it was.
void SetBackBlur(const std::string& backName);
/// A blurred room picture without a parent.
engine::Object createCommonBackForBlur();

}  // namespace KQD
