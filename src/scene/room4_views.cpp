// Room 4, behind the villa's front door: the cabinet and the candles (40), and the orb box (41).

#include "play/event_steps.h"
#include "scene/vocabulary.h"

namespace {

using namespace vocabulary;

// The candles have three states, tested from the last backwards: burned down, burning, and not yet
// lit. Burned down returns early, so no flames are laid then, even if 40candleOn is still set.
void candlesFromAfar() {
    constexpr Area kCandles{660, 100, 750, 200};
    if (!No("40candleBurned")) {
        mainSpot(kCandles, "40candleBurned");
        return mainOverlay("40_candleBurn");
    }
    mainSpot(kCandles, byFlag("40candleBurning", "40candle", "40candleBurning"));
    // The flames hang on 40candleOn, while the spot above follows 40candleBurning, so the spot can
    // already lead to the burning view before any flame shows here.
    if (!Yes("40candleOn")) return;
    for (const Point wick : {Point{328, -242}, {345, -248}, {357, -241}, {370, -246}}) {
        KQ_4Ga_Main::addPartsAtMainCenter("fire", wick, 0.02F);
    }
}

void cabinetSide() {
    mainSpot(Area{210, 110, 450, 510}, byFlag("40shelfOpen", "40shelf", "40shelfOpen"));
    mainSpots({"40hatBoxes"});
    // Opened, the wardrobe stands ajar; shut, it wears its padlock.
    mainOverlay(No("40shelfOpen") ? "40_padlock" : "40_shelfAjar");
    candlesFromAfar();
}

/// The largest ring comes first, so that the smaller ones lie above it and take their own taps.
void ringLock() {
    constexpr Point kHub{kDetailCentre, kDetailCentre};
    // The pad is cleared before the rings are added to it; the other way round would reset what
    // was just laid.
    resetPad(d40sh_0);
    layer("brassBrushed");
    // Rings are numbered from the inside: 0 is the smallest at 178, 2 the largest at 506. The
    // calls therefore run down from 2, and a sort by number would put the largest on top.
    ring(d40sh_0, 2, kHub, 506);
    ring(d40sh_0, 1, kHub, 340);
    ring(d40sh_0, 0, kHub, 178);
}

// Shared by 40shelfOpen, which plays the opening sound first, and 40shelfOpenRe, which shows the
// same view in silence.
void openCabinet() {
    layer("40shelfOpen");
    // A box that has been unlocked keeps its answer and hangs a little open.
    if (!No("40shBoxOpen")) overlay("40shelfOpen_40shBoxAjar");
    if (!No("40shBox2Open")) overlay("40shelfOpen_40shBox2Ajar");
    spots({"40shBox", "40shBox2", "40Q3", "40Q4"});
    lying("_envelope");
}

// clang-format off
const Scripts makeDetailView_Room40 = {
    {"40shelfUp",     ringLock},
    {"40shelfOpen",   [] { sound("OpenLid04s"); openCabinet(); }},
    {"40shelfOpenRe", openCabinet},
    {"40shBoxUp", [] {
         SetTouchChangeFontBtn(d40shb_0, {"40shBoxUp", kDigits}, {.x = 80, .y = 300, .h = 150});
     }},
    {"40shBox2Up", [] {
         SetTouchChangeFontBtn_NoCnt(d40shb2_0, {"40shBox2Up", "40shBox2Ft", 60}, {.x = 120, .y = 300, .h = 150});
     }},
    {"40candle",        [] { layer("40candle"); spot("40candleOperate"); }},
    {"40candleOperate", [] { if (use("p_match")) { set("40candleBurning"); playEvent("40CandleBurn"); } }},
    {"40candleBurning", [] {
         // Takes the same layer as the unlit candles, so only the flames tell the two views apart.
         // The wick positions come from KQ_4Ga_Event and are not repeated here.
         layer("40candle");
         for (const Point wick : KQ_4Ga_Event::kCandleWicks) KQ_4Ga_Event::addFire(wick);
     }},
};
// clang-format on

void orbBoxSide() {
    mainSpot("41boxOpenOpen", "41box", "41boxOpenOpen");
    mainSpot(Area{200, 220, 300, 340}, byFlag("41glassJuice", "41glass", "41glassJuice"));
    // Until _opener is set the tap leads to 41Ropener, where the opener can be taken; after that
    // the same area leads to 41R. The overlay 41_opener below follows the same flag.
    mainSpot(Area{460, 110, 560, 190}, byFlag("_opener", "41Ropener", "41R"));
    if (!No("41glassJuice")) mainOverlay("41_juice");
    if (No("_opener")) mainOverlay("41_opener");
    if (!No("41ROpen")) mainOverlay("41_RAjar");
    if (!No("41boxOpenOpen")) mainOverlay("41_boxOpen");
}

// clang-format off
const Scripts makeDetailView_Room41 = {
    {"41Ropener",   [] { layer("41Ropener"); overlay("_opener"); spot("41GetOpener"); }},
    {"41GetOpener", [] { playEvent("41GetOpener"); }},
    {"41RUp",       [] { layer("brassBrushed"); arrowCross(d41R_0, 166); }},
    {"41boxUpOpen", [] {
         layer("41boxUpOpen");
         sound("OpenFuta");
         slotGrid(d41b_0, Area::sized(88, 420, 191, 190), 3);
         enterPicture(d41b_0, {374, 165});
         enterStrip(d41b_0, 230);
     }},
    {"41boxOpen", [] {
         layer("41boxOpen");
         // Only orbs 0, 2 and 3 are laid; place 1 gets no overlay in this view.
         for (const char* orb : {"41boxOpen0", "41boxOpen2", "41boxOpen3"}) overlay(orb);
     }},
};
// clang-format on

}  // namespace

const Room makeMainlView_Room4 = {
    {"40", {.back = true, .right = true}, cabinetSide, makeDetailView_Room40},
    {"41", {.left = true, .back = true}, orbBoxSide, makeDetailView_Room41},
};
