#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

/// The settings of one component in a scene or template. A value of the wrong kind, a name that leads
/// nowhere and a setting that nobody reads are all reported as a DataError with the file and the place.
class Fields {
public:
    using Action = std::function<void(const std::string& argument)>;
    struct Source;

    explicit Fields(Source& source) : source_(source) {}

    bool has(std::string_view key) const;
    bool flag(std::string_view key, bool fallback);
    float number(std::string_view key, float fallback);
    std::string text(std::string_view key, std::string_view fallback = {});
    /// [x, y], or one number for both.
    Vec2 pair(std::string_view key, Vec2 fallback);
    /// [left, top, right, bottom], or one number for all.
    Insets insets(std::string_view key, Insets fallback);
    /// "#rrggbb", "#rrggbbaa" or the name of a shared colour.
    Color color(std::string_view key, Color fallback);
    std::vector<Color> colors(std::string_view key);
    /// The index of the setting among `names`.
    int choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback);

    /// The object that the setting names: a descendant of the component's own object if there is one, else
    /// any object of the file. Without the setting, the key itself is taken as the name.
    Object object(std::string_view key);

    /// The component of that type on `object(key)`.
    template <class T>
    Handle<T> component(std::string_view key) {
        T* found = object(key).get<T>();
        if (!found) fail(key, "names an object without the component that is needed here");
        return found;
    }

    /// The asset whose key the setting gives. One that the catalogue lacks is reported, and null.
    template <class Asset>
    Asset asset(std::string_view key, Asset (*find)(std::string_view)) {
        if (!has(key)) return nullptr;
        Asset found = find(text(key));
        if (!found) reportMissingAsset(key);
        return found;
    }

    /// Offers an operation to the file's buttons, which bind it as "onClick": "Component.name".
    void offer(std::string_view name, Action action);
    /// The operation that the setting names, looked up once the whole file is configured.
    std::function<void()> action(std::string_view key, std::string argument);

    [[noreturn]] void fail(std::string_view key, std::string_view problem) const;

private:
    void reportMissingAsset(std::string_view key);

    Source& source_;
};

}  // namespace engine
