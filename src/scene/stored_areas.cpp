/*
 * Turns the text cells of the content database into an Area: findSpot checks that the spot exists,
 * then hands readArea a callback that fetches one edge at a time.
 */
#include "scene/stored_areas.h"

#include <charconv>

#include "core/content.h"
#include "core/log.h"

namespace {

std::optional<float> getFlt(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12.5" gives 12.5, while "12px" stops at the p and
    // gives nothing.
    return text.empty() || (fault == std::errc() && stop == end) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<Area> readArea(const std::function<std::string(const std::string& edge)>& cell) {
    const auto x0 = getFlt(cell("x0"));
    const auto y0 = getFlt(cell("y0"));
    const auto x1 = getFlt(cell("x1"));
    const auto y1 = getFlt(cell("y1"));
    if (!x0 || !y0 || !x1 || !y1) return std::nullopt;
    return Area{*x0, *y0, *x1, *y1};
}

std::optional<Area> findSpot(const std::string& picture, const std::string& name) {
    // Tested on its own, because a missing spot would otherwise read as four empty edges and
    // become an Area of zeros.
    if (!KQ_DB::GetStringFromSpot("name", picture, name)) {
        KQ_Debug::LogError("spot " + picture + '/' + name + " is missing");
        return std::nullopt;
    }
    return readArea(
        [&](const std::string& edge) { return KQ_DB::GetStringFromSpot(edge, picture, name).value_or(""); });
}
