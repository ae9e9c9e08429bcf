// The screens off the path of play: the debug actions, the promotion, and the times its captions keep.

#include <set>

#include "screen_test.h"
#include "screens/extras/time_mark.h"

using Extras = ScreenTest;

TEST_F(Extras, WithNoCodeSetTheDebugActionsStayLocked) {
    open("z_Debug");
    // Both taps find their buttons and must still do nothing: the scene stays and the flag keeps
    // its value.
    press({"BtnAdOff", "121"});
    EXPECT_EQ(scene(), "z_Debug");
    EXPECT_TRUE(KQD::Yes("AdFixed"));
}

TEST_F(Extras, OnlyTheExactCodeOpensTheDebugActions) {
    open("z_Debug", {{"z_KQ_debug", {{"answer", "112233"}}}});
    // The digit buttons spell the configured answer one by one: 1, 1, 2, 2, 3, 3.
    const auto enterCode = [&] { press({"btn_1", "btn_1", "btn_2", "btn_2", "btn_3", "btn_3"}); };
    enterCode();
    // One digit too many locks the actions again, and that stray 4 must not spoil the next full
    // entry.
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
    // One look a second; the set drops repeats, and the closing n's of the pattern show that the
    // button has gone again.
    for (int second = 0; second < 12; ++second) {
        if (const auto caption = game().text("textObject")) captions.insert(*caption);
        buttons += game().canTap("buttonPromoted") ? 'P' : 'n';
        game().wait(1);
    }
    EXPECT_EQ(captions.size(), 3);
    EXPECT_THAT(buttons, testing::MatchesRegex("n+P+n+"));
}

TEST(TimeMark, CountsTwentyFourFramesASecond) {
    // The part after the colon counts frames: 18 / 24 = 0.75, and 4 + 12 / 24 = 4.5 with a
    // full-width colon.
    EXPECT_EQ(screens::ToSeconds("0:18"), 0.75);
    EXPECT_EQ(screens::ToSeconds("4：12"), 4.5);
    for (const char* bad : {"", "4.11", "4:", "1:2:3", "a:1"}) EXPECT_EQ(screens::ToSeconds(bad), 0) << bad;
}
