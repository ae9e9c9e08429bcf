/*
 * Turns JSON descriptions into live objects with components. Adding a description expands its
 * fragments, creates and shapes the object, attaches its components and descends into its
 * children, but configures nothing yet. Finishing comes once everything is added: it configures
 * the components, resolves the bindings and wakes the components. Data that breaks the rules
 * checked here throws an error that names the place.
 */
#include "engine/internal/builder.h"

#include <algorithm>

#include "engine/internal/frame_work.h"
#include "engine/internal/tree.h"
#include "engine/registry.h"

namespace engine {
namespace {

// A root has depth 0, so 64 is still accepted and 65 fails. This ends a fragment whose children
// use it again: each child is expanded on its own, so the limit on nested uses does not see that
// circle.
constexpr int deepestObject = 64;

// Settings begin with a small letter and have no underscore: "fillX" is a setting, while "Button"
// and "my_part" name components.
bool namesComponent(const std::string& key) {
    return key.empty() || key.front() < 'a' || key.front() > 'z' || key.find('_') != std::string::npos;
}

std::string labelOf(const Json& description) {
    const bool isNamed =
        description.is_object() && description.contains("name") && description["name"].is_string();
    return isNamed ? description["name"].get<std::string>() : "(unnamed)";
}

void shape(Object object, Fields& fields) {
    object.setName(fields.text("name"));
    object.setActive(fields.flag("active", true));
    object.setSize(fields.pair("size", object.size()));
    object.setPivot(fields.pair("pivot", object.pivot()));
    object.setAnchor(fields.pair("anchor", object.node()->anchorMin));
    object.setPosition(fields.pair("position", {}));
    object.setScale(fields.pair("scale", object.scale()));
    object.setRotation(fields.number("rotation", 0));

    // The sides of fill are the defaults, so fillX or fillY can override one direction. With fillX
    // alone, the height stays as set above.
    const Insets fill = fields.insets("fill", {});
    const Vec2 sides = fields.pair("fillX", {fill.left, fill.right});
    const Vec2 ends = fields.pair("fillY", {fill.top, fill.bottom});
    if (fields.has("fill") || fields.has("fillX")) object.fillWidth(sides.x, sides.y);
    if (fields.has("fill") || fields.has("fillY")) object.fillHeight(ends.x, ends.y);
}

}  // namespace

Object Builder::add(const Json& description) {
    return addObject(description, {}, file_ + ": ", 0);
}

Object Builder::addObject(const Json& description, Object parent, const std::string& parentPlace, int depth) {
    Json members = Library::instance().withFragments(description, parentPlace + labelOf(description));
    // Labelled anew, because a fragment may have supplied the name.
    const std::string place = parentPlace + labelOf(members);
    if (depth > deepestObject) failAt(place, "a fragment contains itself");
    const Object object = objects_.emplace_back(Object::create(""));
    object.setParent(parent);

    Fields::Source own{*this, object, "", place, std::move(members)};
    Fields fields(own);
    shape(object, fields);
    for (const auto& member : own.settings.items()) {
        if (namesComponent(member.key())) addComponent(object, member.key(), *own.read(member.key()), place);
    }
    if (const Json* children = own.read("children")) addChildren(*children, object, place, depth + 1);
    own.requireAllRead();
    return object;
}

// A list inside the list adds to the same parent at the same depth: [a, [b, c]] gives three
// siblings. So a parameter that stands for one child can be given a whole list.
void Builder::addChildren(const Json& children, Object parent, const std::string& place, int depth) {
    if (!children.is_array()) failAt(place, "\"children\" should be a list");
    for (const Json& child : children) {
        if (child.is_array()) {
            addChildren(child, parent, place, depth);
        } else {
            addObject(child, parent, place + "/", depth);
        }
    }
}

void Builder::addComponent(Object object, const std::string& name, const Json& settings,
                           const std::string& place) {
    auto component = makeComponent(name);
    if (!component) failAt(place, "there is no component \"" + name + "\"");
    if (!settings.is_object()) failAt(place, "\"" + name + "\" should hold its settings, {...}");
    components_.push_back(
        {*this, object, name, place + ": " + name, settings, Tree::attach(object, std::move(component))});
}

// Three passes, because a binding may come before the offer it needs, and no component may wake
// until all are configured and bound.
void Builder::finish() {
    for (Fields::Source& source : components_) {
        Fields fields(source);
        source.component->configure(fields);
        source.requireAllRead();
    }
    for (const Binding& binding : bindings_) {
        const auto found = operations_.find(binding.operation);
        if (found == operations_.end()) failAt(binding.place, "nothing offers \"" + binding.operation + "\"");
        *binding.action = found->second;
    }
    for (const Fields::Source& source : components_) runStep([&] { source.component->wake(); });
}

Object Builder::objectNamed(const std::string& name) const {
    const auto found = std::ranges::find(objects_, name, &Object::name);
    return found == objects_.end() ? Object() : *found;
}

// The first offer of a name stays, as emplace ignores later ones.
void Builder::offer(const std::string& operation, Fields::Action action) {
    operations_.emplace(operation, std::move(action));
}

// The caller shares the returned action, which stays default-constructed until finish fills it in.
std::shared_ptr<Fields::Action> Builder::bind(const std::string& operation, const std::string& place) {
    bindings_.push_back({operation, place, std::make_shared<Fields::Action>()});
    return bindings_.back().action;
}

}  // namespace engine
