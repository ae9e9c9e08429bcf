#pragma once

namespace app {

// Tells the engine every component of the game that a scene or a template may name.
void registerComponents();

}  // namespace app
