#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

using Json = nlohmann::json;

/// A piece of a content file, and where it came from.
struct Definition {
    std::string file;
    Json body;
};

/// Every scene, template, fragment and colour of the content folder.
struct Library {
    using Shelf = std::map<std::string, Definition, std::less<>>;

    Shelf scenes;
    Shelf templates;
    Shelf fragments;
    Shelf colors;

    static Library& instance();
    static Library read(std::string contentFolder);

    /// The object with the fragments that it uses laid under it. Its children are left as they are.
    Json withFragments(const Json& object, const std::string& place) const;
};

/// Throws the DataError "PLACE: PROBLEM".
[[noreturn]] void failAt(const std::string& place, std::string_view problem);

}  // namespace engine
