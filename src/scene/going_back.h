#pragma once

namespace KQ_4Ga_Revert {

/// One step back: to the close-up or the room that the tables name, else from a close-up to its main view.
void TouchEventRevert();

}  // namespace KQ_4Ga_Revert
