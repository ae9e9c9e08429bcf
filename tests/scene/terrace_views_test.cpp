#include "core/flags.h"
#include "core/global_data.h"
#include "engine/assets.h"
#include "engine/inspect.h"
#include "engine/internal/placement.h"
#include "engine/widgets/image.h"
#include "support/fixture_game.h"

namespace {

// The terrace's own views, as shipped: whatever has been opened there must look open from every view that
// shows it, or a player takes a solved lock for a failed one and tries it again.
class TerraceViews : public FixtureGame {
protected:
    // Stands anew in main view `view` (00 lies between 03 on its left and 01 on its right), and taps each of
    // `closer` in turn.
    void lookFrom(const std::string& view, const Names& closer) {
        reenter();
        const std::string here = KQGD::NewRoomMainTP.name();
        if (here != view && here != "00") press({here == "01" ? "BtnLeft" : "BtnRight"});
        if (view != "00" && KQGD::NewRoomMainTP.name() != view)
            press({view == "01" ? "BtnRight" : "BtnLeft"});
        ASSERT_EQ(KQGD::NewRoomMainTP.name(), view);
        for (const std::string& name : closer) press({name});
    }

    static bool shown(const std::string& key) {
        const engine::Picture wanted = engine::findPicture(key);
        if (!wanted) return false;
        for (const engine::Object object : engine::allObjects()) {
            const auto* image = object.get<engine::Image>();
            if (image && object.isActive() && image->picture() == wanted) return true;
        }
        return false;
    }
};

TEST_F(TerraceViews, EachLooksOpenOnceOpenedAndShutBefore) {
    struct Case {
        const char* view;
        Names closer;  // None for the main view itself.
        const char* flag;
        const char* overlay;
        Names given = {};  // Flags that the way in needs.
    };
    const Case cases[] = {
        {"00", {}, "00doorOpen", "00_doorOpen"},
        {"00", {}, "00shelfOpen", "00_shelfOpen"},
        {"00", {"00L"}, "00shelfOpen", "00L_shelfOpen"},
        {"00", {}, "00sBoxOpen", "00_sBoxOpen", {"00shelfOpen"}},
        {"00", {"00L"}, "00sBoxOpen", "00L_sBoxOpen", {"00shelfOpen"}},
        {"00", {"00L", "btnDetail_00shelf"}, "00shelfOpen", "00shelf_open"},
        {"00", {"00L", "btnDetail_00shelf"}, "00sBoxOpen", "00shelf_boxOpen", {"00shelfOpen"}},
        {"00", {"00poolBox"}, "00shelfOpen", "00poolBox_shelfOpen"},
        {"00", {"00poolBox"}, "00sBoxOpen", "00poolBox_sBoxOpen", {"00shelfOpen"}},
        {"00", {"00poolBox"}, "00doorOpen", "00poolBox_doorOpen"},
        {"01", {}, "01doorOpen", "01_doorOpen"},
        {"01", {}, "01eqOpen", "01_eqOpen"},
        {"01", {}, "01shelfOpen", "01_shelfOpen"},
        {"01", {}, "01sLidOpen", "01_lidOpen", {"01shelfOpen"}},
        {"01", {"01shelf"}, "01shelfOpen", "01shelf_open"},
        {"01", {"01shelf"}, "01sBoxOpen", "01shelf_boxOpen", {"01shelfOpen"}},
        {"01", {"01shelf"}, "01sLidOpen", "01shelf_lidOpen", {"01shelfOpen"}},
        {"01",
         {"01shelf", "btnDetail_01shelfOpen", "btnDetail_01sLid"},
         "01sBoxOpen",
         "01sLid_boxOpen",
         {"01shelfOpen"}},
        {"01",
         {"01shelf", "btnDetail_01shelfOpen", "btnDetail_01sLid", "btnDetail_01sLidOpen"},
         "01sBoxOpen",
         "01sLidOpen_boxOpen",
         {"01shelfOpen", "01sLidOpen"}},
        {"01", {"01eq"}, "01eqOpen", "01eqOpen"},
        {"01", {}, "01eqUpOpenSetBattery", "01_eqOn"},
        {"01", {"01eq"}, "01eqUpOpenSetBattery", "01eq_on"},
        {"01", {"01eq"}, "_key01sh", "01eqReOpen", {"01eqOpen"}},
        {"01", {}, "01sLidOpen", "01_lidNet", {"01shelfOpen"}},
        {"01", {}, "01sBoxOpen", "01_sBoxOpen", {"01shelfOpen"}},
        {"00", {"00door"}, "00doorOpen", "00door_open"},
        {"00", {}, "00eqOpen", "00_eqOpen"},
        {"00", {"00door"}, "00eqOpen", "00door_eqOpen"},
        {"00", {"00door", "btnDetail_00eq0"}, "00eqOpen", "00eq0_open"},
        {"00", {}, "00eqSetA", "00_eqSetA"},
        {"00", {"00door"}, "00eqSetB", "00door_eqSetB"},
        {"00", {"00door", "btnDetail_00eq0"}, "00eqSetA", "00eq0_setA"},
        {"00", {"00door", "btnDetail_00eq0"}, "00eqSetB", "00eq0_setB"},
        {"03", {}, "03bbqBaked", "03_bbqBaked", {"03bbqOpenBurn"}},
        {"03", {"03C"}, "03bbqBaked", "03C_bbqBaked", {"03bbqOpenBurn"}},
        {"03", {"03C", "btnDetail_03bbqBurn"}, "03bbqBaked", "03bbqOpen_baked", {"03bbqOpenBurn"}},
        {"03", {"03table"}, "03boxOpen", "03table_boxOpen"},
        {"03", {}, "03bbqOpenBurn", "03_bbqOpen"},
        {"03", {}, "03lidOpen", "03_lidOpen"},
        {"03", {}, "03boxOpen", "03_boxOpen"},
        {"03", {"03C", "btnDetail_03lidSet"}, "03lidOpen", "03lidSet_open", {"03lidSet"}},
        {"03", {"03C", "btnDetail_03lidSet"}, "03lBoxOpen", "03lidSet_boxOpen", {"03lidSet", "03lidOpen"}},
        {"03", {"03C"}, "03bbqOpenBurn", "03C_bbqOpen"},
        {"03", {"03C"}, "03lidOpen", "03C_lidOpen"},
        {"03", {}, "03lBoxOpen", "03_lBoxOpen", {"03lidOpen"}},
        {"03", {"03C"}, "03lBoxOpen", "03C_lBoxOpen", {"03lidOpen"}},
        {"00",
         {"00L", "btnDetail_00shelf", "btnDetail_00shelfOpen", "btnDetail_00sBox", "BtnBack"},
         "00sBoxOpen",
         "00shelfOpen_boxOpen",
         {"00shelfOpen"}},
        {"00",
         {"00L", "btnDetail_00shelf", "btnDetail_00shelfOpen"},
         "00sBoxOpen",
         "00shelfOpen_boxOpen",
         {"00shelfOpen"}},
        {"01", {"01shelf", "btnDetail_01shelfOpen"}, "01sLidOpen", "01shelfOpen_lidOpen", {"01shelfOpen"}},
        {"01", {"01shelf", "btnDetail_01shelfOpen"}, "01sLidOpen", "01shelfOpen_lidNet", {"01shelfOpen"}},
        {"01", {"01shelf", "btnDetail_01shelfOpen"}, "01sBoxOpen", "01shelfOpen_boxOpen", {"01shelfOpen"}},
        {"03",
         {"03C", "btnDetail_03lidSet", "btnDetail_03lidOpen"},
         "03lBoxOpen",
         "03lidOpen_boxOpen",
         {"03lidSet", "03lidOpen"}},
    };
    for (const Case& row : cases) {
        ASSERT_TRUE(engine::findPicture(row.overlay)) << row.overlay;
        for (const std::string& flag : row.given) KQD::set(flag);
        KQD::setIt(row.flag, 0);
        lookFrom(row.view, row.closer);
        EXPECT_FALSE(shown(row.overlay)) << row.overlay << " before " << row.flag;
        KQD::set(row.flag);
        lookFrom(row.view, row.closer);
        EXPECT_TRUE(shown(row.overlay)) << row.overlay << " after " << row.flag;
        for (const std::string& flag : row.given) KQD::setIt(flag, 0);
        KQD::setIt(row.flag, 0);
    }
}

// What lies in an opened thing shows there, seen from its close-up, until it is taken; the opened thing
// stays.
TEST_F(TerraceViews, WhatLiesInsideLeavesOnceTaken) {
    struct Case {
        const char* view;
        Names closer;
        const char* opened;      // The flag that opened it,
        const char* open;        // and its overlay.
        const char* taken;       // The item's flag once taken,
        const char* lying;       // and the overlay that shows it until then.
        Names given = {};        // Flags that the way in needs.
        bool takenHere = false;  // Whether the item's own spot lies in this close-up.
    };
    // clang-format off
    const Case cases[] = {
        {"01", {"01shelf"}, "01shelfOpen", "01shelf_open", "_brush", "01shelf_brush"},
        {"00", {"00door", "btnDetail_00eq0"}, "00eqOpen", "00eq0_open", "_battery", "00eq0_battery"},
        {"00", {"00L", "btnDetail_00shelf"}, "00shelfOpen", "00shelf_open", "_pieceA", "00shelf_pieceA"},
        // The coin caskets and the food box, seen from their own close-ups before their opened views, where the
        // item is taken as well.
        {"00", {"00L", "btnDetail_00shelf", "btnDetail_00shelfOpen", "btnDetail_00sBox"}, "00sBoxOpen",
         "00sBox_open", "_coinA", "00sBox_coinA", {"00shelfOpen"}, true},
        {"01", {"01shelf", "btnDetail_01shelfOpen", "btnDetail_01sBox"}, "01sBoxOpen", "01sBox_open", "_coinB",
         "01sBox_coinB", {"01shelfOpen"}, true},
        {"03", {"03table", "btnDetail_03box"}, "03boxOpen", "03box_open", "_coinC", "03box_coinC", {}, true},
        {"03", {"03C", "btnDetail_03lidSet", "btnDetail_03lidOpen", "btnDetail_03lBox"}, "03lBoxOpen",
         "03lBox_open", "_key00", "03lBox_key00", {"03lidSet", "03lidOpen"}, true},
        // The counter's door stands wide in its own close-up, showing what is left on its shelf and floor.
        {"03", {"03C", "btnDetail_03lidSet"}, "03lidOpen", "03lidSet_open", "_panelC", "03lidSet_panel",
         {"03lidSet"}},
        {"03", {"03C", "btnDetail_03lidSet"}, "03lidOpen", "03lidSet_open", "_remote", "03lidSet_remote",
         {"03lidSet"}},
    };
    // clang-format on
    for (const Case& row : cases) {
        for (const std::string& flag : row.given) KQD::set(flag);
        KQD::set(row.opened);
        lookFrom(row.view, row.closer);
        EXPECT_TRUE(shown(row.lying)) << row.lying << " before " << row.taken;
        if (row.takenHere) {
            EXPECT_THAT(spots(), testing::Contains(row.taken)) << row.lying;
        }
        KQD::set(row.taken);
        lookFrom(row.view, row.closer);
        EXPECT_TRUE(shown(row.open)) << row.open << " after " << row.taken;
        EXPECT_FALSE(shown(row.lying)) << row.lying << " after " << row.taken;
        KQD::setIt(row.taken, 0);
        KQD::setIt(row.opened, 0);
        for (const std::string& flag : row.given) KQD::setIt(flag, 0);
    }
}

// The net stands in the open locker, seen from the loggia and inside the cupboard, until it is taken.
TEST_F(TerraceViews, TheNetLeavesTheLockerOnceTaken) {
    KQD::set("01shelfOpen");
    KQD::set("01sLidOpen");
    lookFrom("01", {"01shelf"});
    EXPECT_TRUE(shown("01shelf_lidNet"));
    KQD::set("_barNet");
    lookFrom("01", {});
    EXPECT_TRUE(shown("01_lidOpen"));
    EXPECT_FALSE(shown("01_lidNet"));
    lookFrom("01", {"01shelf", "btnDetail_01shelfOpen"});
    EXPECT_TRUE(shown("01shelfOpen_lidOpen"));
    EXPECT_FALSE(shown("01shelfOpen_lidNet"));
    lookFrom("01", {"01shelf"});
    EXPECT_TRUE(shown("01shelf_lidOpen"));
    EXPECT_FALSE(shown("01shelf_lidNet"));
}

// Once lit, the grill's close-up shows it burning with its hood up, not shut as it stood before.
TEST_F(TerraceViews, TheLitGrillStandsOpenInItsCloseUp) {
    lookFrom("03", {"03C", "btnDetail_03bbq"});
    EXPECT_TRUE(shown("03bbq"));
    KQD::set("03bbqOpenBurn");
    lookFrom("03", {"03C", "btnDetail_03bbqBurn"});
    EXPECT_TRUE(shown("03bbqOpen"));
    EXPECT_FALSE(shown("03bbq"));
}

// The pots by the front door, by the barbecue and on its counter, the door at the top of the stairs, and the
// basket and the fern on the tall cupboard answer a tap, leave the view as it was, and Back still leads where
// it led from that view.
TEST_F(TerraceViews, QuietThingsSaySoWhenTapped) {
    struct Quiet {
        const char* view;
        Names closer;
        const char* tag;
        const char* says;
        const char* backTo;  // The close-up that Back leads to, or empty for the main view.
    };
    const Quiet things[] = {
        {"00", {"00door"}, "00doorPotEvent", "Just a flower pot.", ""},
        {"03", {"03C"}, "03CPotEvent", "Just a flower pot.", ""},
        {"03", {"03C", "btnDetail_03lid"}, "03lidPotEvent", "Just a flower pot.", "03C"},
        {"00", {"00L", "btnDetail_00stairUp"}, "00stairUpDoorOperate", "It won't open.", "00L"},
        {"01", {"01shelf"}, "01shelfBasketOperate", "It's empty.", "01shelf"},
        {"01", {"01shelf"}, "01shelfPotOperate", "Just a flower pot.", "01shelf"}};
    // The tile is taken from the stairs, so that their close-up is the one without it.
    KQD::set("GetStaiUpStar");
    for (const Quiet& thing : things) {
        lookFrom(thing.view, thing.closer);
        const engine::Object layer = KQ_4Ga_Detail::currentLayer();
        EXPECT_EQ(messageAfter(std::string("btnDetail_") + thing.tag), thing.says) << thing.tag;
        EXPECT_EQ(KQ_4Ga_Detail::currentLayer(), layer) << thing.tag;
        press({"BtnBack"});
        if (*thing.backTo == '\0') {
            EXPECT_EQ(KQGD::hirID, 0) << thing.tag;
        } else {
            EXPECT_TRUE(shown(thing.backTo)) << thing.tag;
        }
    }
}

// Only the hatch's door asks for its handle: the lemons and the bottle on the counter above it are no part of
// it.
TEST_F(TerraceViews, TheCounterTopSaysNothingOfTheHandle) {
    lookFrom("03", {"03C", "btnDetail_03lid"});
    engine::Rect view{};
    for (const engine::Placed& placed : engine::placeObjects()) {
        if (placed.object == KQ_4Ga_Detail::currentLayer()) view = placed.bounds();
    }
    ASSERT_GT(view.width, 0);
    // The bowl of lemons stands on the counter, above the door's left half.
    game().tap(platform::Vec2{view.x + 0.31F * view.width, view.y + 0.2F * view.height});
    game().wait(0.2);
    EXPECT_EQ(game().text("DialogText"), std::nullopt);
    game().settle();
    EXPECT_EQ(messageAfter("btnDetail_03lidOperate"), "The handle is missing.");
}

}  // namespace
