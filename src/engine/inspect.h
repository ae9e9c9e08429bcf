#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

// What a player could see and touch now, for the driver and for tests. All in pixels from the top left.
namespace engine {

struct ReachableTarget {
    std::string name;
    Rect rect;
    Vec2 point;  ///< A pixel at which it is the topmost target.
    Object object;
};

struct VisibleText {
    std::string name;
    std::string text;
    bool fits = true;       ///< False when it is cut off or spills out of its box.
    int missingGlyphs = 0;  ///< Characters that no font can draw.
};

std::vector<ReachableTarget> reachableTargets();

struct PlacedTarget {
    std::string name;
    Rect rect;
    Object object;
};

/// Every target that a touch would work if nothing lay above it: placed, ready to react, and with a graphic
/// that takes hits on it or under it. Those wholly covered by others are listed too.
std::vector<PlacedTarget> placedTargets();
/// A pixel at which a touch reaches an object of that name.
std::optional<Vec2> pointToTap(std::string_view name);
std::vector<VisibleText> visibleTexts();

}  // namespace engine
