/*
 * Turns one row of table `detail` into a close-up or an action. DetailSCRIPT reads the cells into
 * a row, handlerOf picks a handler by the flag cell or the tag's ending, and the handler runs the
 * steps whose cells are filled. Handlers that show a view replace the layer first, because spots
 * and overlays go on the current layer in the order they are added. The flags they set decide
 * which state a later build shows.
 */
#include "scene/detail_table.h"

#include <fmt/core.h>

#include "core/content.h"
#include "core/log.h"
#include "core/text.h"
#include "play/items.h"
#include "play/progress.h"
#include "scene/stored_areas.h"
#include "scene/vocabulary.h"

namespace KQ_4Ga_DetailSql {
namespace {

using namespace vocabulary;

// Lies over the icon in the overlay "p_camera", so the two have to change together.
constexpr Area kCameraIcon{580, 0, 750, 150};

/// One row. A text that is empty switches its step off.
struct KQ_DetailParam {
    // The whole tag, ending included; handlers derive pictures, flags and further tags from it.
    std::string TagName;
    std::string Flag;  ///< Chooses the handler; when empty, the tag's ending does.
    Area A, B, C;
    std::string KeyA, KeyB, KeyC;  ///< Where the spots on A, B and C lead.
    std::string Se;
    std::string Condition;  ///< The flag that switches the view between two states.
    std::string Item;       ///< The name of the item that lies on A.
    std::string Events;
    std::string SetIt;
    std::string Text;
    std::string SelectPartsA, SelectPartsB;  ///< The items that an "Operate" row accepts.
    std::string DeleteParts;                 ///< Anything here makes the row consume the item.
    std::string AddParts;                    ///< An overlay.
};
using Row = KQ_DetailParam;

/// Nothing when a coordinate is not a number.
std::optional<Row> CreateDetailParam(const std::string& tag) {
    // A missing value and an empty cell both come back as "", so the handlers need only one test.
    const auto cell = [&](const std::string& column) {
        return KQ_DB::GetStringFromDetail(column, tag).value_or("");
    };
    const auto area = [&](const char* which) {
        return readArea([&](const std::string& edge) { return cell(edge + which); });
    };
    const auto a = area("a");
    const auto b = area("b");
    const auto c = area("c");
    // One unreadable coordinate rejects the whole row, even when its handler would not use that
    // area.
    if (!a || !b || !c) return std::nullopt;
    return Row{.TagName = tag,
               .Flag = cell("flag"),
               .A = *a,
               .B = *b,
               .C = *c,
               .KeyA = cell("key_a"),
               .KeyB = cell("key_b"),
               .KeyC = cell("key_c"),
               .Se = cell("se"),
               .Condition = cell("condition"),
               .Item = cell("item"),
               .Events = cell("events"),
               .SetIt = cell("set_it"),
               .Text = cell("text"),
               .SelectPartsA = KQD::AddPrefixIfNeeded(cell("select_parts_a")),
               .SelectPartsB = KQD::AddPrefixIfNeeded(cell("select_parts_b")),
               .DeleteParts = cell("delete_parts"),
               .AddParts = cell("add_parts")};
}

void ifGiven(const std::string& cell, void (*step)(const std::string&)) {
    if (!cell.empty()) step(cell);
}

void spotIfGiven(Area area, const std::string& tag) {
    if (!tag.empty()) spot(area, tag);
}

// Gives ifGiven a function of the type it takes; addPartsAtDetail itself returns an object.
void namelessOverlay(const std::string& picture) {
    addPartsAtDetail(picture, "");
}

/// The item's spot lies above spot A, which answers again once the item is taken.
void DoAddItemScript(const Row& row) {
    // For the item "hook" the flag, picture and spot are all "_hook", and the overlay is named
    // "p_hook". Once the flag is set, neither overlay nor spot is added.
    const std::string pickupTag = '_' + row.Item;
    if (row.Item.empty() || !No(pickupTag)) return;
    addPartsAtDetail(pickupTag, 'p' + pickupTag);
    spot(row.A, pickupTag);
}

/// A locked thing: A rattles it and B leads to its lock, until it is open.
void lockedThing(const Row& row, const char* lockSuffix) {
    layer(row.TagName);
    // For the tag "99box", A leads to "99boxDont" and B to "99boxOperate" or "99boxUp". Once the
    // flag "99boxOpen" is set, A leads to the tag "99boxOpen" and B has no spot. C is offered in
    // both states.
    if (No(row.TagName + "Open")) {
        spot(row.A, row.TagName + "Dont");
        spot(row.B, row.TagName + lockSuffix);
    } else {
        spot(row.A, row.TagName + "Open");
    }
    spotIfGiven(row.C, row.KeyC);
    // Comes after the test above, so a row that sets its own flag still shows the old state in
    // this build.
    ifGiven(row.SetIt, set);
}

void HandleIfDontUp(const Row& row) {
    lockedThing(row, "Up");
    DoAddItemScript(row);
}

// Unlike "ifDontUp", such a row ignores its item cell.
void HandleIfDont(const Row& row) {
    lockedThing(row, "Operate");
}

// Until the flag "...Set" is on, A leads to the "...Operate" row; afterwards it leads to
// "...Open", and the overlay shows the change.
void HandleIfNoSet(const Row& row) {
    layer(row.TagName);
    if (No(row.TagName + "Set")) {
        spot(row.A, row.TagName + "Operate");
    } else {
        spot(row.A, row.TagName + "Open");
        ifGiven(row.AddParts, namelessOverlay);
    }
    ifGiven(row.SetIt, set);
}

// A and B belong to the state before the condition, C and the overlay to the state after it. The
// sound plays in both.
void HandleIfNo(const Row& row) {
    layer(row.TagName);
    sound(row.Se);
    if (No(row.Condition)) {
        spotIfGiven(row.A, row.KeyA);
        spotIfGiven(row.B, row.KeyB);
    } else {
        spotIfGiven(row.C, row.KeyC);
        ifGiven(row.AddParts, namelessOverlay);
    }
    ifGiven(row.SetIt, set);
}

// A tag such as "99view_" shows the picture "99view". The camera icon appears only while both the
// flag "99view" and the condition are unset, and tapping it leads to "99view".
void HandleCamera(const Row& row) {
    const std::string view = KQD::WithoutSuffix(row.TagName, "_");
    layer(view);
    spotIfGiven(row.A, row.KeyA);
    sound(row.Se);
    ifGiven(row.SetIt, set);
    ifGiven(row.AddParts, namelessOverlay);
    if (!No(view) || !No(row.Condition)) return;
    namelessOverlay("p_camera");
    spot(kCameraIcon, view);
}

// The tag must be longer than the ending, so a tag that is just "Event" counts as a plain view.
bool endsIn(const Row& row, std::string_view suffix) {
    return row.TagName.size() > suffix.size() && row.TagName.ends_with(suffix);
}

void plainView(const Row& row, const std::string& picture) {
    layer(picture);
    ifGiven(row.Events, playEvent);
    sound(row.Se);
    spotIfGiven(row.A, row.KeyA);
    spotIfGiven(row.B, row.KeyB);
    spotIfGiven(row.C, row.KeyC);
    ifGiven(row.SetIt, set);
    ifGiven(row.Text, message);
    ifGiven(row.AddParts, namelessOverlay);
    // Stays last: the item's spot has to lie above spot A.
    DoAddItemScript(row);
}

/// A "Re" twin shows the picture of the view it is named after.
void HandleSuffixRe(const Row& row) {
    // Only the picture is borrowed. Spots, sound and events come from the twin's own row.
    plainView(row, KQD::WithoutSuffix(row.TagName, "Re"));
}

void HandleNoFlag(const Row& row) {
    endsIn(row, "Re") ? HandleSuffixRe(row) : plainView(row, row.TagName);
}

void HandleSuffixDont(const Row& row) {
    // No layer is made here, so the view behind the locked thing stays.
    PlayDontOpen(row.TagName, row.Se.empty() ? "DontOpen03" : row.Se);
    ifGiven(row.Text, message);
}

void HandleSuffixEvent(const Row& row) {
    ifGiven(row.Events, playEvent);
    ifGiven(row.Text, message);
    sound(row.Se);
}

void logItemUse(const Row& row) {
    KQ_Debug::Log("HandleSuffixOperate: " + row.TagName);
    const std::pair<const char*, const std::string&> cells[] = {{"select_parts_a", row.SelectPartsA},
                                                                {"select_parts_b", row.SelectPartsB},
                                                                {"delete_parts", row.DeleteParts},
                                                                {"set_it", row.SetIt},
                                                                {"key_a", row.KeyA},
                                                                {"events", row.Events},
                                                                {"text", row.Text}};
    // 14 is the length of "select_parts_a", the longest column name, so the equals signs line up.
    for (const auto& [column, value] : cells) KQ_Debug::Log(fmt::format("{:<14} = {}", column, value));
}

void useAcceptedItem(const Row& row) {
    if (!row.DeleteParts.empty()) KQ_4Ga_Item::deleteSelectPartsRoutine();
    // Flags come before the move, because the view that `go` builds reads them to choose its
    // state.
    ifGiven(row.SetIt, set);
    ifGiven(row.KeyA, go);
    ifGiven(row.Events, row.Events.ends_with("Open") ? KQ_4Ga_Event::playEventRoutineOpen : playEvent);
    sound(row.Se);
}

// With no item asked for, the row sets its flag, sounds and shows its text. With an accepted item
// it acts without the text, and with another item it shows only the text.
void HandleSuffixOperate(const Row& row) {
    logItemUse(row);
    if (row.SelectPartsA.empty()) {
        ifGiven(row.SetIt, set);
        sound(row.Se);
    } else if (isSelected(row.SelectPartsA) || isSelected(row.SelectPartsB)) {
        return useAcceptedItem(row);
    }
    ifGiven(row.Text, message);
}

using Handler = void (*)(const Row&);
using Choice = std::pair<std::string_view, Handler>;

constexpr Choice kByFlag[] = {{"ifDontUp", HandleIfDontUp},
                              {"ifDont", HandleIfDont},
                              {"ifNoSet", HandleIfNoSet},
                              {"ifNo", HandleIfNo},
                              {"camera", HandleCamera}};
constexpr Choice kByEnding[] = {
    {"Dont", HandleSuffixDont}, {"Event", HandleSuffixEvent}, {"Operate", HandleSuffixOperate}};

Handler handlerOf(const Row& row) {
    // Flags are compared whole, so "ifDont" cannot catch "ifDontUp". A filled flag that matches
    // nothing also rules out the endings and falls through to HandleNoFlag.
    for (const auto& [flag, handler] : kByFlag) {
        if (row.Flag == flag) return handler;
    }
    for (const auto& [ending, handler] : kByEnding) {
        if (row.Flag.empty() && endsIn(row, ending)) return handler;
    }
    return HandleNoFlag;
}

}  // namespace

bool DetailSCRIPT(const std::string& tag) {
    if (KQ_DB::GetStringFromDetail("key", tag).value_or("").empty()) return false;
    if (const auto row = CreateDetailParam(tag)) {
        const Handler handle = handlerOf(*row);
        handle(*row);
        // Follows the handler so that it takes in the flags just set.
        z_KQGa_Flag::SET_PROGRESS_FLAG();
    } else {
        KQ_Debug::LogError("The detail row \"" + tag + "\" has a coordinate that is not a number.");
    }
    // Also true for a rejected row: the tag has a row, which is all that the result tells.
    return true;
}

}  // namespace KQ_4Ga_DetailSql
