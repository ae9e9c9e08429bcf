#pragma once

#include "hands.h"

inline constexpr const char* kGameScene = "4_Game";
inline constexpr const char* kClosingScene = "9_1EndLine";

// Waits, then goes on from any screen, ad or camera until the game or the closing screen is up.
// Throws Stuck when that leads nowhere.
void reachGame(Hands& hands);
// Throws Stuck when the game has come to rest with touch locked.
void expectTouchUnlocked(const Sight& atRest);

// Walks to a main view. False when a shut door is in the way. Throws Stuck when Back does not lead out.
bool walkTo(Hands& hands, int view);
