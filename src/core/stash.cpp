/*
 * Stores a list as base64 text around the bytes of `list_format`, and loads it by the same two
 * steps in reverse. If either step fails, `LoadList` moves the text to a spare key, so that the
 * next `SaveList` does not overwrite it.
 */
#include "core/stash.h"

#include "core/base64.h"
#include "core/list_format.h"
#include "core/log.h"
#include "platform/prefs.h"

namespace StashUtility {
namespace {

namespace prefs = platform::prefs;

void setAside(const std::string& key) {
    std::string spare = key + ".damaged";
    // Earlier spares are kept: if "useSound.damaged" is taken, "useSound.damaged2" is tried next.
    for (int copy = 2; prefs::has(spare); ++copy) spare = key + ".damaged" + std::to_string(copy);
    // Copied before the original is removed, since the text is read from there.
    prefs::setString(spare, prefs::getString(key));
    prefs::remove(key);
    KQ_Debug::LogError("The list \"" + key + "\" cannot be read; it is kept as \"" + spare + "\".");
}

}  // namespace

std::string Serialize(const std::vector<std::string>& list) {
    return base64::encode(list_format::write(list));
}

std::optional<std::vector<std::string>> Deserialize(const std::string& text) {
    const auto bytes = base64::decode(text);
    return bytes ? list_format::read(*bytes) : std::nullopt;
}

void SaveList(const std::string& key, const std::vector<std::string>& list) {
    prefs::setString(key, Serialize(list));
}

std::vector<std::string> LoadList(const std::string& key) {
    if (!prefs::has(key)) return {};
    if (auto list = Deserialize(prefs::getString(key))) return std::move(*list);
    setAside(key);
    return {};
}

}  // namespace StashUtility
