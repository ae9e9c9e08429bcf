#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

/// Replaces every loaded scene at the end of this frame. An unknown name is reported and changes nothing.
void loadScene(std::string name);
/// Lays a scene over the loaded ones at the end of this frame.
void loadSceneAdditive(std::string name);
/// Removes one copy of an added scene at the end of this frame.
void unloadScene(std::string name);

bool isSceneLoaded(std::string_view name);
/// The scene that was last loaded with loadScene.
std::string activeScene();
/// The active scene, then those laid over it.
std::vector<std::string> loadedScenes();
/// Every scene that the content folder holds.
std::vector<std::string> sceneNames();

/// Lets a root object outlive scene loads.
void keepAcrossScenes(Object root);

/// A woken copy of a template at the root of the active scene, named like the template. It is not drawn
/// until it has a parent inside a canvas. Absent when there is no such template.
Object instantiate(std::string_view templateName);

}  // namespace engine
