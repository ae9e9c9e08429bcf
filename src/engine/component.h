#pragma once

#include <functional>
#include <stdexcept>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class Fields;
class Painter;

/// A behaviour of an object: a widget, or one of the game's controllers. It lives as long as its object.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object object() const { return object_; }

    /// Reads the settings that the scene or template gives. Every object of the file exists by then.
    virtual void configure(Fields& /*fields*/) {}
    /// Called once the whole file is configured, whether or not the object is active.
    virtual void wake() {}
    /// Called before the first frame in which the object is active, after every component has woken.
    virtual void start() {}
    /// Called each frame while the object is active.
    virtual void update(double /*seconds*/) {}
    virtual void onDestroy() {}

    /// Called before a changed frame is drawn or hit, children first, by components that place objects.
    virtual void arrange() {}
    virtual void draw(Painter& /*painter*/) {}

    /// Runs a routine up to its first wait. It ends with this object at the latest.
    RoutineHandle run(Routine routine) const { return engine::run(object_, std::move(routine)); }

    /// A delayed call that is dropped if this component is gone by then, so it may capture `this`.
    void after(double seconds, std::function<void()> action) const;

    /// Wraps a listener so that it does nothing once this component is gone, so it may capture `this`.
    template <class Listener>
    auto guarded(Listener listener) const {
        return [owner = object_, listener = std::move(listener)](auto&&... arguments) {
            if (owner) listener(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class Tree;
    Object object_;
    bool started_ = false;
};

/// Thrown by a Handle whose component is gone. The engine ends that one step of the game with a warning.
class ComponentGone : public std::logic_error {
public:
    ComponentGone() : std::logic_error("A step was dropped: the component it needed is gone.") {}
};

/// A checked reference to a component, safe to keep across time: `if (text) text->setText(...)`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* component)  // NOLINT(google-explicit-constructor): `Sh = this` should read plainly.
        : object_(component ? component->object() : Object()), component_(component) {}

    T* get() const { return object_ ? component_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    /// The component's object, which is safe to use without a test.
    Object object() const { return object_; }

    T* operator->() const {
        if (!*this) throw ComponentGone();
        return component_;
    }

private:
    Object object_;
    T* component_ = nullptr;
};

}  // namespace engine
