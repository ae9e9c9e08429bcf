/*
 * Feeds hand-written table rows to the close-up views and checks which spots they offer and what a
 * tap on them does. Each test opens the view of one door, whose row it fills in, and then follows
 * the picture, the messages, the items and the flags. Further rows describe the views and spots
 * the door leads to. Spots are chosen when a view opens, so a flag that changes has to be followed
 * by leaving and entering again.
 */
#include "core/objects.h"
#include "support/fixture_game.h"

namespace {

using KQD::Yes;

class DetailRows : public FixtureGame {
protected:
    // The door's row has these cells, and three rectangles side by side.
    void openDoor(const std::string& cells, const std::string& rows = R"({"key": "unused"})",
                  const std::string& others = R"("get_item": [{"key": "_key"}])") {
        // The cells are pasted in front of the closing brace and must be whole pairs without a
        // comma at the end. The further rows follow a comma, so their default is an unused row and
        // not an empty text.
        useRows(
            R"({"key": "00door", "a": "third/a", "b": "third/b", "c": "third/c", )" + cells + "}, " + rows,
            others);
        press({"00door"});
    }
};

TEST_F(DetailRows, EachHandlerOffersTheSpotsOfItsState) {
    struct Case {
        const char* cells;
        const char* flag;
        Names before, after;
    };
    // The first three rows test a flag made from the door's own key, such as 00doorOpen, the next
    // two the one named as condition, and the last the flag of its item.
    const Case cases[] = {
        {R"("flag": "ifDontUp", "key_c": "c")",
         "00doorOpen",
         {"00doorDont", "00doorUp", "c"},
         {"00doorOpen", "c"}},
        {R"("flag": "ifDont", "item": "key")", "00doorOpen", {"00doorDont", "00doorOperate"}, {"00doorOpen"}},
        {R"("flag": "ifNoSet")", "00doorSet", {"00doorOperate"}, {"00doorOpen"}},
        {R"("flag": "ifNo", "condition": "lit", "key_a": "a", "key_b": "b", "key_c": "c")",
         "lit",
         {"a", "b"},
         {"c"}},
        {R"("flag": "camera", "condition": "lit", "key_a": "a")", "lit", {"a", "00door"}, {"a"}},
        {R"("flag": "other", "key_a": "a", "key_c": "c", "item": "key")", "_key", {"c", "_key"}, {"a", "c"}},
    };
    for (const Case& row : cases) {
        // The cases share one game, so flags set by an earlier one are cleared first.
        KQD::setIt(row.flag, 0);
        KQD::setIt("seen", 0);
        openDoor(row.cells + std::string(R"(, "set_it": "seen")"));
        EXPECT_EQ(spots(), row.before) << row.cells;
        EXPECT_TRUE(Yes("seen")) << row.cells;
        KQD::set(row.flag);
        press({"BtnBack", "00door"});
        EXPECT_EQ(spots(), row.after) << row.cells;
    }
}

TEST_F(DetailRows, LockedSpotsEventsAndTwinsLeaveOrReuseThePicture) {
    openDoor(
        R"("key_a": "xDont", "key_b": "xEvent", "key_c": "shelfRe")",
        R"({"key": "xDont", "text": "開かない"}, {"key": "xEvent", "events": "fixed"}, {"key": "shelfRe"})");
    game().tap("btnDetail_xDont");
    EXPECT_TRUE(KQD::Obj("detailImage"));
    game().tap("btnDetail_shelfRe");  // Touch is locked while the message shows.
    game().wait(0.2);
    EXPECT_FALSE(KQD::Obj("detailImage"));
    // The row holds the text in Japanese, and the dialog shows its English wording.
    EXPECT_EQ(game().text("DialogText"), "It won't open.");
    game().settle();

    EXPECT_EQ(messageAfter("btnDetail_xEvent"), "This one doesn't change.");
    EXPECT_EQ(picture(), "00door");
    // The spot is called shelfRe, but the picture it opens is that of shelf.
    press({"btnDetail_shelfRe"});
    EXPECT_EQ(picture(), "shelf");
}

TEST_F(DetailRows, AnItemUseTakesOnlyItsItemAndOpensInSteps) {
    give({"p_key", "p_spoon"});
    openDoor(R"("key_a": "xOperate")",
             R"({"key": "xOperate", "select_parts_a": "card", "select_parts_b": "_key", "delete_parts": "1",
                 "set_it": "used", "key_a": "turned", "events": "boxOpen", "text": "届かない。"},
                {"key": "turned"}, {"key": "box"}, {"key": "boxOpen"})");
    // With nothing selected the row's own text is shown. A wrong item, tried next, sets no flag
    // and stays in the list.
    EXPECT_EQ(messageAfter("btnDetail_xOperate"), "I can't reach it.");
    press({"p_spoon", "btnDetail_xOperate"});
    EXPECT_FALSE(Yes("used"));

    press({"p_key"});
    // A bare tap, because the views that follow replace each other by themselves and have to be
    // caught one by one.
    game().tap("btnDetail_xOperate");
    EXPECT_EQ(items(), Names{"p_spoon"});
    EXPECT_TRUE(Yes("used"));
    // The row leads to turned first, then its event boxOpen passes through box. The first view
    // stays longer than the next, hence the two waits.
    for (const char* view : {"turned", "box", "boxOpen"}) {
        EXPECT_EQ(picture(), view);
        game().wait(picture() == "turned" ? 1 : 0.5);
    }
}

TEST_F(DetailRows, APickupLeavesTheViewAndAPhotoGoesLast) {
    openDoor(R"("key_a": "under", "key_b": "poster", "item": "key")",
             R"({"key": "poster_", "flag": "camera"})",
             R"("get_item": [{"key": "_key"}, {"key": "poster", "camera": ""}])");
    give({"p_spoon"});
    press({"btnDetail__key", "itemCloseButton"});
    // The key's spot is gone, while the view it was taken from stays open with the others.
    EXPECT_EQ(spots(), (Names{"under", "poster"}));
    EXPECT_FALSE(KQ_4Ga_Detail::onLayer("p_key"));
    EXPECT_TRUE(Yes("_key") && Yes("p_key"));

    press({"btnDetail_poster", "itemCloseButton"});
    // The newest item leads the list, so the key stands before the spoon. The poster came last but
    // goes to the end, because its row has a camera cell.
    EXPECT_EQ(items(), (Names{"p_key", "p_spoon", "poster"}));
    EXPECT_EQ(picture(), "poster");
    EXPECT_EQ(spots(), Names{});
}

TEST_F(DetailRows, ARowWithABadCoordinateBuildsNothing) {
    useRows(R"({"key": "00door", "x0a": "12px"})");
    // "12px" must not pass as 12: the view stays closed and the console names the bad cell once.
    press({"00door"});
    EXPECT_EQ(picture(), "");
    EXPECT_EQ(console.count("is not a number"), 1);
}

TEST_F(DetailRows, ASpecialSpotActsInPlaceOfItsRowAndAHeldOneUntilTheFingerLifts) {
    openDoor(R"("key_a": "_lampA", "key_b": "_btn23lA", "key_c": "163deskOperate")", R"({"key": "_lampA"})");
    // This spot has a row that would open a view, yet it answers with a message and the door
    // stays.
    EXPECT_EQ(messageAfter("btnDetail__lampA"), "I can't reach it.");
    EXPECT_EQ(picture(), "00door");

    press({"btnDetail__btn23lA", "itemCloseButton"});
    EXPECT_EQ(items(), Names{"p_btn23l1"});
    EXPECT_EQ(spots(), (Names{"_lampA", "163deskOperate"}));

    // The lit picture is added by hand, so that there is something to fade when the finger lifts.
    const engine::Object light = KQ_4Ga_Detail::addPartsAtDetail("163deskOn");
    press({"btnDetail_163deskOperate"});
    EXPECT_TRUE(Yes("163deskOnOnce"));
    EXPECT_EQ(light.opacity(), 0);
}

}  // namespace
