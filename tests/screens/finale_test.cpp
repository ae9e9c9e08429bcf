#include <set>

#include "ads/ad_manager.h"
#include "engine/widgets/particles.h"
#include "scene/saved_position.h"
#include "screen_test.h"
#include "screens/extras/time_mark.h"

using Finale = ScreenTest;
using Extras = ScreenTest;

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
    EXPECT_EQ(std::pair(KQGD::STAGE, KQGD::roomID), std::pair(2, 10));
}

TEST_F(Finale, AClearReplayedFromTheTitleMovesNobody) {
    open("4_Game");
    KQGD::ClearSTAGE = 1;
    KQD::set("PlayedStage2Once");
    KQ_4Ga::SAVE_StageAndRoomDir(2, 12, 1);
    goTo("1_Title");
    press({"BtnOpening", "btnNext"});
    closeAd();
    EXPECT_EQ(std::pair(KQGD::roomID, KQGD::dirID), std::pair(12, 1));

    goTo("6_0Set");
    press({"btnSet_3", "btnYes"});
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
    ASSERT_TRUE(KQ_AdManager::ShowInterstitialAd());
    game().settle();
    closeAd();
    press({"ButtonClose", "BtnTitle"});
    EXPECT_EQ(scene(), "1_Title");
}

TEST_F(Extras, WithNoCodeSetTheDebugActionsStayLocked) {
    open("z_Debug");
    press({"BtnAdOff", "121"});
    EXPECT_EQ(scene(), "z_Debug");
    EXPECT_TRUE(KQD::Yes("AdFixed"));
}

TEST_F(Extras, OnlyTheExactCodeOpensTheDebugActions) {
    open("z_Debug", {{"z_KQ_debug", {{"answer", "112233"}}}});
    const auto enterCode = [&] { press({"btn_1", "btn_1", "btn_2", "btn_2", "btn_3", "btn_3"}); };
    enterCode();
    press({"btn_4", "21"});
    EXPECT_EQ(scene(), "z_Debug");
    enterCode();
    press({"21"});
    EXPECT_EQ(std::pair(KQGD::roomID, KQGD::dirID), std::pair(2, 1));
}

TEST_F(Extras, ThePromotionShowsItsThreeCaptionsAndStartsOver) {
    open("9_VideoAd");
    std::set<std::string> captions;
    std::string buttons;
    for (int second = 0; second < 12; ++second) {
        if (const auto caption = game().text("textObject")) captions.insert(*caption);
        buttons += game().canTap("buttonPromoted") ? 'P' : 'n';
        game().wait(1);
    }
    EXPECT_EQ(captions.size(), 3);
    EXPECT_THAT(buttons, testing::MatchesRegex("n+P+n+"));
}

TEST(TimeMark, CountsTwentyFourFramesASecond) {
    EXPECT_EQ(screens::ToSeconds("0:18"), 0.75);
    EXPECT_EQ(screens::ToSeconds("4：12"), 4.5);
    for (const char* bad : {"", "4.11", "4:", "1:2:3", "a:1"}) EXPECT_EQ(screens::ToSeconds(bad), 0) << bad;
}
