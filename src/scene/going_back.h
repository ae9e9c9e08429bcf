#pragma once

#include <string>

// The back queries.
namespace KQ_4Ga_Sql {

/// Goes back to the close-up that table `revert` names for the tag; false when it names none.
bool RevertSCRIPT(const std::string& tagName);
/// Moves to the room that table `revertMain` names for the view key; false when it names none.
bool RevertMainSCRIPT(int roomName);

}  // namespace KQ_4Ga_Sql

namespace KQ_4Ga_Revert {

/// One step back: to the close-up or the room that the tables name, else from a close-up to its main view.
void TouchEventRevert();

}  // namespace KQ_4Ga_Revert
