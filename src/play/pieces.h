#pragma once

#include <string>

#include "core/global_data.h"

/// Pieces that are found in several places and held as one entry: "p_coin2" is two coins.
struct Stack {
    const char* name;
    int full;  ///< How many the game has.

    std::string item(int count) const { return "p_" + (name + std::to_string(count)); }
    /// Replaces the held entry by the next larger one. A full stack stays as it is.
    void grow(KQGD::FlagTag presentation) const;
};

inline constexpr Stack kPanels{"panel", 4};
inline constexpr Stack kCoins{"coin", 3};
inline constexpr Stack kOrbs{"orb", 3};

namespace KQD {

/// Whether the tag is where a panel, a coin or an orb lies: "_coinA", "_coinB" and so on.
bool IsPieceTag(const std::string& tag);
/// Takes the piece that lies at the tag. Any other tag is ignored.
void GetItemAndNameUpdater(const std::string& tag);
void GetItemAndNameUpdater_btn23lB();

}  // namespace KQD
