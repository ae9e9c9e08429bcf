/*
 * Describes the running game as one JSON object, joining the game's global data with what the
 * engine finds reachable and visible at that moment. It only gathers values; targets and texts
 * build the two lists.
 */
#include "drive/state.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/flags.h"
#include "core/global_data.h"
#include "core/stash.h"
#include "engine/inspect.h"
#include "engine/scenes.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

Json targets() {
    // Starting from an array makes an empty result [] and not null.
    Json list = Json::array();
    for (const auto& target : engine::reachableTargets()) {
        Json rect;
        for (const float value : {target.rect.x, target.rect.y, target.rect.width, target.rect.height}) {
            // Rounded to whole pixels, in the order x, y, width, height.
            rect.push_back(std::lround(value));
        }
        list.push_back({{"name", target.name}, {"rect", rect}});
    }
    return list;
}

Json texts() {
    Json list = Json::array();
    for (const auto& text : engine::visibleTexts()) {
        list.push_back({{"name", text.name}, {"text", text.text}, {"fits", text.fits}});
        // Present only when glyphs are missing, so its absence means none.
        if (text.missingGlyphs > 0) list.back()["missingGlyphs"] = text.missingGlyphs;
    }
    return list;
}

}  // namespace

// Members keep this order in the output. "selected" is null when nothing is selected.
Json describeState() {
    return {
        {"scenes", engine::loadedScenes()},
        {"locked", KQD::IsTouchDisabled()},
        {"stage", KQGD::STAGE},
        {"room", KQGD::roomID},
        {"dir", KQGD::dirID},
        {"level", KQGD::hirID},
        {"step", KQGD::itFlag},
        {"items", StashUtility::LoadList("ItemList")},
        {"selected", KQGD::selectedParts.empty() ? Json() : Json(KQGD::selectedParts)},
        {"targets", targets()},
        {"texts", texts()},
    };
}

}  // namespace drive
