#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

using SceneId = int;
inline constexpr SceneId noScene = 0;

struct Node {
    std::string name;
    bool active = true;
    SceneId scene = noScene;  ///< Of a root; one that belongs to no scene outlives them all.
    Object parent;
    std::vector<Object> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin{0.5F, 0.5F};  ///< Where the two anchors differ, the rectangle stretches with its parent.
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 position;
    Vec2 extent{100, 100};  ///< The size, less the distance between the anchors.
    Vec2 scale{1, 1};
    float rotation = 0;
};

/// Owns every node, and takes the components through their lives.
class Tree {
public:
    static Tree& instance();

    /// The scene that new roots join.
    SceneId currentScene = noScene;

    Object create(std::string name);
    Node* find(Object object) const;
    const std::vector<Object>& roots() const { return roots_; }
    /// The list that holds the object: its parent's children, or the roots.
    std::vector<Object>& siblingsOf(Object object);
    /// Adds a component without waking it.
    static Component* attach(Object object, std::unique_ptr<Component> component);

    static void startNewComponents();
    static void updateComponents(double seconds);

    void doom(Object object) { doomed_.push_back(object); }
    void destroyDoomed();

private:
    struct Slot {
        std::uint32_t generation = 0;
        std::unique_ptr<Node> node;
    };

    void destroy(Object object);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint32_t lastGeneration_ = 0;
    std::vector<Object> roots_;
    std::vector<Object> doomed_;
};

enum class Inactive { Skip, Include };

/// The objects and everything below them, parents first.
std::vector<Object> withDescendants(const std::vector<Object>& objects, Inactive inactive);

/// From an object's own space, whose origin is its pivot, to its parent's and to the world.
Transform toParent(Object object);
Transform toWorld(Object object);

/// A world point in the object's own space.
Vec2 localPoint(Object object, Vec2 world);

}  // namespace engine
