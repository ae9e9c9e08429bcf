#pragma once

/// Lets the scene "4_Game" ask for its controllers.
void registerGameComponents();
