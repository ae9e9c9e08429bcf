#include <algorithm>
#include <tuple>
#include <utility>

#include "core/assets.h"
#include "core/global_data.h"
#include "core/objects.h"
#include "engine/widgets/image.h"
#include "scene/detail_layer.h"
#include "scene/saved_position.h"
#include "support/fixture_game.h"

namespace {

class RoomViews : public FixtureGame {
protected:
    // Faces that side of that room, as after a load.
    void face(int room, int dir) {
        KQ_4Ga::SAVE_StageAndRoomDir(1, room, dir);
        reenter();
    }

    // Whether the view lays that picture over its own.
    static bool shows(engine::Object view, const std::string& key) {
        const engine::Picture wanted = KQD::GetSpriteSync(key);
        EXPECT_TRUE(wanted) << key << " is not in the catalogue";
        const auto children = view.children();
        return wanted && std::any_of(children.begin(), children.end(), [&](engine::Object child) {
                   const auto* image = child.get<engine::Image>();
                   return child.isActiveSelf() && image != nullptr && image->picture() == wanted;
               });
    }
    static bool mainViewShows(const std::string& key) { return shows(KQGD::NewRoomMainTP, key); }
};

TEST_F(RoomViews, WhatHasBeenOpenedStandsOpenFromAfar) {
    struct Case {
        int room, dir;
        const char* opened;
        const char* ajar;
    };
    const Case cases[] = {
        {2, 0, "20shelfOpen", "20_shelfAjar"}, {2, 0, "20boxOpen", "20_boxAjar"},
        {2, 1, "21LOpen", "21_LAjar"},         {2, 1, "21shelfROpen", "21_shelfRAjar"},
        {2, 1, "21floorOpen", "21_floorAjar"}, {4, 0, "40shelfOpen", "40_shelfAjar"},
        {4, 1, "41ROpen", "41_RAjar"},         {4, 1, "41boxOpenOpen", "41_boxOpen"},
        {2, 1, "21boxOpen", "21_chestOpen"},   {2, 0, "20refOpen", "20_refAjar"},
        {2, 1, "21tvOnWatch", "21_tvOn"},      {2, 0, "20cooler1", "20_cooler1"},
        {2, 0, "20cooler2", "20_cooler2"},     {2, 0, "20boxOpen", "20_boxKey"},
    };
    for (const Case& lock : cases) {
        KQD::setIt(lock.opened, 0);
        face(lock.room, lock.dir);
        EXPECT_FALSE(mainViewShows(lock.ajar)) << lock.opened;
        KQD::set(lock.opened);
        face(lock.room, lock.dir);
        EXPECT_TRUE(mainViewShows(lock.ajar)) << lock.opened;
    }
}

// A scripted close-up shows what was done in it, or at its edge, once it is done.
TEST_F(RoomViews, ScriptedCloseUpsShowWhatWasDone) {
    struct Case {
        const char* view;
        const char* done;
        const char* shown;
    };
    const Case cases[] = {
        // The bar's cupboard stands open once unlocked.
        {"20bar", "20refOpen", "20barRefAjar"},
        // The freezer's flap stays up once its ice is taken.
        {"20refRefOpen", "_ice", "20refRefOpen_flapUp"},
    };
    for (const Case& look : cases) {
        visit(look.view);
        EXPECT_FALSE(shows(KQ_4Ga_Detail::currentLayer(), look.shown)) << look.view;
        KQD::set(look.done);
        press({"BtnBack", "00door", std::string("btnDetail_") + look.view});
        EXPECT_EQ(picture(), look.view);
        EXPECT_TRUE(shows(KQ_4Ga_Detail::currentLayer(), look.shown)) << look.view;
    }
}

TEST_F(RoomViews, TheOpenedFridgeShowsWhatIsLeftInIt) {
    const auto look = [this] {
        face(2, 0);
        press({"20bar", "btnDetail_20ref"});
        EXPECT_EQ(picture(), "20ref");
        const auto layer = KQ_4Ga_Detail::currentLayer();
        return std::tuple{shows(layer, "20refOpen_food"), shows(layer, "20refOpen_bottle"),
                          shows(layer, "20refOpen_flapUp")};
    };
    EXPECT_EQ(look(), std::tuple(false, false, false));  // Locked, the cupboard hides the fridge.
    KQD::set("20refOpen");
    EXPECT_EQ(look(), std::tuple(true, true, false));
    KQD::set("_food");
    KQD::set("_ice");
    EXPECT_EQ(look(), std::tuple(false, true, true));
}

TEST_F(RoomViews, TheWardrobesBoxesHangOpenOnceUnlocked) {
    const std::pair<const char*, const char*> boxes[] = {{"40shBoxOpen", "40shelfOpen_40shBoxAjar"},
                                                         {"40shBox2Open", "40shelfOpen_40shBox2Ajar"}};
    visit("40shelfOpenRe");
    for (const auto& [opened, ajar] : boxes)
        EXPECT_FALSE(shows(KQ_4Ga_Detail::currentLayer(), ajar)) << opened;
    KQD::set("40shBoxOpen");
    press({"BtnBack", "00door", "btnDetail_40shelfOpenRe"});
    EXPECT_EQ(picture(), "40shelfOpen");
    EXPECT_TRUE(shows(KQ_4Ga_Detail::currentLayer(), "40shelfOpen_40shBoxAjar"));
    EXPECT_FALSE(shows(KQ_4Ga_Detail::currentLayer(), "40shelfOpen_40shBox2Ajar"));
}

TEST_F(RoomViews, TheRibbonChestStandsOpenOnceItsBoxIsOpen) {
    const auto look = [this] {
        press({"BtnBack", "00door", "btnDetail_21box0Set"});
        EXPECT_EQ(picture(), "21box0Set");
        return std::pair{shows(KQ_4Ga_Detail::currentLayer(), "21box0Set_open"),
                         shows(KQ_4Ga_Detail::currentLayer(), "21box0Set_orb")};
    };
    visit("21box0Set");
    EXPECT_EQ(look(), std::pair(false, false));
    KQD::set("21boxOpen");
    EXPECT_EQ(look(), std::pair(true, true));
    KQD::set("_orbC");
    EXPECT_EQ(look(), std::pair(true, false));
}

// A close-up whose edge shows something else that has been opened or turned on shows it so, and still leads
// where its own row says.
TEST_F(RoomViews, NeighboursAtTheEdgeOfACloseUpShowWhatWasDone) {
    struct Case {
        int room, dir;
        const char* view;
        const char* done;
        const char* shown;
        Names spots;
    };
    const Case cases[] = {
        {2, 0, "20shelf", "20boxOpen", "20shelf_20boxOpen", {"20shelfDont", "20shelfUp"}},
        {2, 1, "21L", "21tvOnWatch", "21L_tvOn", {"21LDont", "21LUp"}},
    };
    for (const Case& look : cases) {
        face(look.room, look.dir);
        press({look.view});
        EXPECT_EQ(picture(), look.view);
        EXPECT_FALSE(shows(KQ_4Ga_Detail::currentLayer(), look.shown)) << look.view;
        EXPECT_THAT(spots(), testing::IsSupersetOf(look.spots)) << look.view;
        KQD::set(look.done);
        press({"BtnBack", look.view});
        EXPECT_TRUE(shows(KQ_4Ga_Detail::currentLayer(), look.shown)) << look.view;
        EXPECT_THAT(spots(), testing::IsSupersetOf(look.spots)) << look.view;
    }
}

TEST_F(RoomViews, TheOpenSnowCabinetShowsTheAbacusBoxOpenOnceSolved) {
    const auto look = [this] {
        face(2, 0);
        press({"20shelf", "btnDetail_20shelfOpen"});
        EXPECT_EQ(picture(), "20shelfOpen");
        return shows(KQ_4Ga_Detail::currentLayer(), "20shelfOpen_20boxOpen");
    };
    KQD::set("20shelfOpen");
    EXPECT_FALSE(look());
    KQD::set("20boxOpen");
    EXPECT_TRUE(look());
}

// What lies in an opened box shows in the box's own close-up, as in its opened view, until it is taken.
TEST_F(RoomViews, OpenBoxesShowWhatTheyHoldUntilItIsTaken) {
    struct Case {
        int room, dir;
        Names way;         // From the main view to the box's close-up,
        const char* view;  // which is this.
        const char* open;  // The box's flag once open, and its overlay;
        const char* opened;
        const char* taken;  // the item's flag once taken, and its overlay.
        const char* lying;
        Names given = {};  // Flags that the way in needs.
    };
    const Case cases[] = {
        // clang-format off
        {2, 0, {"20box"}, "20box", "20boxOpen", "20boxOpen", "_key20r", "20box_key20r"},
        {2, 1, {"21box0Set", "btnDetail_21box0SetOperate"}, "21box", "21boxOpen", "21boxOpen", "_orbC", "21box_orbC",
         {"21box0Set"}},
        // clang-format on
    };
    for (const Case& box : cases) {
        const auto look = [&] {
            face(box.room, box.dir);
            for (const std::string& name : box.way) press({name});
            EXPECT_EQ(picture(), box.view) << box.open;
            return std::pair{shows(KQ_4Ga_Detail::currentLayer(), box.opened),
                             shows(KQ_4Ga_Detail::currentLayer(), box.lying)};
        };
        for (const std::string& flag : box.given) KQD::set(flag);
        EXPECT_EQ(look(), std::pair(false, false)) << box.open;
        KQD::set(box.open);
        EXPECT_EQ(look(), std::pair(true, true)) << box.open;
        // The item is taken where it is seen.
        EXPECT_THAT(spots(), testing::Contains(box.taken)) << box.open;
        KQD::set(box.taken);
        EXPECT_EQ(look(), std::pair(true, false)) << box.open;
    }
}

// What looks as if it could be handled answers a tap, and Back then leaves as from the view it lies in.
TEST_F(RoomViews, QuietThingsAnswerATap) {
    // The way starts at a spot of the main view; the rest of it, and the thing, are spots of close-ups.
    struct Case {
        int room, dir;
        const char* thing;
        const char* says;
        const char* backTo;
        Names way;
    };
    const Case cases[] = {
        {2, 1, "21floorOperate", "It's locked.", "", {"21floor"}},
        {2, 0, "20barShelfOperate", "It's empty.", "", {"20bar"}},
        {2, 0, "20shelfCrockeryOperate", "It's empty.", "", {"20shelf", "20shelfOpen"}},
        {2, 1, "21shelfRBasketOperate", "It's empty.", "", {"21shelfR", "21shelfROpen"}},
        {2, 0, "20wallShelfJarOperate", "It won't open.", "", {"20wallShelf"}},
        {2, 0, "20wallShelfCupsOperate", "It's empty.", "", {"20wallShelf"}},
        {4, 0, "40hatBoxesOperate", "It won't open.", "", {"40hatBoxes"}},
        {2, 1, "21vaseOperate", "It's empty.", "", {"21vase"}},
        {16, 0, "160drwPaper", "Just a blank sheet.", "", {"160drw"}},
        {2, 0, "20refDrawerOperate", "It's empty.", "20bar", {"20bar", "20ref", "20refOpen", "20refRefOpen"}},
    };
    // The cupboards stand open, so that what they hold can be reached, and the picture whose back points to
    // the floor is in hand, so that the hatch can be seen.
    for (const char* opened : {"20refOpen", "20shelfOpen", "21shelfROpen", "p_picture2"}) KQD::set(opened);
    for (const Case& look : cases) {
        face(look.room, look.dir);
        press({look.way.front()});
        for (auto step = look.way.begin() + 1; step != look.way.end(); ++step) press({"btnDetail_" + *step});
        EXPECT_EQ(messageAfter("btnDetail_" + std::string(look.thing)), look.says) << look.thing;
        press({"BtnBack"});
        EXPECT_EQ(picture(), look.backTo) << look.thing;
    }
}

TEST_F(RoomViews, TheWardrobeWearsItsPadlockOnlyUntilItOpens) {
    face(4, 0);
    EXPECT_TRUE(mainViewShows("40_padlock"));
    KQD::set("40shelfOpen");
    face(4, 0);
    EXPECT_FALSE(mainViewShows("40_padlock"));
}

}  // namespace
