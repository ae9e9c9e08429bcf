#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

/// Timed steps of the game scene. The player may leave by a header button while some are pending. They
/// still fire, because they hand out flags and items, but offstage: nothing they draw or play appears,
/// neither on the other screen nor in a game scene that has been entered anew.
namespace timeline {

/// Runs the step after that many seconds. The game is not saved until it has run.
void at(double seconds, std::function<void()> step);
/// Drops every pending step. After a data reset, their rewards belong to a game that is gone.
void abandon();

bool onStage();
/// The game scene's object of that name; absent offstage.
engine::Object stageObject(const std::string& name);
/// A copy of the template under the parent. Without a parent nothing is made.
engine::Object put(const std::string& templateName, engine::Object parent);
engine::Object put(const std::string& templateName, const std::string& picture, engine::Object parent);

/// Destroys an object and hides it at once, so that its successor of the same name is the one that is found.
void discard(engine::Object object);
void discardChildren(engine::Object parent);

/// An empty key plays nothing.
void sound(const std::string& key);
void loop(const std::string& key);
void silence();

}  // namespace timeline
