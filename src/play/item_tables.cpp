/*
 * Turns table cells into game actions. A pick-up reads its row by tag and hands the item to
 * GetPartsRoutine(), then may open another close-up. A use of the zoomed item first finds the name
 * its table knows, then chooses between the rows for "a selection" and "no selection", and passes
 * the results to the routines that split, combine or change items. Both end by updating the
 * progress flag, and both report false before changing anything if the table does not know the
 * name.
 */
#include "play/item_tables.h"

#include "core/content.h"
#include "core/flags.h"
#include "core/log.h"
#include "play/item_use.h"
#include "play/items.h"
#include "play/progress.h"
#include "scene/detail_view.h"
#include "scene/timeline.h"

namespace KQ_4Ga_Sql {
namespace {

using namespace KQ_4Ga_ItemChange;
using KQ_4Ga_Item::GetPartsRoutine;
using KQ_Debug::Log;
using KQGD::FlagTag;

KQ_DB::Cell NoSel(const std::string& selectName, const std::string& tagName) {
    return KQ_DB::GetStringFromItemChange(selectName, tagName, "NoSelect");
}

KQ_DB::Cell YesSel(const std::string& selectName, const std::string& tagName) {
    return KQ_DB::GetStringFromItemChange(selectName, tagName, "YesSelect");
}

// Only a leading prefix goes: "p_mug" gives "mug", while "mug" comes back as it is.
std::string RemovePrefix(const std::string& item) {
    constexpr std::string_view kPrefix = "p_";
    return item.starts_with(kPrefix) ? item.substr(kPrefix.size()) : item;
}

bool probe(const std::string& name, const std::string& logLine) {
    const KQ_DB::Cell found = KQ_DB::GetStringFromItemChange("showingParts", name, "");
    Log(logLine + found.value_or(""));
    return found.has_value();
}

/// The name under which table `itemChange` knows the item: its id, or that without the prefix.
std::optional<std::string> nameInTable(const std::string& item) {
    // The full id is tried first, so it wins if the table holds both forms.
    if (probe(item, "何もしないでチェックした結果：  checkShowingParts = ")) return item;
    Log("checkShowingParts == nullだからp_削除して試してみる");
    if (probe(RemovePrefix(item), "p_削除後チェックした結果：  checkShowingParts = "))
        return RemovePrefix(item);
    return std::nullopt;
}

// One result replaces the zoomed item, using up the selection if there is one. Two results split
// the zoomed item and leave the selection alone, even in a row for a selection.
void applyRow(const std::string& name, bool withSelection) {
    const auto cell = withSelection ? YesSel : NoSel;
    if (const auto se = cell("SE", name)) timeline::sound(*se);
    if (const auto flag = cell("setit", name)) KQD::set(*flag);
    const KQ_DB::Cell result1 = cell("result1", name);
    const KQ_DB::Cell result2 = cell("result2", name);
    // A row without result1 may still have played its sound and set its flag; a result2 on its own
    // is ignored.
    if (!result1) return;
    if (!withSelection) {
        Log("【result1】 = " + *result1);
        Log("【result2】 = " + result2.value_or(""));
    }
    if (result2) return breakeRoutine(*result1, *result2);
    if (withSelection) return combineRoutine(*result1);
    Log("【変化】");
    changeItem(*result1);
}

}  // namespace

// The key column decides whether the tag is handled here at all; a missing and an empty key count
// the same.
bool GetItemSCRIPT(const std::string& tagName) {
    const auto cell = [&](const char* column) { return KQ_DB::GetStringFromGetItem(column, tagName); };
    const std::string key = cell("key").value_or("");
    if (key.empty()) return false;
    Log(" ** KQGa_Sql.GetItemSCRIPT  key( " + tagName + " ) = " + key + "があるのでSQLで処理する");

    KQ_DB::Cell nextView = cell("makeDetailView");
    // The camera column wins over special, and only its presence matters, not its content. A
    // photo's next view is then built from the tag, "abc" giving "abc_", whatever makeDetailView
    // says.
    if (cell("camera")) {
        GetPartsRoutine(tagName, FlagTag::ShowModalCamera);
        nextView = tagName + '_';
    } else if (cell("special")) {
        GetPartsRoutine(tagName, FlagTag::ShowModalPartsSpecial);
    } else {
        Log(" ** KQGa_Sql.GetItemSCRIPT  アイテム取得処理 ");
        GetPartsRoutine(tagName);
    }
    // Comes after the pick-up, so the next view is built when the item's flags are set and its old
    // picture and hot spot are gone.
    if (nextView) KQ_4Ga_Detail::makeDetailView(*nextView);
    z_KQGa_Flag::SET_PROGRESS_FLAG();
    return true;
}

bool ItemChangeSCRIPT(const std::string& item) {
    Log("================= ItemChangeSCRIPT は  " + item + "で調べている");
    const auto name = nameInTable(item);
    Log(name ? "【表示アイテムはある】" : "【表示アイテム showingParts がない】");
    if (!name) return false;
    const bool withSelection = !KQGD::selectedParts.empty();
    Log(withSelection ? "【選択アイテムはある】" : "【選択アイテムは無い】");
    applyRow(*name, withSelection);
    z_KQGa_Flag::SET_PROGRESS_FLAG();
    return true;
}

}  // namespace KQ_4Ga_Sql
