#pragma once

#include <string>

#include "hands.h"

// Both do nothing unless the pad of that name is on show.

// Enters the answer, whatever was entered before. Slots are filled as far as the held pieces go.
void solvePad(Hands& hands, const std::string& name);
// Takes every piece out of the slots.
void emptyPad(Hands& hands, const std::string& name);
