#pragma once

/// Lets scenes ask for `KQ_AdManager` and `KQ_BeaconInit`, and the house ads' templates for their parts.
void registerAdComponents();
