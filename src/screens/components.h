#pragma once

/// Lets scenes ask for the controllers of the screens outside the game, and for two small helpers:
///
/// - `Localized` fills its object's text with the row of table `localize` that its `key` names.
/// - `ClickReaction` gives a button that the scene binds the sound and bounce of those that code wires.
void registerScreenComponents();
