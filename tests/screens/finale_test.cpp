/*
 * Plays the screens that follow a cleared stage and the end of the game, by setting the progress
 * in KQGD and then tapping through. That progress is global, so it has to be set before the screen
 * that reads it opens. Where an ad stands between two screens, closeAd has to come before the next
 * scene can be checked.
 */
#include "ads/ad_manager.h"
#include "engine/widgets/particles.h"
#include "scene/saved_position.h"
#include "screen_test.h"

using Finale = ScreenTest;

TEST_F(Finale, StageClearLeadsThroughItsAdIntoTheSecondStage) {
    open("4_Game");
    KQGD::ClearSTAGE = 1;
    goTo("9_2StageClear");
    EXPECT_FALSE(game().canTap("btnNext"));
    game().settle();
    EXPECT_EQ(game().text("caption"), "Stage 1 Clear");
    press({"btnNext"});
    closeAd();
    EXPECT_EQ(scene(), "4_Game");
    // With no saved place in stage 2, the player starts it in room 10.
    EXPECT_EQ(std::pair(KQGD::STAGE, KQGD::roomID), std::pair(2, 10));
}

TEST_F(Finale, AClearReplayedFromTheTitleMovesNobody) {
    open("4_Game");
    KQGD::ClearSTAGE = 1;
    KQD::set("PlayedStage2Once");
    // The saved place, room 12 facing 1, has to win over the stage's starting room 10.
    KQ_4Ga::SAVE_StageAndRoomDir(2, 12, 1);
    goTo("1_Title");
    press({"BtnOpening", "btnNext"});
    closeAd();
    EXPECT_EQ(std::pair(KQGD::roomID, KQGD::dirID), std::pair(12, 1));

    goTo("6_0Set");
    press({"btnSet_3", "btnYes"});
    // The same button led to the clear screen above; after the reset it must stay on the title.
    press({"BtnOpening"});
    EXPECT_EQ(scene(), "1_Title") << "a new game has cleared nothing";
}

TEST_F(Finale, TheEndingRunsThroughTheReviewToTheTitle) {
    KQGD::ClearSTAGE = 31;
    open("9_0End");
    EXPECT_GT(engine::findComponent<engine::Particles>()->count(), 0);
    game().settle();
    EXPECT_TRUE(KQD::Yes("ShowComplete"));

    // The second tap lands while the panel is still fading out.
    game().tap("btnYes");
    press({"btnYes", "btnStar_4"});
    // Exactly one address: the doubled tap on btnYes must not have opened anything of its own.
    EXPECT_THAT(openedUrls(), testing::ElementsAre(KQGD::ThisAppUrl));
    EXPECT_FALSE(game().canTap("btnNo"));
    press({"btnYes"});
    EXPECT_FALSE(game().canTap("BtnTitle"));
    press({"ButtonClose", "BtnTitle"});
    closeAd();
    EXPECT_EQ(scene(), "1_Title");
}

TEST_F(Finale, TheClosingScreenReachesTheTitleWhenNoAdIsReady) {
    open("9_1EndLine");
    KQGD::NextViewAfterInterstitial = "9_1EndLine";
    // This showing uses up the ad, so the way to the title below has to work without one.
    ASSERT_TRUE(KQ_AdManager::ShowInterstitialAd());
    game().settle();
    closeAd();
    press({"ButtonClose", "BtnTitle"});
    EXPECT_EQ(scene(), "1_Title");
}
