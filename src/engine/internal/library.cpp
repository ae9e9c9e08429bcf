/*
 * Reads the content folder into shelves of named JSON definitions and expands the fragments that
 * an object uses. Reading refuses a template, fragment or colour that is defined twice on its
 * shelf. Expansion lays an object's fragments over each other in order, with the object itself on
 * top, and replaces "$name" strings in copies of the fragments by arguments.
 */
#include "engine/internal/library.h"

#include <set>

#include "engine/data_error.h"
#include "platform/files.h"
#include "platform/json.h"

namespace engine {
namespace {

constexpr std::string_view extension = ".json";
constexpr int deepestUse = 16;

std::vector<Definition> readFolder(const std::string& folder) {
    std::vector<Definition> files;
    for (const std::string& path : platform::files::list(folder)) {
        if (path.ends_with(extension)) files.push_back({path, platform::readJson(path)});
    }
    return files;
}

// Expects a path that ends in the extension: "content/scenes/menu.json" gives "menu".
std::string stemOf(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.size() - extension.size());
}

const Json& requireObject(const Json& value, const std::string& place) {
    if (!value.is_object()) failAt(place, "expected an object, {...}");
    return value;
}

void shelve(const std::string& file, const Json& entries, Library::Shelf& shelf) {
    for (const auto& [name, body] : requireObject(entries, file).items()) {
        const auto [entry, isNew] = shelf.try_emplace(name, Definition{file, body});
        if (!isNew) failAt(file, "\"" + name + "\" is already defined in " + entry->second.file);
    }
}

// The whole string must be the parameter: "$label" is looked up as label, while "Press $key" is
// plain text. Null, when no argument has that name, leaves the string as it is.
const Json* argumentFor(const Json& value, const Json& arguments) {
    if (!value.is_string()) return nullptr;
    const auto& text = value.get_ref<const std::string&>();
    if (!text.starts_with('$')) return nullptr;
    const auto found = arguments.find(text.substr(1));
    return found == arguments.end() ? nullptr : &*found;
}

// Reaches into children and their "with" too, which hands arguments down to the fragments that
// children use. An inserted argument is not searched again.
void substitute(Json& value, const Json& arguments) {
    if (const Json* argument = argumentFor(value, arguments)) {
        value = *argument;
    } else if (value.is_structured()) {
        for (Json& inner : value) substitute(inner, arguments);
    }
}

// Null in top removes a member, and lists of children are joined, those of base first. The rest
// follows JSON merge patch: objects merge member by member, other values replace. Laying {"text":
// "b"} over {"size": 20, "text": "a"} keeps the size and changes the text.
void layOver(Json& base, const Json& top) {
    for (const auto& [key, value] : top.items()) {
        if (key == "use" || key == "with") continue;
        if (value.is_null()) {
            base.erase(key);
        } else if (key == "children" && value.is_array() && base.contains(key) && base[key].is_array()) {
            base[key].insert(base[key].end(), value.begin(), value.end());
        } else {
            base[key].merge_patch(value);
        }
    }
}

/// Lays the fragments that one object uses under it, and those that they use under them.
struct Expansion {
    const Library& library;
    const std::string& place;
    std::set<std::string> parameters;

    Json argumentsOf(const Json& object) const {
        return requireObject(object.value("with", Json::object()), place + ": with");
    }

    Json expand(const Json& object, const Json& arguments, int depth) {
        if (depth > deepestUse) failAt(place, "its fragments use each other in a circle");
        Json result = Json::object();
        // A single string works like a list of one, since iterating over a plain Json value visits
        // just that value.
        const Json uses = object.value("use", Json::array());
        for (const Json& name : uses) layOver(result, expandFragment(name, arguments, depth));
        layOver(result, object);
        return result;
    }

    Json expandFragment(const Json& name, const Json& given, int depth) {
        Json fragment = requireObject(definitionOf(name).body, place + ": use " + name.dump());
        // A fragment's own "with" declares its parameters and their defaults, and what is given
        // wins: with "OK" declared for label and "Go" given, "$label" becomes "Go". The joined
        // arguments are passed on, so nested fragments see them too.
        Json arguments = argumentsOf(fragment);
        for (const auto& parameter : arguments.items()) parameters.insert(parameter.key());
        arguments.update(given);
        substitute(fragment, arguments);
        return expand(fragment, arguments, depth + 1);
    }

    const Definition& definitionOf(const Json& name) const {
        // A template can serve as a fragment, but a fragment of the same name is found first.
        for (const auto* shelf : {&library.fragments, &library.templates}) {
            const auto found = name.is_string() ? shelf->find(name.get<std::string>()) : shelf->end();
            if (found != shelf->end()) return found->second;
        }
        failAt(place, "there is no fragment " + name.dump());
    }
};

}  // namespace

void failAt(const std::string& place, std::string_view problem) {
    throw DataError(place + ": " + std::string(problem));
}

// Starts out empty; read returns a separate Library and does not fill this one.
Library& Library::instance() {
    static Library library;
    return library;
}

Library Library::read(std::string contentFolder) {
    if (contentFolder.ends_with('/')) contentFolder.pop_back();
    Library library;
    for (Definition& scene : readFolder(contentFolder + "/scenes")) {
        if (!scene.body.is_array()) failAt(scene.file, "expected a list of objects, [...]");
        // Taken out first, because the next line moves the scene away.
        const std::string name = stemOf(scene.file);
        library.scenes.emplace(name, std::move(scene));
    }
    for (const auto& [file, body] : readFolder(contentFolder + "/templates"))
        shelve(file, body, library.templates);
    for (const auto& [file, body] : readFolder(contentFolder + "/styles")) {
        for (const auto& [section, entries] : requireObject(body, file).items()) {
            if (section != "colors" && section != "fragments")
                failAt(file, "unknown member \"" + section + "\"");
            shelve(file, entries, section == "colors" ? library.colors : library.fragments);
        }
    }
    return library;
}

Json Library::withFragments(const Json& object, const std::string& place) const {
    Expansion expansion{*this, place};
    const Json arguments = expansion.argumentsOf(requireObject(object, place));
    Json result = expansion.expand(object, arguments, 0);
    // Only after the expansion are the parameters of nested fragments known as well. An argument
    // that none of them declares is refused, so arguments without any "use" fail too.
    for (const auto& argument : arguments.items()) {
        if (!expansion.parameters.contains(argument.key())) {
            failAt(place, "its fragments have no parameter \"" + argument.key() + "\"");
        }
    }
    return result;
}

}  // namespace engine
