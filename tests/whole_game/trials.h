#pragma once

#include <functional>
#include <string>

#include "phone.h"

// A whole number from the environment, by which a long run is asked for.
int setting(const char* variable, int fallback);

// Runs trials 0 to `count` - 1 on all cores.
void inParallel(int count, const std::function<void(int trial)>& run);

// Plays on a new phone. Getting stuck, or an error in the game's log, fails the test and leaves its files.
void tryOut(const std::string& title, const std::function<void(Phone&)>& play);
