#pragma once

// What nearly every controller uses.

#include <string>

#include "core/buttons.h"
#include "core/content.h"
#include "core/flags.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/sound.h"
#include "engine/fader.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scenes.h"
#include "engine/timers.h"
#include "engine/tween.h"

namespace screens {

inline constexpr const char* clickSound = "fClick_01";
/// The length of the click reaction, which most buttons let the player see before they act.
inline constexpr double reactionTime = 0.1;

/// Wires a button whose action waits for its click reaction, and is dropped if the screen has gone by then.
void setupDelayedButton(const std::string& buttonName, std::function<void()> action);

/// A button made from a template under "ButtonLayout", with its label filled and both renamed.
struct MadeButton {
    std::string templateName;
    std::string labelInTemplate;
    std::string name;
    std::string labelName;
    std::string label;
};
engine::Object addToButtonLayout(const MadeButton& button);

/// The fader ignores a fade asked for during another, such as the one that revealed this screen. Where
/// nothing else would move the player on, this waits its turn.
engine::Routine fadeWhenFree(std::string scene);

/// Shows an interstitial, if one is ready, whose closing leads to that scene.
bool showInterstitialBefore(const std::string& scene);

void askToReset();

/// The stage and the progress step, as in "#2-7".
std::string progressMark();

}  // namespace screens
