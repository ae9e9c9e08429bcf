#pragma once

/// Lets scenes ask for `KQHintAnsList`, `KQHint` and `KQAnswer`: the help for the step the player is at.
void registerHintScreens();
