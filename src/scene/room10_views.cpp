// Room 10, the cottage's yard: the door without a knob (100) and the fence (101).

#include "scene/vocabulary.h"

namespace {

using namespace vocabulary;

void plantSide() {
    mainSpots({"100plant"});
    mainSpot(Area{50, 0, 250, 600}, byFlag("100doorOpen", "100door", "move160"));
    mainSpots({"100shelf"});
    if (No("_bar2")) mainOverlay("100_bar2");
    if (!No("100doorOpen")) mainOverlay("100_doorOpen");
    if (!No("100shelfOpen")) mainOverlay("100_shelfOpen");
    if (!Yes("100shBoxOpen")) return;
    deleteUselessParts("p_coffeeMilk");
    deleteUselessParts("p_coffeeMilk2");
}

void sixLights() {
    constexpr int kRows = 3;
    resetPad(d100shelf_0);
    layer("chromeBrushed");
    for (int i = 0; i < 2 * kRows; ++i) {
        const Point centre{i < kRows ? 160.F : 590.F, static_cast<float>(630 - 150 * (i % kRows))};
        // Shows through the rim that the light's picture becomes when it is lit.
        addPartsAtDetailCenter("100shelfLit" + std::to_string(i), centre, 0.75);
        pushButton(d100shelf_0, i, centre, 0.75, Area::around(centre, 120));
    }
    enterStrip(d100shelf_0, 250);
    enterPicture(d100shelf_0, {368, 137});
}

/// The box of hearts on its shelf shows open once it has been opened; the jar and the pots below answer a
/// tap.
void cabinetInside() {
    layer("100shelfOpen");
    spot(Area{340, 65, 415, 185}, "100shelfJar");
    spot(Area{425, 65, 520, 200}, "100shelfPots");
    lying("_key120sh");
    spot("100shBox");
    if (!No("100shBoxOpen")) overlay("100shelfOpenBox");
}

/// The study door and the cabinet stand at the edges of the bench's close-up, and show open once they are.
void bench() {
    constexpr Area kCan{170, 120, 330, 260};
    constexpr Area kEmptyPots{335, 115, 475, 235};
    layer("100plant");
    if (!No("100doorOpen")) overlay("100plantDoorOpen");
    if (!No("100shelfOpen")) overlay("100plantShelfOpen");
    spot(kCan, "100plantCan");
    spot(kEmptyPots, "100plantPots");
    spot("100plantUp");
    set("100plantWatch");
    lying("_bar2");
}

// clang-format off
const Scripts makeDetailView_Room100 = {
    {"100plant",         bench},
    // The watering can and the pots under the bench are empty, which a player who taps them is told.
    {"100plantCan",      [] { message("空っぽだ。"); }},
    {"100plantPots",     [] { message("空っぽだ。"); }},
    {"100shelfUp",       sixLights},
    {"100doorUp",        [] { closeUp("100doorUp", "100doorUpOperate"); }},
    {"100doorUpOperate", [] { if (use("p_doorKnob")) { set("100doorOpen"); playEvent("100doorOpen"); } }},
    {"100shBoxUp",       [] { layer("brassBrushed"); arrowCross(d100shBox_0, 200); }},
    {"100shelfOpen",     [] { sound("OpenDoorLocker"); cabinetInside(); }},
    {"100shelfOpenRe",   cabinetInside},
    {"100shelfJar",      [] { message("開かない"); }},
    {"100shelfPots",     [] { message("空っぽだ。"); }},
};
// clang-format on

void fenceSide() {
    // The store stands before the fence, so its spot lies over the fence's where they meet.
    mainSpots({"101fence", "101lid"});
    mainSpot(Area{370, 50, 560, 550}, byFlag("101doorOpen", "101door", "move120"));
    mainSpots({"101vase"});
    // The humidifier's tank shows through the window whenever it is in its place.
    if (No("_tank") || Yes("120moistWatch")) mainOverlay("101_tank");
    if (!No("101doorOpen")) mainOverlay("101_doorOpen");
    if (!No("101boxOpen")) mainOverlay("101_boxOpen");
    if (No("101lidOpen")) return;
    mainOverlay("101_lidOpen");
    if (!No("101liEqOpen")) mainOverlay("101_liEqOpen");
    if (!No("101memoWritten")) mainOverlay("101_memo");
}

/// The tulip box on its stump shows over the shut store's back; the store's lid, lifted, hides it and shows
/// the locker and the pad inside as they now stand.
void store() {
    layer("101lid");
    if (No("101lidOpen")) {
        spots({"101lidDont", "101lidUp"});
        if (!No("101boxOpen")) overlay("101lidBox");
        return;
    }
    spot("101lidDont", "101lidOpen");
    overlay("101lidOpened");
    if (!No("101liEqOpen")) overlay("101lidOpenedLocker");
    if (!No("101memoWritten")) overlay("101lidOpenedMemo");
}

void openHatch() {
    layer("101lidOpen");
    spots({"101liEq", "101memo"});
    lying("_spana");
    if (!No("101liEqOpen")) overlay("101lidOpenLocker");
    if (!No("101liEqOpen") && No("_potOpen")) overlay("101lidOpenKettle");
    if (!No("101memoWritten")) overlay("101lidOpenMemo");
}

// clang-format off
const Scripts makeDetailView_Room101 = {
    {"101liEq", [] { holding("101liEq", "_potOpen", "101liEq_potOpen"); }},
    {"101box",  [] { holding("101box", "_key101", "101box_key101"); }},
    {"101fence", [] {
         layer("101fence");
         spots({"101fenceHole", "101box"});
         set("101fenceWatch");
         if (No("101fenceGotItem") && No("_box")) overlay("_box");
         if (!No("101boxOpen")) overlay("101fenceBoxOpen");
     }},
    {"101fenceHole", [] {
         if (!No("101fenceGotItem")) return layer("101fenceHole");
         layer("101fenceHole1");
         spot("101fenceHoleOperate");
     }},
    {"101boxUp", [] {
         SetTouchChangeFontBtn_NoCnt(d101b_0, {"chromeBrushed", kDigits, 100}, {.x = 55, .y = 275, .h = 200});
     }},
    {"101doorUp",        [] { closeUp("101doorUp", "101doorUpOperate"); }},
    {"101doorUpOperate", [] { if (use("p_key101")) { set("101doorOpen"); playEvent("101doorOp"); } }},
    {"101lidUp", [] {
         SetTouchChangeFontBtn_NoCnt(d101l_0, {"101lidUp", "B 101lidFt", 45}, {.x = 80, .y = 300, .h = 150});
     }},
    {"101lid",       store},
    {"101lidOpen",   [] { sound("OpenDoorLocker"); openHatch(); }},
    {"101lidOpenRe", openHatch},
    // The kitchen door stands at the edge of the urn's close-up.
    {"101vase", [] {
         layer("101vase");
         wholeView("101vaseUp");
         if (!No("101doorOpen")) overlay("101vaseDoorOpen");
     }},
    {"101vaseUp", [] {
         if (!No("101vaseGetWater")) return go("101vaseUp2");
         closeUp("101vaseUp", "101vaseUpOperate");
     }},
    // The kettle keeps its water: the heater needs it next.
    {"101vaseUpOperate", [] {
         if (!isSelected("p_potWater")) return message("届かない。");
         set("101vaseGetWater");
         playEvent("101vaseUp");
     }},
    {"101liEqUp", [] {
         SetTouchChangeFontBtn_NoCnt(d101le_0, {"chromeBrushed", "E 101liEqFt", 65},
                                     {.x = 275, .y = 485, .h = 220, .rows = 3});
     }},
    {"101memo", [] {
         if (!No("101memoWritten")) return layer("101memo2");
         closeUp("101memo", "101memoOperate");
     }},
};
// clang-format on

}  // namespace

const Room makeMainlView_Room10 = {
    {"100", {.right = true}, plantSide, makeDetailView_Room100},
    {"101", {.left = true}, fenceSide, makeDetailView_Room101},
};
