/*
 * Plays timed events in a fixture game and checks what the player sees, what is held and what the
 * save file contains at each moment. An event takes its item at the tap and gives the reward
 * later, with touch locked in between. The tests step through that time with wait, and interrupt
 * it by quitting, leaving the screen or resetting the data. In all of this an item must be neither
 * lost nor handed to the wrong game.
 */
#include "play/events.h"
#include "core/objects.h"
#include "core/stash.h"
#include "engine/widgets/image.h"
#include "platform/prefs_file.h"
#include "support/fixture_game.h"

namespace {

using KQ_4Ga_Detail::partOf;

// The coffee mill takes the beans at the tap and gives the powder seven seconds later.
class Events : public FixtureGame {
protected:
    // The last step is a bare tap, so the event has only just begun on return and the test decides
    // how much time passes.
    void startMill() {
        give({"p_cofBeanOp"});
        visit("120cofMillOpen");
        press({"p_cofBeanOp"});
        game().tap("btnDetail_120cofMillOpenOperate");
    }

    void turnTip() {
        give({"p_tipUraA"});
        reenter();
        press({"p_tipUraA", "p_tipUraA"});
        game().tap("Button");
    }

    // What a restart would find if the process were killed now.
    static Names itemsOnDisk() {
        // Goes to the file and not to the preferences in memory, which are ahead of it while an
        // event runs.
        const auto values = platform::prefs::File(platform::files::dataPath("prefs.db")).read();
        return StashUtility::Deserialize(std::get<std::string>(values.at("ItemList"))).value();
    }
};

TEST_F(Events, StepsComeAtTheirTimesWithTouchLockedThroughout) {
    startMill();
    EXPECT_EQ(items(), Names{});
    EXPECT_FALSE(partOf("120cofMillIn"));
    game().wait(1);
    // Strictly between 0 and 1: the view is caught in the middle of its fade.
    EXPECT_THAT(partOf("120cofMillIn").opacity(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_TRUE(KQD::Obj("BlackRectHeader"));
    // The waits add up to 6.8, 7.5 and 7.8 seconds: the powder comes between the first two, and
    // touch returns between the last two.
    game().wait(5.8);
    EXPECT_EQ(partOf("120cofMillDrwOpen").opacity(), 1);
    EXPECT_EQ(items(), Names{});
    game().wait(0.7);
    EXPECT_EQ(items(), Names{"p_cofPower"});
    EXPECT_TRUE(KQD::IsTouchDisabled());
    game().wait(0.3);
    EXPECT_FALSE(KQD::IsTouchDisabled() || KQD::Obj("BlackRectHeader"));

    press({"itemCloseButton"});
    EXPECT_EQ(picture(), "120cofMillOpen");
    EXPECT_EQ(spots(), Names{}) << "the mill shows as used";
}

TEST_F(Events, TheSaveIsFromBeforeTheTapOrAfterTheReward) {
    startMill();
    while (KQD::IsTouchDisabled()) {
        // The beans have already left the inventory in memory. The file must keep them until the
        // event ends, or a kill would cost the player both beans and powder.
        ASSERT_EQ(itemsOnDisk(), Names{"p_cofBeanOp"});
        game().wait(0.1);
    }
    game().settle();
    EXPECT_EQ(itemsOnDisk(), Names{"p_cofPower"});
}

TEST_F(Events, AQuitInTheMiddleOfAnEventOrAnItemsTurnKeepsTheItem) {
    struct Case {
        const char* item;
        std::function<void()> start;
        double quitAfter;
    };
    // The mill is stopped at 4 seconds, well before its reward at about 7; the turn is stopped at
    // 0.1.
    const Case cases[] = {{"p_cofBeanOp", [this] { startMill(); }, 4},
                          {"p_tipUraA", [this] { turnTip(); }, 0.1}};
    for (const auto& [item, start, quitAfter] : cases) {
        start();
        game().wait(quitAfter);
        // Makes sure that the item is out of memory at this point, as otherwise finding it on disk
        // would prove nothing.
        ASSERT_NE(items(), Names{item});
        platform::prefs::close();
        EXPECT_EQ(itemsOnDisk(), Names{item});
        platform::prefs::open();
        game().settle();
        // Empties the inventory, so that the next case begins with its own item alone.
        for (const std::string& held : items()) KQ_GaData::RemoveItem(held);
        game().settle();
    }
}

TEST_F(Events, LeavingKeepsTheRewardAndDrawsNothingOnTheOtherScreen) {
    startMill();
    game().tap("BtnMenu");
    game().wait(0.3);
    ASSERT_EQ(scene(), "6_0Set");
    const std::size_t objects = engine::allObjects().size();
    console.clear();
    // 80 steps of 0.1 make 8 seconds, longer than the mill's event, so each of its remaining steps
    // falls due on the other screen.
    for (int i = 0; i < 80; ++i) {
        game().wait(0.1);
        ASSERT_EQ(engine::allObjects().size(), objects);
    }
    EXPECT_EQ(itemsOnDisk(), Names{"p_cofPower"});
    EXPECT_EQ(console.errors(), Names{});
}

TEST_F(Events, AFlagThatALateViewSetsIsSetEvenAfterLeavingAndComingBack) {
    give({"p_key120sh"});
    visit(
        "x",
        R"({"key": "x", "a": "whole", "key_a": "120shelfUpSet"}, {"key": "120shelfOpen", "set_it": "seen"})");
    press({"p_key120sh"});
    game().tap("btnDetail_120shelfUpSet");
    // Leaves and comes back straight after the tap, before the view that sets the flag has had its
    // time.
    reenter();
    game().settle();
    EXPECT_TRUE(KQD::Yes("seen"));
    EXPECT_EQ(picture(), "");
    EXPECT_TRUE(game().canTap("BtnLeft"));
}

TEST_F(Events, AnUnknownEventGivesTouchBack) {
    for (const std::string name : {"00nothing", "99nothing", "DontKnow"}) {
        visit("xEvent", R"({"key": "xEvent", "events": ")" + name + R"("})");
        // A name that starts nothing must not leave the lock on, as no later step would lift it.
        EXPECT_FALSE(KQD::IsTouchDisabled()) << name;
    }
    EXPECT_EQ(console.count("未定義の 00系イベント: 00nothing"), 1);
    EXPECT_EQ(console.count("イベント名未定義: 99nothing"), 1);
}

TEST_F(Events, ThoseTimedByAMotionGiveTouchBackWhenItHasEnded) {
    const std::pair<const char*, double> cases[] = {
        {"00poolBoxGet", 3.4}, {"03floorClean", 5.5},    {"20coolerIn", 2.9},   {"41glassFill", 7.94},
        {"101vaseUp", 4.1},    {"101memoWriting", 4.88}, {"p_cofBeanOpen", 2.4}};
    for (const auto& [name, unlock] : cases) {
        visit("141drR0");
        KQ_4Ga_Event::playEvent(name);
        // Looks 0.1 seconds before and after the expected end: for 3.4, touch is locked at 3.3 and
        // free at 3.5.
        game().wait(unlock - 0.1);
        EXPECT_TRUE(KQD::IsTouchDisabled()) << name;
        game().wait(0.2);
        EXPECT_FALSE(KQD::IsTouchDisabled()) << name;
        game().settle();
    }
}

TEST_F(Events, TheItemThatAnEventDeselectsLosesItsHighlight) {
    const auto isHighlighted = [] {
        return KQD::Obj("p_bud").get<engine::Image>()->picture() == engine::findPicture("_flameItemSelect");
    };
    give({"p_bud"});
    visit("x", R"({"key": "x", "a": "whole", "key_a": "xEvent"}, {"key": "xEvent", "events": "fixed"})");
    press({"p_bud"});
    ASSERT_TRUE(isHighlighted());
    press({"btnDetail_xEvent"});
    // The selection and the highlight are checked apart, since the name can be cleared while the
    // item's picture still shows it as selected.
    EXPECT_EQ(KQGD::selectedParts, "");
    EXPECT_FALSE(isHighlighted());
}

TEST_F(Events, ADataResetInTheMiddleLeavesTheNewGameEmptyHanded) {
    startMill();
    KQ_GaData::ResetAll();
    // Waits past the time of the reward, so that a step surviving the reset would show up as an
    // item or as a flag.
    game().wait(8);
    EXPECT_EQ(items(), Names{});
    EXPECT_FALSE(KQD::Yes("p_cofPower"));
}

}  // namespace
