#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

void registerComponent(std::string name, ComponentFactory factory);

/// Lets scenes and templates ask for T by this name. The engine's own widgets are known from the start.
template <class T>
void registerComponent(std::string name) {
    registerComponent(std::move(name), [] { return std::make_unique<T>(); });
}

/// Null for a name that nobody registered.
std::unique_ptr<Component> makeComponent(std::string_view name);

}  // namespace engine
