/*
 * Keeps the list of carried items in the preferences and wipes the game for a new start. A change
 * loads the whole list, edits that copy and saves it again, so there is no cached list that could
 * go stale, and an edit that is not saved is lost. The icons on screen are not touched here;
 * callers refresh them.
 */
#include "play/inventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "core/global_data.h"
#include "core/log.h"
#include "core/stash.h"
#include "core/text.h"
#include "engine/fader.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "play/pad.h"
#include "scene/timeline.h"

namespace KQ_GaData {
namespace {

namespace files = platform::files;

// Saved games are found under this key, so renaming it would empty the inventory of existing
// players.
constexpr const char* kKey = "ItemList";

bool holds(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

void SaveItemList(const std::vector<std::string>& list) {
    StashUtility::SaveList(kKey, list);
}

/// A picture of the camera, or one that was set aside as damaged ("RawImgDisplay0.png.damaged2").
bool isScreenshot(std::string_view path) {
    constexpr std::string_view kSetAside = ".png.damaged";
    if (path.ends_with(".png")) return true;
    const std::size_t mark = path.rfind(kSetAside);
    // A slash after the mark means that it belongs to a folder's name and not to the file's.
    if (mark == std::string_view::npos || path.find('/', mark) != std::string_view::npos) return false;
    const std::string_view number = path.substr(mark + kSetAside.size());
    // Digits alone may follow. No digits at all pass too, so "a.png.damaged" and "a.png.damaged2"
    // match, while "a.png.damaged.txt" does not.
    return std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// Goes by the ending alone, so any other PNG file listed in the data folder would be deleted as
// well. A file that cannot be deleted is logged and the rest still go.
void DeleteAllScreenshots() {
    for (const std::string& path : files::list(files::dataPath())) {
        if (!isScreenshot(path)) continue;
        KQ_Debug::Log("Deleting file: " + path);
        if (!files::remove(path)) KQ_Debug::LogError(path + " cannot be deleted.");
    }
}

}  // namespace

std::vector<std::string> LoadItemList() {
    return StashUtility::LoadList(kKey);
}

bool CheckExist(const std::string& item) {
    return holds(LoadItemList(), item);
}

void AddItemToItemList(const std::string& item) {
    std::vector<std::string> list = LoadItemList();
    // The prefix is settled before the search, so an item named with or without it counts as the
    // same. CheckExist and RemoveItem add none and need the id as it is stored.
    const std::string id = KQD::AddPrefixIfNeeded(item);
    if (holds(list, id)) {
        KQ_Debug::Log(id + " はもう既にあるから追加しない");
    } else {
        list.insert(list.begin(), id);
    }
    SaveItemList(list);
}

void AddScShotToItemList(const std::string& scShot) {
    std::vector<std::string> list = LoadItemList();
    // Photos go to the end and items to the front, which keeps the two groups apart without
    // sorting.
    if (!holds(list, scShot)) list.push_back(scShot);
    SaveItemList(list);
}

void RemoveItem(const std::string& item) {
    std::vector<std::string> list = LoadItemList();
    KQ_Debug::Log(fmt::format(" KQData:RemoveItem  処理前 ItemList = {}", fmt::join(list, ",")));
    KQ_Debug::Log(" KQData:RemoveItem 削除するItem = " + item);
    const auto entry = std::ranges::find(list, item);
    // An item that is not held leaves both the list and the selection as they were.
    if (entry == list.end()) return;
    KQ_Debug::Log(
        fmt::format(" KQData:RemoveItem  index = {}として存在するので削除する", entry - list.begin()));
    list.erase(entry);
    KQGD::selectedParts.clear();
    SaveItemList(list);
}

void ResetAll() {
    constexpr float kFadeSpeed = 2;
    DeleteAllScreenshots();
    timeline::abandon();
    platform::prefs::removeAll();
    // A new game must not show the last one's answers on its wheels.
    forgetEveryEntry();
    engine::fadeToScene("0_Load", engine::black, kFadeSpeed);
}

}  // namespace KQ_GaData
