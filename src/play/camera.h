#pragma once

/// The camera keeps up to four pictures of the close-up area as notes, each in a PNG file of the data folder.
namespace camera {

/// Lays the camera over the view, or asks the player to buy it first.
void OnTouchCamera();

}  // namespace camera
