#pragma once

#include <string>

// Items that change in the zoomed view. Each result goes to the front of the bar and is zoomed.
namespace KQ_4Ga_ItemChange {

/// A tap on the zoomed item, with or without another one selected.
void TouchEventModalParts(const std::string& showItem);

/// A step that comes later names the item it replaces, because by then another may be zoomed.
void replaceItem(const std::string& oldParts, const std::string& newParts);
/// Replaces the zoomed item.
void changeItem(const std::string& newParts);
/// Replaces the zoomed and the selected item by one.
void combineRoutine(const std::string& newParts);
/// Splits the zoomed item in two.
void breakeRoutine(const std::string& newParts0, const std::string& newParts1);
/// Turns the zoomed item over, by way of a picture of it on edge.
void itemChangeTurn(const std::string& tochuItem, const std::string& changedItem, const std::string& SE);

}  // namespace KQ_4Ga_ItemChange
