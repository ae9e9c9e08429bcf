/*
 * Checks what the settings keep, what a reset wipes and when the reminder to rest appears. Choices
 * go through the stored preferences, so the tests reload the loading screen to see which of them
 * come back. The tests of the reset count exact seconds, because they look at moments between the
 * tap, the ad and the next scene.
 */
#include <cstdlib>

#include "ads/ad_manager.h"
#include "engine/fader.h"
#include "engine/inspect.h"
#include "platform/prefs.h"
#include "screen_test.h"

using Settings = ScreenTest;

TEST_F(Settings, WhatThePlayerChoseSurvivesTheLoadingScreen) {
    // There are no Brazilian texts, so the game falls back to English.
    setenv("LANG", "pt_BR.UTF-8", 1);
    open("6_0Set");
    EXPECT_EQ(game().text("TextTitle"), "Settings");
    EXPECT_FALSE(platform::prefs::has("BgmVolSet")) << "showing a value is not choosing it";

    const platform::Vec2 slider = engine::pointToTap("sliderMoveTime").value();
    game().drag(slider, slider + platform::Vec2{370, 0});
    press({"btnSet_7", "btn_es"});
    EXPECT_EQ(game().text("TextTitle"), "Idioma");

    // Spoils the value in memory, so that the 1.5 below can come only from the stored choice.
    KQGD::RoomMoveTime = 0;
    goTo("0_Load");
    EXPECT_EQ(KQD::strKey("loc"), "es");
    EXPECT_EQ(KQGD::RoomMoveTime, 1.5F);
    // This volume was not touched and has to come out at its default.
    EXPECT_EQ(KQD::floatKey("SeVol"), 0.5F);
}

TEST_F(Settings, NoKeepsTheGameAndYesStartsItOverEvenWithTheAdInBetween) {
    open("6_0Set");
    KQD::set("00doorOpen");
    press({"btnSet_3", "btnNo"});
    EXPECT_EQ(scene(), "6_0Set");
    EXPECT_TRUE(KQD::Yes("00doorOpen"));

    press({"btnSet_3"});
    game().tap("btnYes");
    // A fixed wait stops while the ad is still open: the flags must be gone before it closes, not
    // after.
    game().wait(1.5);
    EXPECT_TRUE(KQD::No("00doorOpen"));
    closeAd();
    EXPECT_EQ(scene(), "1_Title");
}

TEST_F(Settings, AnAdBetweenTheResetAndTheLoadingScreenSpeaksTheLanguageOfTheScreens) {
    setenv("LANG", "de_DE.UTF-8", 1);
    open("6_0Set");
    press({"btnSet_3"});
    game().tap("btnYes");
    game().wait(0.2);
    // The choice of language is already wiped while the old screens still show, so the label of
    // the ad has to come out in German all the same.
    ASSERT_FALSE(platform::prefs::has("loc"));
    game().background();
    game().foreground();
    EXPECT_EQ(game().text("AdLabel"), "Anzeige");
    EXPECT_THAT(console.errors(), testing::ElementsAre());
}

TEST_F(Settings, AResetWithoutAnAdAndDuringAFadeStillReachesTheOpening) {
    open("6_0Set");
    KQGD::NextViewAfterInterstitial = "6_0Set";
    // Uses up the ad, so that the reset below has to find its way without one.
    ASSERT_TRUE(KQ_AdManager::ShowInterstitialAd());
    game().settle();
    closeAd();

    KQGD::flagTwoBtn = "Reset";
    engine::fadeToScene("8_ModalTwoBtn");
    // The dialog is there but the fade is still running when the tap comes.
    game().wait(1.1);
    game().tap("btnYes");
    game().wait(4.5);
    EXPECT_EQ(scene(), "0_VideoOpening");
}

TEST_F(Settings, TheRestReminderIsOffUnlessConfigured) {
    open("4_Game");
    // Together with the 2.2 seconds of open this is 903.2, past the 900 of fifteen minutes.
    game().wait(901);
    EXPECT_FALSE(engine::isSceneLoaded("8_ModalHalfTime"));
}

TEST_F(Settings, TheRestReminderComesAfterFifteenMinutesAndLeadsBackIntoTheGame) {
    open("4_Game", {{"KQGD", {{"restTime", 1}}}});
    // 897.2 seconds since the start, still short of 900; the five below make it 902.2.
    game().wait(895);
    EXPECT_FALSE(game().canTap("btnContinue"));
    game().wait(5);
    press({"btnContinue"});
    closeAd();
    // The dialog and the ad must both be unloaded, with nothing left on top of the game.
    EXPECT_THAT(engine::loadedScenes(), testing::ElementsAre("4_Game"));
}
