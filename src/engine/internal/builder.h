/*
 * Declares the builder that makes objects from JSON, and the record that carries the settings of
 * one object or component to their reader. Call add for each root description and then finish
 * once; offer and bind collect operations and the actions waiting for them, which finish joins by
 * name.
 */
#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/fields.h"
#include "engine/internal/library.h"

namespace engine {

class Builder;

struct Fields::Source {
    Builder& builder;
    Object object;
    std::string componentName;
    std::string place;
    Json settings;
    // Owned by the object's node; null when the settings are the object's own.
    Component* component = nullptr;
    std::set<std::string, std::less<>> keysRead;

    /// Null when the setting is absent.
    const Json* read(std::string_view key);
    void requireAllRead() const;
};

/// Makes the objects of one scene or template.
class Builder {
public:
    explicit Builder(std::string file) : file_(std::move(file)) {}

    Object add(const Json& description);
    /// Configures all that was added, binds the buttons, and then wakes every component.
    void finish();

    Object objectNamed(const std::string& name) const;
    void offer(const std::string& operation, Fields::Action action);
    std::shared_ptr<Fields::Action> bind(const std::string& operation, const std::string& place);

private:
    struct Binding {
        std::string operation;
        std::string place;
        std::shared_ptr<Fields::Action> action;
    };

    Object addObject(const Json& description, Object parent, const std::string& parentPlace, int depth);
    void addChildren(const Json& children, Object parent, const std::string& place, int depth);
    void addComponent(Object object, const std::string& name, const Json& settings, const std::string& place);

    std::string file_;
    std::vector<Object> objects_;
    // A deque does not move its elements when more are appended, so references to a Source stay
    // valid.
    std::deque<Fields::Source> components_;
    std::map<std::string, Fields::Action> operations_;
    std::vector<Binding> bindings_;
};

}  // namespace engine
