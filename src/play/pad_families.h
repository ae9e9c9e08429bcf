#pragma once

#include "play/pad.h"

// What a tap on a pad's button does. `button` counts from the pad's first.

// Wheels and dials, judged half a second after the last tap unless a comment says otherwise.

void ReactWheel(const Pad& pad, int button);
/// The label shrinks. It is named after the tag that lies as many places on as the pad has wheels.
void ReactTouchChangeFontBtnAndJudge(const Pad& pad, int button);
/// The label shrinks.
void ReactTouchChangeFontBtnAndJudge_21L(const Pad& pad, int button);
/// Ignores taps that come faster than ten a second.
void ReactTouchChangeFontBtnAndJudge_NoShrinkNoTagcount(const Pad& pad, int button);
/// Judged at the enter button, or at every tap if the pad has none.
void ReactTouchChangeFontBtnNoShrink(const Pad& pad, int button);
/// The upper button of a column steps back, the lower one forward.
void ReactDigitPairs(const Pad& pad, int button);
void ReactLetterPairs(const Pad& pad, int button);
void ReactDial(const Pad& pad, int button);

/// What a letter column shows for a value.
std::string letterOf(int value);

// Buttons pressed in an order.

/// Buttons count from 1. Judged at the enter button; a wrong entry starts over.
void ReactPushOrder(const Pad& pad, int button);
/// Judged silently at every press, on the latest presses alone, so the right order opens it whatever came
/// before.
void ReactArrows(const Pad& pad, int button);
/// The entry is a preference, emptied by the enter button.
void ReactSavedOrder(const Pad& pad, int button);
/// The same, but each button lights up and counts only once.
void ReactLights(const Pad& pad, int button);

// Slots that hold pieces from the inventory. Their contents are saved.

/// Judged at the enter button. An empty slot tapped without a piece says that it is locked.
void ReactSlots(const Pad& pad, int button);
void ReactCoinSlots(const Pad& pad, int button);
/// An empty slot stays silent.
void ReactOrbSlots(const Pad& pad, int button);
/// Judged after every tap on a slot.
void ReactPanelSlots(const Pad& pad, int button);

/// Draws the piece that the slot holds, if any.
void showSlot(const Pad& pad, int slot);
