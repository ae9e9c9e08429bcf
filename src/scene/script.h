#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

/// One row of a table of views or events: what happens under this name.
struct Script {
    std::string_view name;
    void (*run)();
};

using Scripts = std::initializer_list<Script>;

/// False when the table does not know the name.
inline bool runScript(Scripts scripts, std::string_view name) {
    const auto* script = std::ranges::find(scripts, name, &Script::name);
    if (script == scripts.end()) return false;
    script->run();
    return true;
}
