#pragma once

// The black bars that frame an event, leaving just the close-up uncovered while touch is locked.
namespace KQD {

/// Slides the letterbox bars in.
void showBlackMove();
/// From `delay` on, slides the bars that exist now out over `slideTime`, and then unlocks touch.
void delayRemoveBlack(double delay, double slideTime);

}  // namespace KQD
