/*
 * Queues scene loads and unloads as functions and carries them out in `applySceneChanges`.
 * `loaded` lists the scenes with the active one in front, and the scene id on each root node tells
 * `destroyRoots` which roots go with which scene. A root marked `noScene` belongs to none of them
 * and so survives every load and unload.
 */
#include "engine/scenes.h"

#include <algorithm>

#include "engine/internal/builder.h"
#include "engine/internal/frame_work.h"
#include "engine/internal/tree.h"
#include "platform/console.h"

namespace engine {
namespace {

struct LoadedScene {
    std::string name;
    SceneId id;
};

std::vector<LoadedScene> loaded;
std::vector<std::function<void()>> changes;
SceneId lastId = noScene;

bool exists(const std::string& name) {
    if (Library::instance().scenes.contains(name)) return true;
    platform::console::error("There is no scene \"" + name + "\".");
    return false;
}

void destroyRoots(const std::function<bool(SceneId)>& belongs) {
    for (const Object root : Tree::instance().roots()) {
        if (belongs(root.node()->scene)) root.destroy();
    }
    Tree::instance().destroyDoomed();
}

void build(const std::string& name) {
    const Definition& scene = Library::instance().scenes.at(name);
    Tree& tree = Tree::instance();
    // Each build takes a new id, so two copies of one scene can be told apart.
    loaded.push_back({name, ++lastId});
    tree.currentScene = lastId;
    Builder builder(scene.file);
    for (const Json& root : scene.body) builder.add(root);
    // From here on the active scene is current again, even while the builder finishes an added
    // one.
    tree.currentScene = loaded.front().id;
    builder.finish();
    // A second copy of a survivor has doomed itself on waking, and must not start.
    tree.destroyDoomed();
    Tree::startNewComponents();
}

void replaceAllWith(const std::string& name) {
    destroyRoots([](SceneId scene) { return scene != noScene; });
    // Emptied before the build, so that the new scene becomes the front entry and thus the active
    // one.
    loaded.clear();
    build(name);
}

void removeAdded(const std::string& name) {
    // Searches from the newest copy and stops before index 0, so the active scene is not removed.
    // With A, B, B loaded, unloading B takes index 2.
    for (std::size_t i = loaded.size(); i-- > 1;) {
        if (loaded[i].name != name) continue;
        destroyRoots([id = loaded[i].id](SceneId scene) { return scene == id; });
        loaded.erase(loaded.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

}  // namespace

// An unknown name leaves earlier requests queued. Additive loads requested after this one are laid
// over the new scene.
void loadScene(std::string name) {
    // Whatever was asked for earlier in this frame would be swept away unseen.
    if (exists(name)) changes = {[name = std::move(name)] { replaceAllWith(name); }};
}

void loadSceneAdditive(std::string name) {
    if (exists(name)) changes.emplace_back([name = std::move(name)] { build(name); });
}

void unloadScene(std::string name) {
    // The name is looked up only when the change runs, so this can also remove a scene whose
    // additive load is still queued ahead of it.
    changes.emplace_back([name = std::move(name)] { removeAdded(name); });
}

bool isSceneLoaded(std::string_view name) {
    return std::ranges::find(loaded, name, &LoadedScene::name) != loaded.end();
}

std::string activeScene() {
    return loaded.empty() ? "" : loaded.front().name;
}

std::vector<std::string> loadedScenes() {
    std::vector<std::string> names;
    std::ranges::transform(loaded, std::back_inserter(names), &LoadedScene::name);
    return names;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : Library::instance().scenes) names.push_back(scene.first);
    return names;
}

void keepAcrossScenes(Object root) {
    if (root) root.node()->scene = noScene;
}

Object instantiate(std::string_view templateName) {
    const auto& templates = Library::instance().templates;
    const auto found = templates.find(templateName);
    if (found == templates.end()) return {};
    Json description = found->second.body;
    // Changes the local copy of the body, not the library's template.
    if (description.is_object()) description["name"] = found->first;
    Builder builder(found->second.file);
    const Object copy = builder.add(description);
    builder.finish();
    return copy;
}

void applySceneChanges() {
    // The queue is emptied before the first change runs, so a request made during a change waits
    // for the next call and does not disturb this loop.
    for (const auto& change : std::exchange(changes, {})) change();
}

bool hasSceneChanges() {
    return !changes.empty();
}

void dropScenes() {
    // Takes the roots kept across scenes as well.
    destroyRoots([](SceneId) { return true; });
    Tree::instance().currentScene = noScene;
    loaded.clear();
    changes.clear();
}

}  // namespace engine
