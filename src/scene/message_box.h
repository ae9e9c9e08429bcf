#pragma once

#include <string>

namespace KQ_4Ga {

/// Shows the translation of a Japanese source text for a while, with touch locked.
void showText(const std::string& text, double time);

}  // namespace KQ_4Ga
