#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Component;
struct Node;

/// A checked reference to a node of the object tree. It is cheap to copy and safe to keep: when the node is
/// gone (or there never was one) it tests false, its setters do nothing and its getters give empty values.
/// So `find("Hand").setOpacity(0)` needs no test, and a delayed call may capture an Object.
class Object {
public:
    Object() = default;

    /// A new empty object, 100 units square, at the root of the active scene.
    static Object create(std::string name);

    explicit operator bool() const { return node() != nullptr; }
    friend bool operator==(Object, Object) = default;

    const std::string& name() const;
    void setName(std::string name) const;

    /// Takes effect at the end of the frame; until then the object is still found.
    void destroy() const;
    void destroyChildren() const;

    bool isActiveSelf() const;
    /// Whether this object and all its ancestors are switched on.
    bool isActive() const;
    void setActive(bool active) const;

    // The tree. Later siblings are drawn over earlier ones.

    Object parent() const;
    /// Makes this the last child of `parent`, keeping its local values. An absent parent changes nothing.
    void setParent(Object parent) const;
    std::vector<Object> children() const;
    Object childAt(int index) const;
    /// The direct child of that name, active or not.
    Object child(std::string_view name) const;
    /// The first object of that name anywhere below this one, active or not.
    Object descendant(std::string_view name) const;

    // The rectangle, in canvas units.

    /// From the anchor (by default the centre of the parent's rectangle) to the pivot (by default this
    /// rectangle's centre).
    Vec2 position() const;
    void setPosition(Vec2 position) const;
    /// The pivot, measured from the centre of the canvas.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position) const;
    Vec2 size() const;
    void setSize(Vec2 size) const;
    /// The rectangle as seen from its own pivot.
    Rect rect() const;
    Vec2 scale() const;
    void setScale(Vec2 scale) const;
    void setScale(float scale) const { setScale({scale, scale}); }
    /// Degrees, anticlockwise.
    float rotation() const;
    void setRotation(float degrees) const;
    /// Pivots and anchors are fractions of a rectangle: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 pivot() const;
    void setPivot(Vec2 pivot) const;
    void setAnchor(Vec2 anchor) const;
    /// From now on the rectangle follows these two edges of its parent.
    void fillWidth(float left, float right) const;
    void fillHeight(float top, float bottom) const;

    // Shortcuts to the common components. Without the component they do nothing.

    /// The opacity of the object's Group if it has one, else of its Image or Text.
    float opacity() const;
    void setOpacity(float opacity) const;
    /// The colour of its Image or Text.
    Color color() const;
    void setColor(Color color) const;
    void setText(std::string text) const;

    // Components. A plain pointer is good for this frame only; keep a Handle for longer.

    template <class T>
    T* get() const {
        for (const auto& component : components()) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Adds and wakes a component. Null when the object is gone.
    template <class T>
    T* add() const {
        return static_cast<T*>(attach(std::make_unique<T>()));
    }

    template <class T>
    T* getOrAdd() const {
        T* found = get<T>();
        return found ? found : add<T>();
    }

    std::span<const std::unique_ptr<Component>> components() const;

    /// The engine's own record of the object; null when it is gone.
    Node* node() const;

private:
    friend class Tree;
    Object(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    Component* attach(std::unique_ptr<Component> component) const;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  ///< Zero belongs to no node.
};

/// The first active object of that name: roots in the order of their making, each depth first.
Object find(std::string_view name);
/// Every active object of that name.
std::vector<Object> findAll(std::string_view name);
/// Every loaded object, active or not, in the same order.
std::vector<Object> allObjects();

/// The first component of that type among the loaded objects, active or not.
template <class T>
T* findComponent() {
    for (const Object object : allObjects()) {
        if (T* found = object.get<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
