#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

// The measurements that each want a process of their own, since the game plays once in a process and a launch
// must be a real one. Each prints what it measures on standard output, a line at a time.
namespace bench {

inline constexpr platform::Vec2 phone{750, 1622};
inline constexpr double stillSeconds = 5;  ///< How long the still view is watched.

// The game as the player starts it, until its first frame is on screen.
int launch();
// The walkthrough twice in a real window, with a data reset in between.
int playInWindow(const std::string& walkthrough);
// The walkthrough without a window.
int playLogic(const std::string& walkthrough);
// The game scene left alone once it has come to rest.
int stillView();
// A bare window of the same libraries; with pictures, it shows them.
int bareWindow(const std::vector<std::string>& pictures);

}  // namespace bench
