/*
 * Plays the inventory in a running game: items are given or picked up, pressed in the list, zoomed
 * and used on each other, and then the list, the zoomed picture and the flags are compared. One
 * fixture swaps the data rows for a few small ones, the other keeps the shipped rooms. Where a
 * test has to look or act before an effect has run out, it uses a bare tap and settles later.
 */
#include "core/objects.h"
#include "scene/saved_position.h"
#include "support/fixture_game.h"

namespace {

using KQD::Yes;

class Items : public FixtureGame {
protected:
    void SetUp() override {
        FixtureGame::SetUp();
        // The nut's row leaves out the p_ that the other rows write, yet it has to match p_nut and
        // give p_shell and p_kernel.
        useRows(R"({"key": "00door", "a": "third/a", "key_a": "_coinA", "b": "third/b", "key_b": "_coinB"})",
                R"("itemChange": [
                    {"showingParts": "nut", "result1": "shell", "result2": "kernel", "setit": "cracked"},
                    {"showingParts": "p_bud", "result1": "rose"},
                    {"showingParts": "p_rod", "selectedParts": "p_hook", "result1": "gaff"}])");
    }

    // Zooms the item, selects the other one if there is one, and taps the zoomed picture.
    void use(const std::string& shown, const std::string& selected = "") {
        // The first press selects the item and the second zooms it. The other item must come after
        // both, or its selection would be replaced. The last tap is not settled, so a caller can
        // still act while the change is pending.
        press({shown, shown});
        if (!selected.empty()) press({selected});
        game().tap("Button");
    }
};

TEST_F(Items, EachUseLeavesItsResultsAndZoomsOne) {
    struct Case {
        const char* shown;
        const char* selected;
        // Newest first, as items() lists them: the nut gives the shell, then the kernel, so the
        // kernel leads although the shell is zoomed.
        Names results;
        const char* zoomed;
    };
    const Case cases[] = {
        {"p_nut", "", {"p_kernel", "p_shell"}, "p_shell"},
        {"p_bud", "", {"p_rose"}, "p_rose"},
        {"p_rod", "p_hook", {"p_gaff"}, "p_gaff"},
        {"p_rod", "p_bud", {"p_bud", "p_rod"}, "p_rod"},
        {"p_tipUraB", "", {"p_tipB"}, "p_tipB"},
        {"p_picture", "", {"p_picture2"}, "p_picture2"},
        {"p_barNetBox", "", {"p_barNet", "p_box01"}, "p_box01"},
        {"p_mug", "p_cofPot", {"p_mugCoffee"}, "p_mugCoffee"},
        {"p_cofBean", "p_blade", {"p_cofBeanOp"}, "p_cofBeanOp"},
        {"p_sharpener", "p_pencil", {"p_pencilCut", "p_sharpener"}, "p_pencilCut"},
        {"p_memoOpen", "p_potHot", {"p_memoHot", "p_potHot"}, "p_memoHot"},
    };
    for (const Case& test : cases) {
        // Leftovers of the case before would show up in the exact comparison below.
        for (const std::string& item : items()) KQ_GaData::RemoveItem(item);
        give(*test.selected != '\0' ? Names{test.shown, test.selected} : Names{test.shown});
        use(test.shown, test.selected);
        game().settle();
        EXPECT_EQ(items(), test.results) << test.shown;
        EXPECT_TRUE(KQD::Obj(std::string("I") + test.zoomed)) << test.shown;
        press({"itemCloseButton"});
        EXPECT_FALSE(game().canTap("Button"));
    }
    // The nut's row names a flag of its own, which is set in place of p_shell. The rod's row names
    // none, so its result p_gaff is the flag.
    EXPECT_TRUE(Yes("p_cracked") && Yes("p_gaff") && !Yes("p_shell"));
    EXPECT_EQ(console.count("未定義"), 0);
}

TEST_F(Items, ALateStepReplacesItsOwnItemWhateverIsZoomedByThen) {
    for (const auto& [shown, selected, result] :
         {std::array{"p_mug", "p_cofPot", "p_mugCoffee"}, {"p_cofBean", "p_blade", "p_cofBeanOp"}}) {
        give({"p_bud", shown, selected});
        use(shown, selected);
        // The scene is rebuilt while the change is still pending, and another item is zoomed
        // before it lands.
        reenter();
        game().tap("p_bud");
        game().tap("p_bud");
        game().settle();
        // The second round still holds the first round's coffee, hence a superset and not an exact
        // list.
        EXPECT_THAT(items(), testing::AllOf(testing::IsSupersetOf({"p_bud", result}),
                                            testing::Not(testing::Contains(shown))));
        EXPECT_TRUE(game().canTap(result) && KQD::Obj("Ip_bud"));
        press({"itemCloseButton"});
    }
}

TEST_F(Items, PiecesMergeIntoOneEntry) {
    press({"00door", "btnDetail__coinB", "itemCloseButton", "btnDetail__coinA", "itemCloseButton"});
    EXPECT_EQ(items(), Names{"p_coin2"});
    EXPECT_TRUE(Yes("_coinA") && Yes("_coinB"));
    EXPECT_EQ(spots(), Names{});
}

TEST_F(Items, EveryItemOfALongListCanBeReachedAlsoAboveTheZoomedOne) {
    for (int i = 0; i < 14; ++i) give({"p_" + std::to_string(i)});
    for (const bool zoomed : {false, true}) {
        const std::string first = items().front();
        if (zoomed) press({first, first});
        for (const std::string& item : items()) {
            // One page to the right has to be enough, since the items are visited in list order.
            if (!game().canTap(item)) press({"BtnItemsRight"});
            press({item});
            EXPECT_EQ(KQGD::selectedParts, item) << zoomed;
        }
        EXPECT_EQ(KQD::Obj("I" + first).operator bool(), zoomed);
        while (game().canTap("BtnItemsLeft") && !game().canTap(first)) press({"BtnItemsLeft"});
        EXPECT_TRUE(game().canTap(first)) << zoomed;
    }
    give({"p_new"});
    EXPECT_TRUE(game().canTap("p_new"));
}

TEST_F(Items, TheSelectionEndsWithTheScene) {
    give({"p_bud"});
    press({"p_bud"});
    reenter();
    EXPECT_EQ(KQGD::selectedParts, "");
}

TEST_F(Items, TheProgressStepIsTheUnbrokenRunOfSetFlags) {
    const std::vector<KQ_DB::Cell> flags = KQ_DB::GetHintFlags(1);
    KQD::set(flags.at(0).value());
    KQD::set(flags.at(2).value());
    press({"00door"});
    EXPECT_EQ(KQGD::itFlag, 1);
    // Flags 0 and 2 alone give a run of 1. Filling the gap gives 3, and a value of 2 counts as set
    // just as 1 does.
    KQD::setIt(flags.at(1).value(), 2);
    press({"BtnBack"});
    EXPECT_EQ(KQGD::itFlag, 3);
}

TEST_F(Items, AFilledLampSocketDoesNotSwallowTheSecondBulb) {
    give({"p_lamp1", "p_lamp2"});
    visit("140lamp");
    // The second bulb is offered to the filled socket first. It must stay in the list and stay
    // selected, since the next press puts it into the other socket without selecting it again.
    press({"p_lamp2", "btnDetail_140lampSet1", "p_lamp1", "btnDetail_140lampSet1"});
    EXPECT_EQ(items(), Names{"p_lamp1"});
    press({"btnDetail_140lampSet2"});
    EXPECT_TRUE(game().canTap("btnDetail_140lampSwitch"));
}

// The shipped rooms, for what an item reveals in them.
class ItemsInTheVilla : public FixtureGame {};

TEST_F(ItemsInTheVilla, WhatAnItemRevealsShowsInTheRoomOnceItsZoomCloses) {
    // Stage 1, room 2, direction 1: the view whose spots start with 21.
    KQ_4Ga::SAVE_StageAndRoomDir(1, 2, 1);
    reenter();
    give({"p_picture"});
    press({"p_picture", "p_picture", "Button"});
    EXPECT_FALSE(game().canTap("21floor"));
    press({"itemCloseButton"});
    EXPECT_TRUE(game().canTap("21floor"));
    EXPECT_TRUE(game().canTap("BtnLeft"));

    // A close-up stays open under the zoom.
    press({"21note", "p_picture2", "p_picture2", "itemCloseButton"});
    EXPECT_EQ(picture(), "21note");
}

}  // namespace
