// Room 0, the villa's terrace: the pool (00), the side door (01) and the barbecue (03).

#include "core/content.h"
#include "core/global_data.h"
#include "core/log.h"
#include "core/text.h"
#include "play/items.h"
#include "scene/detail_table.h"
#include "scene/vocabulary.h"

namespace {

using namespace vocabulary;

/// The letterbox by the front door as a view shows it: its flap stays up once a half of the sun is in
/// (picture `halfIn` and the half's letter), and once both are, its hatch stands open too (picture
/// `emptied`).
void letterboxSeen(const std::string& emptied, const std::string& halfIn, void (*lay)(const std::string&)) {
    if (Yes("00eqOpen")) return lay(emptied);
    for (const char* half : {"A", "B"}) {
        if (Yes(std::string("00eqSet") + half)) lay(halfIn + half);
    }
}

void poolSide() {
    mainSpots({"00L", "00door"});
    mainSpot(Area{0, 100, 750, 200}, "00poolBox");
    if (No("box01Get")) mainOverlay("00_poolBox");
    if (Yes("00doorOpen")) mainOverlay("00_doorOpen");
    letterboxSeen("00_eqOpen", "00_eqSet", mainOverlay);
    if (Yes("00shelfOpen")) mainOverlay("00_shelfOpen");
    if (allSet({"00shelfOpen", "00sBoxOpen"})) mainOverlay("00_sBoxOpen");
    // The candles indoors burn down while the player is out here.
    if (Yes("40candleOn")) set("40candleBurned");
}

void gateCorner() {
    constexpr Area kStairs{620, 600, 750, 750};  // The top of the flight, where the tile twinkles.
    layer("00L");
    spot("00gate", byFlag("00gateOpen", "00gate", "00gateOpen"));
    spots({"00tree", "00shelf"});
    if (Yes("00shelfOpen")) overlay("00L_shelfOpen");
    if (allSet({"00shelfOpen", "00sBoxOpen"})) overlay("00L_sBoxOpen");
    spot(kStairs, byFlag("GetStaiUpStar", "00stairUpStar", "00stairUp"));
    if (No("GetStaiUpStar")) twinkle({740, 680});
}

/// Its row lays the door, which rattles or leads to its lock until it opens and then leads indoors, and the
/// letterbox beside it; a row cannot show the door standing open, nor the letterbox emptied, nor answer for
/// the two pots by the door, so those are laid here. The pots say what their own row says, and only where it
/// is there to say it.
void frontDoor() {
    constexpr Area kPots[] = {{0, 5, 125, 220}, {505, 5, 700, 235}};
    constexpr const char* kPotsSay = "00doorPotEvent";
    KQ_4Ga_DetailSql::DetailSCRIPT("00door");
    if (Yes("00doorOpen")) overlay("00door_open");
    letterboxSeen("00door_eqOpen", "00door_eqSet", overlay);
    if (KQ_DB::GetStringFromDetail("key", kPotsSay).value_or("").empty()) return;
    for (const Area& pot : kPots) spot(pot, kPotsSay);
}

/// The letterbox up close, with the battery in its open hatch until it is taken.
void letterbox() {
    closeUp("00eq0", Yes("00eqOpen") ? "00eqOpen" : "00eq");
    letterboxSeen("00eq0_open", "00eq0_set", overlay);
    if (Yes("00eqOpen") && No("_battery")) overlay("00eq0_battery");
}

/// Its row lays the yellow cabinet, locked or open; once open, the piece and the small box inside show as
/// they stand.
void yellowCabinet() {
    KQ_4Ga_DetailSql::DetailSCRIPT("00shelf");
    if (No("00shelfOpen")) return;
    if (No("_pieceA")) overlay("00shelf_pieceA");
    if (Yes("00sBoxOpen")) overlay("00shelf_boxOpen");
}

void openShelf() {
    layer("00shelfOpen");
    spot("00sBox");
    if (Yes("00sBoxOpen")) overlay("00shelfOpen_boxOpen");
    lying("_pieceA");
}

/// The battery case opens by itself once both pieces are in.
void batteryCase() {
    layer("00eq");
    for (const char* piece : {"00eqSetA", "00eqSetB"}) {
        if (Yes(piece)) overlay(piece);
    }
    wholeView("00eqOperate");
    if (!allSet({"00eqSetA", "00eqSetB"})) return;
    overlay("00eqSet");
    playEvent("00eqBattery");
}

void placePiece() {
    if (!isAnySelected({"p_pieceA", "p_pieceB"})) return;
    const std::string piece = KQGD::selectedParts;
    use(piece);
    set("00eqSet" + KQD::LastChar(piece));
    sound("SetPiece02");
    go("00eqRe");
}

void dive() {
    if (!Yes("waGlassUsed")) {
        if (!use("p_waGlass")) return message("水に入るにはアイテムが必要だ。");
        sound("WaterSplash");
        set("waGlassUsed");
    }
    layer("00poolIn");
    spot("00poolMark");
}

// clang-format off
const Scripts makeDetailView_Room00 = {
    {"00sBox",    [] { holding("00sBox", "_coinA", "00sBox_coinA"); }},
    {"00shelf",   yellowCabinet},
    {"00shelfUp", [] {
         KQ_Debug::Log("[KQ] tagName: 00shelfUp ");
         SetTouchChangeFontBtn(d00s_0, {"chromeBrushed", "00shelfFt"}, {.x = 100, .y = 375, .h = 275, .rows = 2});
     }},
    {"00shelfOpen",   [] { sound("OpenDoorLocker"); openShelf(); }},
    {"00shelfOpenRe", openShelf},
    {"00sBoxUp", [] {
         SetTouchOrderBtnCenter(d00sb_0, "chromeBrushed", {.x = 114, .y = 585, .h = 130, .rows = 4}, 0.65);
         enterPicture(d00sb_0, {375, 120});
     }},
    {"00gateUp",     [] { closeUp("00gateUp", "00gateUpSet"); }},
    {"00gateUpSet",  [] { if (use("p_keyGate")) playEvent("00gateOpen"); }},
    // The front door takes the key once; after that it leads straight indoors.
    {"00door",       frontDoor},
    {"00doorUp",     [] { closeUp("00doorUp", "00doorUpOpen"); }},
    {"00doorUpOpen", [] {
         if (!isSelected("p_key00")) return;
         set("00doorOpen");
         KQ_4Ga_Item::deleteSelectPartsRoutine();
         playEvent("00doorOpen");
     }},
    {"00doorOpen",   [] { go("move41"); }},
    {"00eq0",        letterbox},
    {"00eq",         [] { sound("OpenLid06"); batteryCase(); }},
    {"00eqRe",       batteryCase},
    {"00eqOperate",  placePiece},
    {"00eqOpen",     [] { layer("00eqOpen"); sound("OpenBox7"); lying("_battery"); }},
    {"00poolBox", [] {
         layer("00poolBox");
         if (No("box01Get")) overlay("00poolBox_box01");
         // The yellow cabinet and the front door stand beyond the water, open once they are.
         if (Yes("00shelfOpen")) overlay("00poolBox_shelfOpen");
         if (allSet({"00shelfOpen", "00sBoxOpen"})) overlay("00poolBox_sBoxOpen");
         if (Yes("00doorOpen")) overlay("00poolBox_doorOpen");
         wholeView(byFlag("box01Get", "00poolBoxOperate", "00poolIn"));
     }},
    {"00poolIn",     dive},
    {"00L",          gateCorner},
    {"00stairUpStarOperate", [] {
         if (!isAnySelected({"p_bar", "p_barUp", "p_barNet"})) return message("届かない。");
         playEvent("00stairUpGetPanelA");
     }},
};
// clang-format on

void sideDoor() {
    mainSpot(Area{0, 240, 150, 500}, byFlag("01doorOpen", "01door", "move20"));
    mainSpots({"01shelf", "01eq", "01picMain"});
    // What has been opened here looks open from across the loggia.
    if (Yes("01doorOpen")) mainOverlay("01_doorOpen");
    if (Yes("01eqOpen")) {
        mainOverlay("01_eqOpen");
    } else if (Yes("01eqUpOpenSetBattery")) {
        mainOverlay("01_eqOn");
    }
    if (Yes("01shelfOpen")) mainOverlay(Yes("01sLidOpen") ? "01_lidOpen" : "01_shelfOpen");
    if (allSet({"01shelfOpen", "01sLidOpen"}) && No("_barNet")) mainOverlay("01_lidNet");
    if (allSet({"01shelfOpen", "01sBoxOpen"})) mainOverlay("01_sBoxOpen");
    KQ_Debug::Log("makeMainlView_Room0【01】");
    // The ice in the cooler melts while the player looks elsewhere.
    if (Yes("20cooler1")) set("20cooler2");
}

/// Once the battery is in, the machine stands lit; once solved it shows its balloons, and its button stays
/// lit until the key it gives is taken.
void balloonMachine() {
    layer("01eq");
    if (No("01eqOpen")) {
        if (Yes("01eqUpOpenSetBattery")) overlay("01eq_on");
        return spots({"01eqDont", "01eqUp"});
    }
    spot("01eqDont", "01eqOpen");
    overlay("01eqOpen");
    if (!No("_key01sh")) overlay("01eqReOpen");
}

/// In a view of the open cupboard, whose overlays are named `prefix` and what they show: the lighthouse
/// locker open with its net until taken, and the tree box open.
void lockersAsTheyStand(const std::string& prefix) {
    if (Yes("01sLidOpen")) {
        overlay(prefix + "lidOpen");
        if (No("_barNet")) overlay(prefix + "lidNet");
    }
    if (Yes("01sBoxOpen")) overlay(prefix + "boxOpen");
}

/// Its row lays the tall cupboard, locked or open; once open, what is inside shows as it stands.
void tallCupboard() {
    KQ_4Ga_DetailSql::DetailSCRIPT("01shelf");
    // The basket and the fern on top say what they are.
    spots({"01shelfBasketOperate", "01shelfPotOperate"});
    if (No("01shelfOpen")) return;
    if (No("_brush")) overlay("01shelf_brush");
    lockersAsTheyStand("01shelf_");
}

/// Its rows lay the lighthouse locker, shut or open; the tree box beside it shows open once it is.
void lighthouseLocker(const std::string& tag) {
    KQ_4Ga_DetailSql::DetailSCRIPT(tag);
    if (Yes("01sBoxOpen")) overlay(tag + "_boxOpen");
}

void openLocker() {
    layer("01shelfOpen");
    spots({"01sLid", "01sBox", "01sToy", "01sMark"});
    lockersAsTheyStand("01shelfOpen_");
    lying("_brush");
}

// clang-format off
const Scripts makeDetailView_Room01 = {
    {"01sBox",    [] { holding("01sBox", "_coinB", "01sBox_coinB"); }},
    {"01picMain", [] { layer("01pic"); set("01picWatch"); }},
    {"01doorUp",  [] { closeUp("01doorEq0", "01doorEqUp"); }},
    {"01doorEqUp", [] {
         layer("01doorEqUp");
         sound("OpenDoorLocker");
         slotGrid(d01d_0, Area::sized(110, 350, 106, 150), 5);
         enterOverlay(d01d_0);
         enterStrip(d01d_0, 350);
     }},
    {"01eq",      balloonMachine},
    {"01shelf",   tallCupboard},
    {"01sLid",     [] { lighthouseLocker("01sLid"); }},
    {"01sLidOpen", [] { lighthouseLocker("01sLidOpen"); }},
    {"01eqUp", [] {
         if (!No("01eqUpOpenSetBattery")) return go("01eqOn");
         layer("01eqUp");
         spot("01eqUpOpen");
     }},
    {"01eqUpOpen",    [] { layer("01eqUpOpen"); sound("OpenBox6"); spot("01eqUpOpenSet"); }},
    {"01eqUpOpenSet", [] { if (use("p_battery")) { set("01eqUpOpenSetBattery"); playEvent("01eqOn"); } }},
    {"01eqOn", [] {
         SetTouchChangeLabelBtn_symbol(d01eq_0, {"brassBrushed", "01eqOnFt"}, {.x = 84, .y = 380, .h = 170});
     }},
    {"01shelfOpen",    [] { sound("OpenDoorLocker"); openLocker(); }},
    {"01shelfOpenRe",  openLocker},
    {"01shelfUp",      [] { closeUp("01shelfUp", "01shelfOperate"); }},
    {"01shelfOperate", [] { if (use("p_key01sh")) playEvent("01shelfOpen"); }},
    {"01sBoxUp", [] {
         SetTouchChangeFontBtn_01sBox(d01sBox_0, {"brassBrushed", "00treeFt"}, {.y = 375, .h = 540});
     }},
    {"01sLidUp", [] {
         SetTouchChangeFontBtn(d01sl_0, {"chromeBrushed", kDigits}, {.x = 90, .y = 520, .h = 150, .rows = 4});
     }},
};
// clang-format on

void barbecueSide() {
    mainSpot(Area{0, 60, 290, 330}, "03table");
    mainSpots({"03C"});
    if (No("03floorClean")) mainOverlay("03_dirt");
    if (Yes("03lidSet")) mainOverlay("03_lidHand");
    if (Yes("03bbqOpenBurn")) mainOverlay("03_bbqOpen");
    if (allSet({"03bbqOpenBurn", "03bbqBaked"})) mainOverlay("03_bbqBaked");
    if (Yes("03lidOpen")) mainOverlay("03_lidOpen");
    if (allSet({"03lidOpen", "03lBoxOpen"})) mainOverlay("03_lBoxOpen");
    if (Yes("03boxOpen")) mainOverlay("03_boxOpen");
}

/// The table, its chair and the train box, with the piece that lies there until it is taken.
void table() {
    layer("03table");
    spots({"03chair", "03box"});
    set("03chairWatch");
    if (Yes("03boxOpen")) overlay("03table_boxOpen");
    lying("_pieceB");
}

void barbecueCorner() {
    constexpr Area kPot{650, 0, 750, 190};
    layer("03C");
    spot("03bbq", byFlag("03bbqOpenBurn", "03bbq", "03bbqBurn"));
    spot("03lid", byFlag("03lidSet", "03lid", "03lidSet"));
    if (!No("03lidSet")) overlay("03C_hand");
    spot("03floorDirt", Yes("03floorClean") ? "03floorClean" : "03floorDirt");
    if (!Yes("03floorClean")) overlay("03C_dirt");
    if (Yes("03bbqOpenBurn")) overlay("03C_bbqOpen");
    if (allSet({"03bbqOpenBurn", "03bbqBaked"})) overlay("03C_bbqBaked");
    if (Yes("03lidOpen")) overlay("03C_lidOpen");
    if (allSet({"03lidOpen", "03lBoxOpen"})) overlay("03C_lBoxOpen");
    spot(kPot, "03CPotEvent");
}

/// The grill once lit, its hood up, with the food on it once laid there.
void litGrill() {
    closeUp("03bbqOpen", byFlag("03bbqBaked", "03bbqOpenBurn", "03bbqBaked"));
    if (Yes("03bbqBaked")) overlay("03bbqOpen_baked");
}

void burningGrill() {
    closeUp("03bbqOpenBurn", "03bbqOpenBurnOperate");
    loop("fireStoveLoop");
}

void openHatch() {
    layer("03lidOpen");
    spot("03lBox");
    if (Yes("03lBoxOpen")) overlay("03lidOpen_boxOpen");
    lying("_panelC");
    lying("_remote");
}

/// Its row lays the counter's door on its handle, shut or standing open; open, it shows what is left inside.
void handledCounter() {
    KQ_4Ga_DetailSql::DetailSCRIPT("03lidSet");
    if (No("03lidOpen")) return;
    if (Yes("03lBoxOpen")) overlay("03lidSet_boxOpen");
    if (No("_panelC")) overlay("03lidSet_panel");
    if (No("_remote")) overlay("03lidSet_remote");
}

void sixButtonBox() {
    constexpr int kColumns = 3;
    resetPad(d03b_0);
    layer("03boxUp");
    for (int i = 0; i < 2 * kColumns; ++i) {
        const auto shift = static_cast<float>(206 * (i % kColumns));
        const bool upper = i < kColumns;
        pushButton(d03b_0, i, {167 + shift, upper ? 550.F : 346.F}, 1,
                   Area::sized(90 + shift, upper ? 467 : 262, 156, 170));
    }
    enterStrip(d03b_0, 250);
    enterPicture(d03b_0, {368, 137});
}

// clang-format off
const Scripts makeDetailView_Room03 = {
    {"03box",   [] { holding("03box", "_coinC", "03box_coinC"); }},
    {"03lBox",  [] { holding("03lBox", "_key00", "03lBox_key00"); }},
    {"03bbqEq", [] {
         SetTouchChangeFontBtn_NoCnt(d03be_0, {"chromeBrushed", kDigits, 100},
                                     {.x = 60, .y = 485, .h = 220, .rows = 3});
     }},
    {"03bbqBurn",            litGrill},
    {"03bbqOpenBurn",        [] { sound("OpenDoorMetal1"); burningGrill(); }},
    {"03bbqOpenBurnRe",      burningGrill},
    {"03bbqOpenBurnOperate", [] { if (use("p_food")) playEvent("03bbqSet"); }},
    {"03bbqBaked",           [] { closeUp("03bbqBaked", "03bbqBakedUp"); loop("bakeLoop"); }},
    {"03boxUp",              sixButtonBox},
    {"03table",              table},
    {"03lidSet",             handledCounter},
    {"03lidOpen",            [] { sound("OpenDoorLocker"); openHatch(); }},
    {"03lidOpenRe",          openHatch},
    {"03lBoxUp", [] {
         SetTouchChangeFontBtn_NoCnt(d03lb_0, {"03lBoxUp", kDigits, 75}, {.x = 45, .y = 255, .h = 180});
     }},
    {"03C",                  barbecueCorner},
};
// clang-format on

}  // namespace

const Room makeMainlView_Room0 = {
    {"00", {.left = true, .right = true}, poolSide, makeDetailView_Room00},
    {"01", {.left = true}, sideDoor, makeDetailView_Room01},
    {"03", {.right = true}, barbecueSide, makeDetailView_Room03},
};
