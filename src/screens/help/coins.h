#pragma once

#include <string>

/// Lets scenes ask for `KQ_5_3ConfirmUseCoin` and its `KQ_5_4CheckboxToggle`, where coins are spent, and for
/// `KQ_6_2IAPView`, where they are earned.
void registerCoinScreens();

/// Such as "x3".
std::string coinBalanceText();
