#pragma once

#include <string>

#include "core/global_data.h"

namespace KQ_4Ga {

/// Shows the translation of a Japanese source text for a while, with touch locked.
void showText(const std::string& text, double time = KQGD::SHOW_DIALOG_TIME);

}  // namespace KQ_4Ga
