/*
 * Keeps the configuration as one JSON tree in memory and looks values up by dotted path. The first
 * call of values() reads the shipped file, and load() and overrideWith() then patch that same
 * tree, so later lookups see the replacements. load() checks a file's names and kinds before it
 * merges; overrideWith() itself makes no such check.
 */
#include "platform/config.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/json.h"

namespace platform::config {
namespace {

using nlohmann::json;

json readObject(const std::string& path) {
    json object = readJson(path);
    if (!object.is_object()) throw Error(path + ": the configuration must be an object");
    return object;
}

json& values() {
    // If the read throws, the static stays unset and the next call tries again.
    static json all = readObject(files::contentPath("config.json"));
    return all;
}

const json& find(const std::string& name) {
    static const json absent;
    const json* value = &values();
    std::istringstream path(name);
    // "KQ_AppConfig.AppName" steps into KQ_AppConfig, then AppName. contains() is false for
    // anything but an object, so a path that runs on past a number or a text ends as absent.
    for (std::string part; std::getline(path, part, '.');) {
        if (!value->contains(part)) return absent;
        value = &value->at(part);
    }
    return *value;
}

// A misspelt name would otherwise be ignored without a word.
void checkAgainst(const json& shipped, const json& replacements, const std::string& place) {
    for (const auto& [key, value] : replacements.items()) {
        if (!shipped.contains(key)) throw Error(fmt::format("{}{} is not a configuration value", place, key));
        const json& original = shipped.at(key);
        // In a merge patch null means removal, so it has no kind to compare.
        if (value.is_null()) continue;
        // type_name() is "number" for integers and fractions alike, so 2 may replace 1.5.
        if (std::string_view(value.type_name()) != original.type_name()) {
            throw Error(fmt::format("{}{} must be of type {}", place, key, original.type_name()));
        }
        // Only objects are merged member by member; an array is replaced whole, so its elements
        // are not compared.
        if (value.is_object()) checkAgainst(original, value, place + key + ".");
    }
}

}  // namespace

void load(const std::string& replacementFile) {
    const json& shipped = values();
    if (replacementFile.empty()) return;
    const json replacements = readObject(replacementFile);
    checkAgainst(shipped, replacements, replacementFile + ": ");
    overrideWith(replacements);
}

void overrideWith(const json& replacements) {
    values().merge_patch(replacements);
}

bool has(const std::string& name) {
    return !find(name).is_null();
}

std::optional<std::string> text(const std::string& name) {
    const json& value = find(name);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<double> number(const std::string& name) {
    const json& value = find(name);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<bool> flag(const std::string& name) {
    const json& value = find(name);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

}  // namespace platform::config
