#pragma once

#include <string>

#include "core/global_data.h"

namespace KQ_4Ga_Item {

/// Obtains an item, named with or without its prefix: sets its flags, takes it out of the view, adds it to
/// the bar and presents it.
void GetPartsRoutine(const std::string& strPartsName, KQGD::FlagTag flagTag = KQGD::FlagTag::ShowModalParts);

/// Consumes the selected item.
void deleteSelectPartsRoutine();

/// Removes the picture and the hot spot of a pickup tag from the close-up.
void DeleteItemWithButtons(const std::string& strPartsName);

}  // namespace KQ_4Ga_Item
