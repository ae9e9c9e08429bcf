#pragma once

#include <string>

namespace KQ_4Ga_Item {

inline constexpr float kZoomSide = 600;

/// Shows the entry large over the blurred room, in place of any other. A tap on it uses the selected item.
void ShowModalPartsView(const std::string& imageFileName);
void deleteModalPartsView();

}  // namespace KQ_4Ga_Item
