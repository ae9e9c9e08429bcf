/*
 * Carries out the calls on object references. A reference holds no pointer: each call looks the
 * node up in the Tree, and when it is gone the call falls through to an empty value or does
 * nothing. Searches by name gather a list, parents first where it spans several levels, and take
 * matches from it. The colour, opacity and text shortcuts work on whichever component get finds.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/internal/frame_work.h"
#include "engine/internal/tree.h"
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

// With duplicate names the first in the list wins; with no match the result is an absent Object,
// which callers can use without a test.
Object firstNamed(const std::vector<Object>& objects, std::string_view name) {
    const auto found = std::ranges::find(objects, name, &Object::name);
    return found == objects.end() ? Object() : *found;
}

std::vector<Object> activeObjects() {
    return withDescendants(Tree::instance().roots(), Inactive::Skip);
}

}  // namespace

Object Object::create(std::string name) {
    return Tree::instance().create(std::move(name));
}

Node* Object::node() const {
    return Tree::instance().find(*this);
}

const std::string& Object::name() const {
    // Static because the function returns a reference, which must outlive the call even when there
    // is no node.
    static const std::string none;
    return *this ? node()->name : none;
}

void Object::setName(std::string name) const {
    if (*this) node()->name = std::move(name);
}

void Object::destroy() const {
    // Only queues the object. The node stays in the tree, with its children, until destroyDoomed
    // runs.
    Tree::instance().doom(*this);
}

void Object::destroyChildren() const {
    for (const Object child : children()) child.destroy();
}

bool Object::isActiveSelf() const {
    return *this && node()->active;
}

bool Object::isActive() const {
    // Climbs to the root, so one switched-off ancestor is enough to make this false, whatever the
    // object's own flag says.
    return isActiveSelf() && (!parent() || parent().isActive());
}

void Object::setActive(bool active) const {
    if (*this) changeVisible(node()->active, active);
}

Object Object::parent() const {
    return *this ? node()->parent : Object();
}

void Object::setParent(Object parent) const {
    if (!*this || !parent) return;
    // The walk starts at the new parent itself, so putting an object into itself throws too. It
    // ends before any list is touched, so a throw leaves the tree as it was.
    for (Object above = parent; above; above = above.parent()) {
        if (above == *this) throw std::logic_error("\"" + name() + "\" cannot be put inside itself");
    }
    // Must come before the parent changes, because siblingsOf finds the list through the current
    // parent. Setting the same parent again moves the object to the end, over its siblings.
    std::erase(Tree::instance().siblingsOf(*this), *this);
    node()->parent = parent;
    parent.node()->children.push_back(*this);
    requestDraw();
}

// Gives a copy, so a caller may move or destroy children while walking it.
std::vector<Object> Object::children() const {
    return *this ? node()->children : std::vector<Object>();
}

Object Object::childAt(int index) const {
    return *this && index >= 0 && index < std::ssize(node()->children) ? node()->children[index] : Object();
}

Object Object::child(std::string_view name) const {
    return firstNamed(children(), name);
}

Object Object::descendant(std::string_view name) const {
    // Starts from the children, so the object itself is never the answer, even if it bears the
    // name.
    return firstNamed(withDescendants(children(), Inactive::Include), name);
}

float Object::opacity() const {
    const auto* group = get<Group>();
    return group ? group->opacity() : color().a;
}

void Object::setOpacity(float opacity) const {
    // The same choice as in opacity(): a Group comes first, and the alpha of a graphic beside it
    // is then left alone.
    if (auto* group = get<Group>()) {
        group->setOpacity(opacity);
    } else if (auto* graphic = get<Graphic>()) {
        graphic->setOpacity(opacity);
    }
}

Color Object::color() const {
    const auto* graphic = get<Graphic>();
    return graphic ? graphic->color() : transparent;
}

void Object::setColor(Color color) const {
    if (auto* graphic = get<Graphic>()) graphic->setColor(color);
}

void Object::setText(std::string text) const {
    if (auto* label = get<Text>()) label->setText(std::move(text));
}

// The span looks into the node's own list, so do not keep it past a change to the components or
// the end of the node.
std::span<const std::unique_ptr<Component>> Object::components() const {
    if (const Node* found = node()) return found->components;
    return {};
}

Component* Object::attach(std::unique_ptr<Component> component) const {
    if (!*this) return nullptr;
    Component* attached = Tree::attach(*this, std::move(component));
    // Woken only once it is in the node, so that wake can already reach its object and the
    // components beside it.
    attached->wake();
    return attached;
}

Object find(std::string_view name) {
    // Gathers every active object on each call, so the cost grows with the tree; keep the Object
    // rather than searching each frame.
    return firstNamed(activeObjects(), name);
}

std::vector<Object> findAll(std::string_view name) {
    auto objects = activeObjects();
    std::erase_if(objects, [name](Object object) { return object.name() != name; });
    return objects;
}

std::vector<Object> allObjects() {
    return withDescendants(Tree::instance().roots(), Inactive::Include);
}

}  // namespace engine
