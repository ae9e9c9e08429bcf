// Room 12, the cottage's kitchen: the sink and the coffee things (120), and the heater (121).

#include "play/items.h"
#include "scene/detail_table.h"
#include "scene/vocabulary.h"

namespace {

using namespace vocabulary;

// The coffee maker's spot and picture share one flag, so it vanishes and stops answering taps
// together once `120cofMaker2Operate` sets `120cofMakerGet`.
void sinkSide() {
    if (No("120cofMakerGet")) {
        mainSpots({"120cofMaker"});
        mainOverlay("120_cofMaker");
    }
    mainSpots({"120cofMill", "120pic", "120shelf", "120faucet", "120BoL", "120drw", "120pipe", "120box"});
    mainSpot(Area{630, 240, 730, 340}, byFlag("120moistWatch", "120moist", "120moistMark"));
    // Two pictures cover the tank's two stays in the humidifier: this one once the filled tank is
    // back, the next until the empty one is taken. In between neither shows, as the tank is away.
    if (!No("120moistWatch")) mainOverlay("120_tankfill");
    if (No("_tank")) mainOverlay("120_tank");
    if (!No("120BoLOpen")) mainOverlay("120_BoLOpen");
    if (!No("120drwOpen")) mainOverlay("120_drwOpen");
    if (!No("120boxOpen")) mainOverlay("120_boxOpen");
    if (!No("120shelfOpen")) mainOverlay("120_shelfOpen");
    if (!No("120pipeFixed")) mainOverlay("120_pipeFixed");
}

// Shared by the shut, dry and running tap, so that repeated taps on the same place turn it on and
// off.
constexpr Area kFaucet{200, 160, 550, 610};

/// The tap stays dry until the pipe is mended.
void openFaucet() {
    sound("TwistHandle");
    if (No("120pipeFixed")) {
        // The dry tap's spot leads back to `120faucet`, so the next tap shuts it and no vessel can
        // be filled here.
        layer("120faucetOn0");
        return spot(kFaucet, "120faucet");
    }
    layer("120faucetOn");
    // Runs on until the script `120faucet` calls `timeline::silence`, so a way out of the running
    // tap should lead through there.
    loop("WaterSink");
    spot(kFaucet, "120faucetOnOperate");
}

// Reached only from the running tap. The open kettle is tried first, then the empty tank; with
// anything else selected, or nothing, the tap on the faucet shuts it.
void drawWater() {
    if (use("p_potOpen")) return playEvent("120GetPotWater");
    if (!use("p_tank2")) return go("120faucet");
    set("120GetTankFilled");
    playEvent("120GetTankFilled");
}

/// The plates and the pot in the opened cupboard answer a tap, as the tip beside them does.
void lowerCupboardInside() {
    layer("120BoLOpen");
    // The sound is part of the view's own script, so it plays each time the script runs, not just
    // at the first opening.
    sound("OpenDoorLocker");
    spot(Area{185, 405, 350, 500}, "120BoLPlates");
    spot(Area{335, 150, 565, 330}, "120BoLPot");
    lying("_tipUraA");
}

// clang-format off
const Scripts makeDetailView_Room120 = {
    {"120box",       [] { holding("120box", "_code", "120box_code"); }},
    {"120BoLOpen",   lowerCupboardInside},
    {"120BoLPlates", [] { message("ここは変化しない。"); }},
    {"120BoLPot",    [] { message("空っぽだ。"); }},
    {"120boxUp", [] {
         SetTouchChangeLabelBtn_RomanNumerals(d120b_0, {"120boxUp", "C120boxFt"}, {.x = 68, .y = 395, .h = 170});
     }},
    {"120faucet",          [] { layer("120faucet"); timeline::silence(); spot(kFaucet, "120faucetOn"); }},
    {"120faucetOn",        openFaucet},
    {"120faucetOnOperate", drawWater},
    {"120BoLUp", [] {
         SetTouchChangeFontBtn_NoCnt(d120bl_0, {"120BoLUp", "120BoLFt", 65}, {.x = 50, .y = 310, .h = 150});
     }},
    {"120moist",        [] { layer("120moist"); No("_tank") ? lying("_tank") : spot("120moistOperate"); }},
    {"120moistOperate", [] { if (use("p_tankFilled")) { set("120moistWatch"); playEvent("120moistOperate"); } }},
    {"120moistMark",    [] { closeUp("120moistMark", "120moistMarkUp"); loop("Steam00loop"); }},
    // Once lifted, the lid stays up; the lily box stands at the edge of its close-up.
    {"120cofMill", [] {
         // Milled is tested first because the lid is up by then too: the second branch would offer
         // the mill for beans again. Unmilled, a lifted lid goes straight to the view that takes
         // beans, and a lid still down asks for one more tap.
         if (!No("120cofMilled")) {
             layer("120cofMillOpen");
         } else if (!No("120cofMillLidUp")) {
             closeUp("120cofMillOpen", "120cofMillOpenOperate");
         } else {
             closeUp("120cofMill", "120cofMillOpen");
         }
         if (!No("120boxOpen")) overlay("120cofMillBox");
     }},
    {"120cofMillOpen", [] {
         // This script lays a fresh close-up without passing through `120cofMill`, so it has to
         // add the lily box itself. The flag it sets makes `120cofMill` show the raised lid from
         // then on.
         closeUp("120cofMillOpen", "120cofMillOpenOperate");
         sound("OpenFuta");
         set("120cofMillLidUp");
         if (!No("120boxOpen")) overlay("120cofMillBox");
     }},
    {"120cofMillOpenOperate", [] { if (use("p_cofBeanOp")) playEvent("120cofMill"); }},
    {"120cofMaker", [] {
         // The picture and its spot are named from one choice: before the powder is in,
         // `120cofMaker1` and `120cofMaker1Operate`; after, `120cofMaker2` and
         // `120cofMaker2Operate`. Hot water is accepted only by the second, so the powder has to
         // go in first.
         const std::string maker = byFlag("120cofPowerSet", "120cofMaker1", "120cofMaker2");
         closeUp(maker, maker + "Operate");
     }},
    {"120cofMaker1Operate", [] {
         if (use("p_cofPower")) { set("120cofPowerSet"); playEvent("120cofMakerPowderIn"); }
     }},
    {"120cofMaker2Operate", [] { if (use("p_potHot")) { set("120cofMakerGet"); playEvent("120cofMaker"); } }},
    {"120cofMakerDone",     [] { layer("120cofMakerDone"); }},
    {"120drwUp", [] {
         layer("120drwUp");
         // The centres form a cross about (375, 375), each 150 away along one axis: 375 + 150 =
         // 525 and 375 - 150 = 225.
         dials(d120drw_0, {{375, 525}, {525, 375}, {375, 225}, {225, 375}}, 150);
     }},
    {"120shelf", [] {
         closeUp("120shelf", byFlag("120shelfOpen", "120shelfDont", "120shelfOpen"));
         if (!No("120shelfOpen")) overlay("120shelfOpened");
         // The lock answers only while the cupboard is shut, so the key cannot be used on it again
         // once it is open.
         if (No("120shelfOpen")) spot("120shelfUpSet");
     }},
    {"120shelfUpSet", [] { if (use("p_key120sh")) playEvent("120shelfOpen"); }},
};
// clang-format on

/// The heater needs its cord and the kettle, in either order, before it steams.
void heaterFromAfar() {
    constexpr Area kHeater{580, 230, 740, 330};
    // Has to come before the table: the kettle and cord flags may still match the steaming row,
    // which would lead back to heating the memo. From here on the spot leads to the hot kettle,
    // and the mist shows until that is taken.
    if (Yes("121memoHeated")) {
        mainSpot(kHeater, "121heaterPrepared");
        if (No("_potHot")) mainOverlay("121_heaterMist");
        return;
    }
    struct State {
        int kettle;
        int cord;
        const char* tag;
        const char* picture;
    };
    // One row for each pairing of kettle and cord. With the kettle on and no cord, the second row
    // gives the tag `121heater` and the picture `121_heater`; the bare heater has no picture to
    // lay over the room.
    constexpr State kStates[] = {{0, 0, "121heater0", nullptr},
                                 {1, 0, "121heater", "121_heater"},
                                 {0, 1, "121heaterCode", "121_heaterPlugin"},
                                 {1, 1, "121heaterSetOn", "121_heaterMist"}};
    for (const State& state : kStates) {
        // `121heaterSet` stands for the kettle and `121heaterOn` for the cord alone, not for a
        // heater that is running. The rows differ, so at most one matches; a flag holding
        // something other than 0 or 1 matches none, and the heater then gets no spot.
        if (state.kettle != KQD::itKey("121heaterSet") || state.cord != KQD::itKey("121heaterOn")) continue;
        mainSpot(kHeater, state.tag);
        if (state.picture != nullptr) mainOverlay(state.picture);
    }
}

/// The tips laid in the door's sockets show through its glass cover, under `prefix` and the tip and socket.
void tipsUnderGlass(const std::string& prefix, void (*lay)(const std::string&)) {
    // The stored value counts from 1, with 0 for an empty socket. A 2 in socket 0 picks
    // `kTips[1]`, so the prefix `121_doorTip` gives the picture `121_doorTipB0`.
    constexpr char kTips[] = "ABC";
    for (int socket = 0; socket < 3; ++socket) {
        // The value comes from the save, so it is not trusted.
        const int tip = KQD::itKey("121doorUp" + std::to_string(socket));
        // Keeps the index between 0 and 2: a 0 would read before the array, and a 4 would put the
        // terminating null character into the name.
        if (tip >= 1 && tip <= 3) lay(prefix + kTips[tip - 1] + std::to_string(socket));
    }
}

void heaterSide() {
    // Once the door is open its spot carries a move text, which `parsePlace` reads as room 14,
    // direction 1.
    mainSpot(Area{20, 70, 330, 520}, byFlag("121doorOpen", "121door", "move141"));
    mainSpot("121baloonPop", "121shelf", "121shelf1");
    heaterFromAfar();
    mainSpots({"121pic"});
    mainSpot("121boxOpen", "121box", "121boxOpen2");
    mainSpots({"121drw"});
    // From across the room the tips show only while the door is shut; the open door has a picture
    // of its own.
    if (!No("121doorOpen"))
        mainOverlay("121_doorOpen");
    else
        tipsUnderGlass("121_doorTip", mainOverlay);
    // The open shelf has two pictures, since popping the balloon changes what stands on it.
    if (!No("121shelfOpen")) mainOverlay(byFlag("121baloonPop", "121_shelfOpen", "121_shelfOpen1"));
    if (!No("121drwOpen")) mainOverlay("121_drwOpen");
    if (!No("121boxOpen")) mainOverlay("121_boxOpen");
    dropSpentLens();
}

// The balloon is a spot here and the memo is not laid yet; `shelfAfterPop` lays the memo in its
// place. `121shelfOpenRe` picks between the two by the flag `121baloonPop`.
void shelfBeforePop() {
    layer("121shelfOpen");
    spots({"121shBox", "121baloon"});
    if (!No("121shBoxOpen")) overlay("121shelfOpenLens");
}

void shelfAfterPop() {
    layer("121shelfOpen1");
    lying("_memo");
    spot("121shBox");
    if (!No("121shBoxOpen")) overlay("121shelfOpen1Lens");
}

/// The bean box stands on the counter above the drawer, and shows open once it is.
void keyDrawer() {
    // The row lays the drawer's own picture, so it has to run before the box is laid over it.
    KQ_4Ga_DetailSql::DetailSCRIPT("121drw");
    if (!No("121boxOpen")) overlay("121drwBox");
}

// Takes whichever of the two comes first, sets its flag for `heaterFromAfar` and goes to the
// close-up that waits for the other. Any other selection does nothing.
void equipBareHeater() {
    if (use("p_code")) {
        set("121heaterOn");
        sound("SetParts");
        go("121heaterCode");
    } else if (use("p_potWater")) {
        set("121heaterSet");
        sound("Put_Kettle");
        go("121heater");
    }
}

/// A kettle on a cold heater can be taken back, since the vase may still need its water.
void plugInOrTakeKettle() {
    // Both orders end in the same event: the cord after the kettle here, the kettle after the cord
    // in `121heaterCodeOperate`. A tap without the cord selected falls through and takes the
    // kettle back.
    if (use("p_code")) return playEvent("121heaterOn");
    KQ_4Ga_Item::GetPartsRoutine("_potWater");
    // Without this reset the kettle would be with the player and still be drawn on the heater.
    KQD::setIt("121heaterSet", 0);
    go("121heater0");
}

// clang-format off
const Scripts makeDetailView_Room121 = {
    {"121shBox", [] { holding("121shBox", "_suitUra2", "121shBox_suitUra2"); }},
    {"121door", [] {
         layer("121door");
         if (No("121doorOpen")) {
             spots({"121doorDont", "121doorUp"});
         } else {
             // The door keeps its spot but now leads through, and the way to the sockets is no
             // longer offered.
             spot("121doorDont", "121doorOpen");
         }
         tipsUnderGlass("121doorTip", overlay);
     }},
    {"121doorUp", [] { closeUp("121doorUp", "121doorUpOpen"); tipsUnderGlass("121doorUpTip", overlay); }},
    {"121doorUpOpen", [] {
         layer("121doorUpOpen");
         sound("OpenFuta");
         slots(d121d_0, {{250, 468}, {157, 303}, {439, 250}}, 120);
         enterOverlay(d121d_0);
         // Spans 165 to 585 across, so it is centred on 375, and 100 to 200 in height, below all
         // three slot centres.
         addBtnPassAtDetail(Area::sized(165, 100, 420, 100), d121d_ent);
     }},
    {"121drw",   keyDrawer},
    {"121drwUp", [] { closeUp("121drwUp", "121drwOperate"); }},
    {"121shelfUp", [] {
         layer("wRaw21551Gray");
         // Four dials in a row, 150 apart, centred on 375 as (150 + 600) / 2.
         dials(d121shelf_0, {{150, 375}, {300, 375}, {450, 375}, {600, 375}}, 135, 0.75);
     }},
    {"121shelf1",       [] { closeUp("121shelf", "121shelfOpen1"); overlay("121shelfOpened1"); }},
    {"121shelfOpen1",   [] { sound("OpenDoorLocker"); shelfAfterPop(); }},
    {"121shelfOpen1Re", shelfAfterPop},
    {"121shelfOpen",    [] { sound("OpenDoorLocker"); shelfBeforePop(); }},
    {"121shelfOpenRe",  [] { No("121baloonPop") ? shelfBeforePop() : shelfAfterPop(); }},
    {"121baloon",            [] { closeUp("121baloon", "121baloonOperate"); }},
    {"121baloonOperate",     [] { if (use("p_pencilCut")) playEvent("121baloonPop"); }},
    {"121heater0",           [] { closeUp("121heater0", "121heater0Operate"); }},
    {"121heater0Operate",    equipBareHeater},
    {"121heater",            [] { closeUp("121heater", "121heaterOperate"); }},
    {"121heaterOperate",     plugInOrTakeKettle},
    {"121heaterCode",        [] { closeUp("121heaterCode", "121heaterCodeOperate"); }},
    {"121heaterCodeOperate", [] { if (use("p_potWater")) playEvent("121heaterOn"); }},
    {"121heaterSetOn", [] {
         // Seeing this close-up is enough to mark the water as boiled; no tap is needed. The memo
         // is steamed by a tap on it.
         closeUp("121heaterSetOn", "121heaterSetOnOperate");
         loop("Steam00loop");
         set("121heaterBoiled");
     }},
    {"121heaterSetOnOperate", [] { if (use("p_memoOpen") || use("p_memo")) playEvent("121heaterSteamMemo"); }},
    {"121heaterPrepared",     [] { layer("121heaterCode"); lying("_potHot"); }},
    {"121shBoxUp",            [] { closeUp("121shBoxUp", "121shBoxUpOperate"); }},
    {"121shBoxUpOperate",     [] { if (isAnySelected({"p_lupe", "p_LupeUp"})) playEvent("121shBoxOpen"); }},
    {"121boxUp",              [] { closeUp("121boxUp", "121boxUpOperate"); }},
    {"121boxUpOperate", [] {
         // Either tip will do. This checks the selection without `use`, as the tip is still wanted
         // for the sockets of the door.
         if (isAnySelected({"p_tipA", "p_tipUraA"})) { set("121boxOpen"); playEvent("121boxOp"); }
     }},
    // The mark lies under the beans.
    {"121boxOpen", [] {
         layer("121boxOpen");
         sound("OpenBox3");
         // One place serves twice: a tap takes the beans while they lie there, and afterwards
         // opens the mark they covered.
         No("_cofBean") ? lying("_cofBean") : spot("_cofBean", "121boxMark");
     }},
};
// clang-format on

}  // namespace

// A key is the room followed by the direction, so `121` is room 12, direction 1. The arrows offer
// only turns that have a row here: right from 0 gives 1, while left from 0 would give (0 + 3) % 4
// = 3, which has none.
const Room makeMainlView_Room12 = {
    {"120", {.back = true, .right = true}, sinkSide, makeDetailView_Room120},
    {"121", {.left = true, .back = true}, heaterSide, makeDetailView_Room121},
};
