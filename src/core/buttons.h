#pragma once

#include <functional>
#include <string>

#include "engine/tween.h"
#include "engine/widgets/button.h"

namespace KQD {

/// The button on the active object of that name.
engine::Handle<engine::Button> Btn(const std::string& name);
/// The first loaded button of that name, if it is active. Anything else is logged.
engine::Handle<engine::Button> GetButton(const std::string& objName);
/// Renames the object "Button" and makes it one.
engine::Handle<engine::Button> AddButtonComponent(engine::Object node);

/// A click runs the action at once, then the click reaction.
void SetupButton(const std::string& buttonName, std::function<void()> action);

template <class Action, class Argument>
void SetupButton(const std::string& buttonName, Action action, Argument argument) {
    SetupButton(buttonName, [=] { action(argument); });
}

/// The click reaction: a sound and a bounce of a tenth of a second, which a routine can wait for.
engine::TweenHandle OnClickReact(engine::Object node);
engine::TweenHandle OnClickReactWithSE(engine::Object node, const std::string& seName);

}  // namespace KQD
