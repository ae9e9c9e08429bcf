#pragma once

#include <string>

/// Does what the rows of the two item tables say.
namespace KQ_4Ga_Sql {

/// Picks up what table `get_item` has for the tag. False when it has nothing.
bool GetItemSCRIPT(const std::string& tagName);

/// Uses the selection on the zoomed item. True when table `itemChange` knows that item, even if it has no row
/// for this selection.
bool ItemChangeSCRIPT(const std::string& item);

}  // namespace KQ_4Ga_Sql
