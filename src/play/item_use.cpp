/*
 * Decides what a tap on the zoomed item does. Three sources are asked in turn: the combinations
 * listed here, the item table, and the list of items that can be turned over. Whichever answers
 * ends in the replace, combine or split routines, which change the item list first and then redraw
 * the bar and the zoom. They share KQGD::showingParts and KQGD::selectedParts, and each new zoom
 * rewrites the former, so a step that runs later has to carry its own item ids.
 */
#include "play/item_use.h"

#include <utility>

#include "core/global_data.h"
#include "core/log.h"
#include "play/inventory.h"
#include "play/item_bar.h"
#include "play/item_tables.h"
#include "play/item_zoom.h"
#include "play/progress.h"
#include "scene/vocabulary.h"

namespace KQ_4Ga_ItemChange {
namespace {

using namespace vocabulary;
using KQ_Debug::Log;
using KQ_GaData::AddItemToItemList;
using KQ_GaData::RemoveItem;

// Call it once the list is final, since the bar is rebuilt from that list. The zoom then makes the
// item the new showingParts.
void present(const std::string& item) {
    KQ_4Ga_Item::updatePartsIcons();
    KQ_4Ga_Item::ShowModalPartsView(item);
}

/// The net is given back for as long as the star on the stairs still needs it.
void emptyTheNet() {
    // With GetPanelA still unset, p_barNetBox becomes two entries, p_box01 and p_barNet;
    // afterwards it becomes p_box01 alone. The box is the one zoomed in both cases.
    sound("ShakeKozuchi00");
    RemoveItem("p_barNetBox");
    AddItemToItemList("p_box01");
    if (No("GetPanelA")) AddItemToItemList("p_barNet");
    present("p_box01");
    set("box01Got");
}

// The kettle is zoomed whichever of the two was tapped, so the event starts from the same picture
// both ways round.
void steamTheMemo() {
    KQ_4Ga_Item::ShowModalPartsView("p_potHot");
    playEvent("p_memoHot");
}

// A row matches on the zoomed item and, unless `selected` is null, on the selection too. Since the
// first match wins, a row with null must stand below the specific rows for the same item: with the
// two p_boxRock rows exchanged, p_pieceWood would never be fitted.
struct Combination {
    const char* shown;
    const char* selected;  ///< Null for any selection, or none.
    void (*run)();
};

// clang-format off
constexpr Combination kCombinations[] = {
    {"p_mug",       "p_cofPot",    [] { playEvent("p_mugPourCoffee"); }},
    {"p_cofBean",   "p_blade",     [] { Log("12345_kiteru"); playEvent("p_cofBeanOpen"); }},
    {"p_pencil",    "p_sharpener", [] { playEvent("p_pencilSharpening"); }},
    {"p_sharpener", "p_pencil",    [] { playEvent("p_pencilSharpening"); }},
    {"p_picture",   nullptr,       [] { itemChangeTurn("p_picTurn", "p_picture2", "TurnCard"); set("p_picture2"); }},
    {"p_potHot",    "p_memoOpen",  steamTheMemo},
    {"p_memoOpen",  "p_potHot",    steamTheMemo},
    {"p_barNetBox", nullptr,       emptyTheNet},
    {"p_boxRock",   "p_pieceWood", [] { combineRoutine("p_boxRockSet"); sound("SetKnob"); }},
    {"p_boxRock",   nullptr,       [] { sound("MoveObject01b"); }},
};

// One direction of a turn; an item that can be turned back needs a second row with `shown` and
// `result` exchanged. With countsAtOnce false the result's flag is not lost, only set later, by
// the swap that ends the turn.
struct Flip {
    const char* shown;
    const char* onEdge;
    const char* result;
    const char* sound;
    bool countsAtOnce = true;  ///< Whether the result's flag is set at the tap already.
};

constexpr Flip kFlips[] = {
    {"p_coban",     "p_cobanTurn",  "p_coban1",    "TurnCoin01"},
    {"p_coban1",    "p_cobanTurn",  "p_coban",     "TurnCoin01", false},
    {"p_card2",     "p_card2_turn", "p_card2_ura", "TurnCard"},
    {"p_card2_ura", "p_card2_turn", "p_card2",     "TurnCard", false},
    {"p_card1",     "p_card1_turn", "p_card1_ura", "TurnCard"},
    {"p_card1_ura", "p_card1_turn", "p_card1",     "TurnCard", false},
    {"p_tipUraA",   "p_tipTurnA",   "p_tipA",      "TurnCoin01"},
    {"p_tipUraB",   "p_tipTurnB",   "p_tipB",      "TurnCoin01"},
    {"p_tipUraC",   "p_tipTurnC",   "p_tipC",      "TurnCoin01"},
    {"p_suitUra1",  "p_suitTurn",   "p_suit1",     "TurnCoin01"},
    {"p_suitUra2",  "p_suitTurn",   "p_suit2",     "TurnCoin01"},
    {"p_suitUra3",  "p_suitTurn",   "p_suit3",     "TurnCoin01"},
    {"p_suitUra4",  "p_suitTurn",   "p_suit4",     "TurnCoin01"},
};
// clang-format on

bool combine() {
    const auto* match = std::ranges::find_if(kCombinations, [](const Combination& row) {
        return KQGD::showingParts == row.shown && (row.selected == nullptr || isSelected(row.selected));
    });
    // False lets the caller go on to the item table. A matching row ends the search even if all it
    // does is play a sound.
    if (match == std::end(kCombinations)) return false;
    match->run();
    return true;
}

void flip() {
    const auto* match = std::ranges::find(kFlips, KQGD::showingParts, &Flip::shown);
    if (match == std::end(kFlips)) return;
    itemChangeTurn(match->onEdge, match->result, match->sound);
    if (match->countsAtOnce) set(match->result);
}

}  // namespace

void TouchEventModalParts(const std::string& showItem) {
    if (KQD::IsTouchDisabled()) return Log("TouchEventModalParts : DisableTouch" + showItem);
    Log(" KQGa_ItemChange.TouchEventModalParts showItem = " + showItem +
        " , showingParts = " + KQGD::showingParts + " , selectedParts = " + KQGD::selectedParts);
    // The order matters: a row in kCombinations overrides the table, and the table blocks flip()
    // for an item it knows, even when it has nothing for the current selection. An item in kFlips
    // therefore turns only if neither of the others claims it.
    if (combine() || KQ_4Ga_Sql::ItemChangeSCRIPT(showItem)) return;
    Log(" ********* ItemChangeSCRIPT リターンしてないので記述より実行");
    flip();
}

// Sets a flag named after the new item as well, so passing through an item by way of this function
// is remembered in the flags.
void replaceItem(const std::string& oldParts, const std::string& newParts) {
    RemoveItem(oldParts);
    AddItemToItemList(newParts);
    present(newParts);
    set(newParts);
    z_KQGa_Flag::SET_PROGRESS_FLAG();
}

void changeItem(const std::string& newParts) {
    // The old id is passed as a copy because present() overwrites showingParts before
    // replaceItem() is done.
    replaceItem(std::string(KQGD::showingParts), newParts);
}

void combineRoutine(const std::string& newParts) {
    // Empties the selection in the same step that takes its id, so the bar is redrawn with nothing
    // selected.
    RemoveItem(std::exchange(KQGD::selectedParts, {}));
    changeItem(newParts);
}

// The first part is the one zoomed. Unlike replaceItem(), this sets no flags named after the
// parts; a caller that needs one sets it.
void breakeRoutine(const std::string& newParts0, const std::string& newParts1) {
    RemoveItem(KQGD::showingParts);
    AddItemToItemList(newParts0);
    AddItemToItemList(newParts1);
    present(newParts0);
}

// The picture on edge is a real entry for 0.2: p_coban becomes p_cobanTurn at once and p_coban1
// after that.
void itemChangeTurn(const std::string& tochuItem, const std::string& changedItem, const std::string& SE) {
    constexpr double kTurnTime = 0.2;
    changeItem(tochuItem);
    sound(SE);
    // Captured by value, since the arguments are gone by the time this runs. If another item has
    // been zoomed meanwhile, the result still replaces the right entry and takes over the zoom.
    timeline::at(kTurnTime, [=] { replaceItem(tochuItem, changedItem); });
}

}  // namespace KQ_4Ga_ItemChange
