/*
 * Owns the objects in numbered slots and takes their components through start, update and
 * destruction. A handle pairs a slot with a generation, and leads to a node only while both match.
 * Visits go through a list gathered beforehand, since the game's code may change the tree
 * meanwhile, and queued objects are destroyed in batches.
 */
#include "engine/internal/tree.h"

#include <algorithm>

#include "engine/internal/frame_work.h"

namespace engine {
namespace {

// Parents come before their children, and skipping an inactive object skips all below it.
void gather(const std::vector<Object>& objects, Inactive inactive, std::vector<Object>& all) {
    for (const Object object : objects) {
        const Node* node = object.node();
        if (!node || (!node->active && inactive == Inactive::Skip)) continue;
        all.push_back(object);
        gather(node->children, inactive, all);
    }
}

/// The visitor is the game's code, which may add objects and components meanwhile.
void visitComponents(const std::vector<Object>& objects, const std::function<void(Component&)>& visit) {
    for (const Object object : objects) {
        const auto& components = object.node()->components;
        // The size is read anew on each turn, so components added meanwhile are visited too;
        // growth of the list would invalidate an iterator.
        for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
            runStep([&] { visit(*components[i]); });
        }
    }
}

}  // namespace

std::vector<Object> withDescendants(const std::vector<Object>& objects, Inactive inactive) {
    std::vector<Object> all;
    gather(objects, inactive, all);
    return all;
}

Tree& Tree::instance() {
    // Never destroyed, so that handles in static storage stay safe to test until the very end.
    static Tree& tree = *new Tree;
    return tree;
}

Object Tree::create(std::string name) {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    // The new generation cuts off old handles to a reused slot: slot 3 with generation 7 finds
    // nothing once slot 3 holds generation 12.
    const Object object(freeSlots_.back(), ++lastGeneration_);
    freeSlots_.pop_back();
    slots_[object.slot_] = {object.generation_,
                            std::make_unique<Node>(Node{.name = std::move(name), .scene = currentScene})};
    roots_.push_back(object);
    return object;
}

Node* Tree::find(Object object) const {
    if (object.generation_ == 0) return nullptr;
    const Slot& slot = slots_[object.slot_];
    return slot.generation == object.generation_ ? slot.node.get() : nullptr;
}

std::vector<Object>& Tree::siblingsOf(Object object) {
    Node* parent = find(object.parent());
    return parent ? parent->children : roots_;
}

// The pointer returned stays valid while the list grows, because the node owns each component
// through its own pointer.
Component* Tree::attach(Object object, std::unique_ptr<Component> component) {
    component->object_ = object;
    requestDraw();
    return object.node()->components.emplace_back(std::move(component)).get();
}

void Tree::startNewComponents() {
    visitComponents(withDescendants(instance().roots_, Inactive::Skip), [](Component& component) {
        // Activity is tested again, as an earlier start may have switched this object off.
        if (component.started_ || !component.object_.isActive()) return;
        // Set first, so that a start that breaks off is not repeated.
        component.started_ = true;
        component.start();
    });
}

void Tree::updateComponents(double seconds) {
    visitComponents(withDescendants(instance().roots_, Inactive::Skip), [seconds](Component& component) {
        // A component added during this pass is skipped until startNewComponents has reached it.
        if (component.started_) component.update(seconds);
    });
}

void Tree::destroyDoomed() {
    // A component's farewell may doom more objects.
    while (!doomed_.empty()) {
        // The batch is taken out first, so doomed_ can grow during the loop. An object in it may
        // already have gone with its ancestor.
        for (const Object object : std::exchange(doomed_, {})) {
            if (object) destroy(object);
        }
    }
}

void Tree::destroy(Object object) {
    // Runs while the whole branch can still be reached through its handles.
    visitComponents(withDescendants({object}, Inactive::Include), &Component::onDestroy);
    std::erase(siblingsOf(object), object);
    // Gathered again, since a farewell may have added objects below.
    for (const Object gone : withDescendants({object}, Inactive::Include)) {
        // Empties the slot before the node dies at the end of this turn, so handles to it already
        // fail while its components are destructed.
        const Slot emptied = std::exchange(slots_[gone.slot_], {});
        freeSlots_.push_back(gone.slot_);
    }
    requestDraw();
}

}  // namespace engine
