/*
 * Turns the JSON settings of one component into typed values and stops with an error that names
 * the place when a value does not fit. Each typed getter goes through Source::read, which notes
 * the key, so that requireAllRead can afterwards report the settings nobody asked for. Colours may
 * come from the shared palette, while objects and actions are looked up through the builder of the
 * file.
 */
#include "engine/fields.h"

#include <algorithm>
#include <charconv>

#include "engine/internal/builder.h"
#include "platform/console.h"

namespace engine {
namespace {

/// A list of `count` numbers, or one number that stands for them all.
std::optional<std::vector<float>> numbersOf(const Json& value, std::size_t count) {
    // A plain 8 read as insets becomes 8, 8, 8, 8.
    if (value.is_number()) return std::vector<float>(count, value.get<float>());
    const auto isNumber = [](const Json& element) { return element.is_number(); };
    if (!value.is_array() || value.size() != count || !std::all_of(value.begin(), value.end(), isNumber))
        return {};
    return value.get<std::vector<float>>();
}

std::optional<Color> parseHex(std::string text) {
    constexpr std::string_view withoutOpacity = "#rrggbb";
    // Six digits mean full opacity, so "#ff8000" goes on as "#ff8000ff".
    if (text.size() == withoutOpacity.size()) text += "ff";
    if (text.size() != withoutOpacity.size() + 2 || text.front() != '#') return {};
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused. Eight digits just fill the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // Byte 3 is the topmost, which holds red. For "#ff8000ff" the channels are 1, 128/255 or about
    // 0.5, 0 and 1.
    const auto channel = [bits](int byte) { return static_cast<float>((bits >> (8 * byte)) & 0xFFU) / 0xFF; };
    return Color{channel(3), channel(2), channel(1), channel(0)};
}

Color colorOf(const Json& value, const Fields& fields, std::string_view key) {
    const auto& palette = Library::instance().colors;
    const auto named = value.is_string() ? palette.find(value.get<std::string>()) : palette.end();
    // A palette name is replaced by its entry just once, so the entry has to be written in hex and
    // cannot name another colour. Text that is no palette name is tried as hex itself.
    const Json& written = named == palette.end() ? value : named->second.body;
    const auto color = written.is_string() ? parseHex(written.get<std::string>()) : std::nullopt;
    if (!color) fields.fail(key, "should be #rrggbb, #rrggbbaa or a shared colour, not " + written.dump());
    // fail does not return, so a colour is present here.
    return *color;
}

std::string about(std::string_view key, std::string_view problem) {
    return "\"" + std::string(key) + "\" " + std::string(problem);
}

}  // namespace

const Json* Fields::Source::read(std::string_view key) {
    // Noted even when the setting is absent, which does no harm: requireAllRead goes through the
    // settings that exist and looks them up among these keys.
    keysRead.emplace(key);
    const auto found = settings.find(key);
    return found == settings.end() ? nullptr : &*found;
}

// Must run after the component has read its settings, or good ones would be reported too.
void Fields::Source::requireAllRead() const {
    for (const auto& setting : settings.items()) {
        if (!keysRead.contains(setting.key())) failAt(place, about(setting.key(), "is not a known setting"));
    }
}

bool Fields::has(std::string_view key) const {
    // Does not note the key. A setting that is merely asked about here still counts as unknown
    // until a getter reads it.
    return source_.settings.contains(key);
}

bool Fields::flag(std::string_view key, bool fallback) {
    const Json* value = source_.read(key);
    if (value && !value->is_boolean()) fail(key, "should be true or false");
    return value ? value->get<bool>() : fallback;
}

float Fields::number(std::string_view key, float fallback) {
    const Json* value = source_.read(key);
    if (value && !value->is_number()) fail(key, "should be a number");
    return value ? value->get<float>() : fallback;
}

std::string Fields::text(std::string_view key, std::string_view fallback) {
    const Json* value = source_.read(key);
    if (value && !value->is_string()) fail(key, "should be a text");
    return value ? value->get<std::string>() : std::string(fallback);
}

Vec2 Fields::pair(std::string_view key, Vec2 fallback) {
    const Json* value = source_.read(key);
    if (!value) return fallback;
    const auto numbers = numbersOf(*value, 2);
    if (!numbers) fail(key, "should be one number or two");
    return {numbers->at(0), numbers->at(1)};
}

Insets Fields::insets(std::string_view key, Insets fallback) {
    const Json* value = source_.read(key);
    if (!value) return fallback;
    const auto numbers = numbersOf(*value, 4);
    if (!numbers) fail(key, "should be one number or four");
    return {numbers->at(0), numbers->at(1), numbers->at(2), numbers->at(3)};
}

Color Fields::color(std::string_view key, Color fallback) {
    const Json* value = source_.read(key);
    return value ? colorOf(*value, *this, key) : fallback;
}

std::vector<Color> Fields::colors(std::string_view key) {
    std::vector<Color> colors;
    if (const Json* list = source_.read(key)) {
        for (const Json& value : *list) colors.push_back(colorOf(value, *this, key));
    }
    return colors;
}

int Fields::choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) {
    if (!has(key)) return fallback;
    // The result is the position in the list, so a match with the second name gives 1. A caller
    // that turns it into an enum has to list the names in the order of the enum's values.
    const auto* found = std::ranges::find(names, text(key));
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string problem = "should be one of:";
    for (const std::string_view name : names) problem.append(" ").append(name);
    fail(key, problem);
}

Object Fields::object(std::string_view key) {
    const std::string name = text(key, key);
    // Descendants come first, so several copies of a widget in one file can each use the same
    // child names without picking up one another's objects.
    if (const Object below = source_.object.descendant(name)) return below;
    if (const Object elsewhere = source_.builder.objectNamed(name)) return elsewhere;
    fail(key, "needs an object named \"" + name + "\"");
}

void Fields::offer(std::string_view name, Action action) {
    // The guard turns the operation into a no-op once its component is gone, even if a button
    // still holds it.
    source_.builder.offer(source_.componentName + "." + std::string(name),
                          source_.component->guarded(std::move(action)));
}

std::function<void()> Fields::action(std::string_view key, std::string argument) {
    // The name is bound now but followed only at the call, so an operation may be offered after
    // the button that uses it was configured.
    return [bound = source_.builder.bind(text(key), source_.place), argument = std::move(argument)] {
        (*bound)(argument);
    };
}

void Fields::fail(std::string_view key, std::string_view problem) const {
    failAt(source_.place, about(key, problem));
}

void Fields::reportMissingAsset(std::string_view key) {
    // Unlike fail, this lets loading go on, with a null asset. Calling text also notes the key as
    // read.
    platform::console::error(source_.place + ": " + about(key, "is not in the catalogue: " + text(key)));
}

}  // namespace engine
