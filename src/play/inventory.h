#pragma once

#include <string>
#include <vector>

/// What the player carries: item ids, newest first, then photos. The preference "ItemList" is the only copy.
namespace KQ_GaData {

std::vector<std::string> LoadItemList();
bool CheckExist(const std::string& item);

// Neither adds an entry twice.
void AddItemToItemList(const std::string& item);
void AddScShotToItemList(const std::string& scShot);

/// Removing an item that is held also drops the selection, whichever item that was.
void RemoveItem(const std::string& item);

/// Deletes the screenshots and every preference, and starts the app over. Coins and camera unlocks stay.
void ResetAll();

}  // namespace KQ_GaData
