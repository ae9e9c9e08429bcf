#include <fmt/core.h>

#include <filesystem>

#include "core/content.h"
#include "core/global_data.h"
#include "core/records.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "support/shipped_game.h"

namespace {

class Coins : public ShippedGame {
protected:
    static int coins() { return KQ_CoinManager::Instance().CoinAmount(); }

    void watchAVideo() {
        press({"BtnWatchAd"});
        for (int second = 0; game().text("AdCountdown") != "Coin earned!"; ++second) {
            ASSERT_LT(second, 60);
            game().wait(1);
        }
        game().wait(20);  // Lingering earns nothing more.
        press({"AdClose"});
    }

    // Both taps land within the tenth of a second before the first one acts.
    void doubleTap(const std::string& name) {
        game().tap(name);
        press({name});
    }
};

TEST_F(Coins, AreSpentOnHintsAndEarnedFiveTimesADay) {
    setenv("TZ", "JST-9", 1);
    tzset();
    constexpr double tenAtNight =
        1767272400;  // Local midnight is two hours away, and the day in UTC goes on.
    platform::clock::setUnixTime(tenAtNight);
    launchInto("4_Game");

    press({"BtnHint", "btnHintList0"});
    EXPECT_EQ(game().text("textExplain"), KQ_DB::GetStringFromHint("hint1_en", 0));
    press({"BtnBack", "BtnHint", "btnHintList1", "BtnCansel"});
    EXPECT_EQ(scene(), "4_Game");
    EXPECT_EQ(coins(), 3);

    press({"BtnHint", "btnHintList1", "BtnYes"});
    EXPECT_EQ(game().text("textExplain"), KQ_DB::GetStringFromHint("hint2_en", 0));
    press({"BtnBack", "BtnHint", "btnHintList2", "Toggle", "BtnYes"});
    EXPECT_EQ(scene(), "5_2Answer");
    press({"BtnBack", "BtnHint", "btnHintList2"});
    EXPECT_EQ(scene(), "5_2Answer");
    EXPECT_EQ(coins(), 0);
    press({"BtnBack", "BtnHint", "btnHintList1"});
    ASSERT_EQ(scene(), "6_2IAP");

    for (int watched = 1; watched <= 5; ++watched) {
        watchAVideo();
        EXPECT_EQ(game().text("TextCoinCnt"), fmt::format("x{}", watched));
        EXPECT_EQ(game().text("remainingCountText"), fmt::format("Left today：{}/5", 5 - watched));
    }
    EXPECT_FALSE(game().canTap("BtnWatchAd"));

    platform::clock::setUnixTime(tenAtNight + 2 * 3600);
    press({"BtnBack", "BtnCoinCnt"});
    EXPECT_EQ(game().text("remainingCountText"), "Left today：5/5");
    watchAVideo();
    EXPECT_EQ(game().text("remainingCountText"), "Left today：4/5");
    EXPECT_EQ(coins(), 6);
}

TEST_F(Coins, ADoubleTapPaysOnce) {
    launchInto("4_Game");
    press({"BtnHint", "btnHintList1", "Toggle"});
    doubleTap("BtnYes");
    EXPECT_EQ(coins(), 2);
    press({"BtnBack", "BtnHint"});
    doubleTap("btnHintList2");
    EXPECT_EQ(coins(), 1);
    EXPECT_EQ(scene(), "5_2Answer");
}

TEST_F(Coins, TooFewLeadToTheCoinScreenAndNoneIsSpent) {
    ASSERT_TRUE(KQ_CoinManager::Instance().UseCoins(2));
    launchInto("4_Game");
    press({"BtnCamera"});
    EXPECT_FALSE(game().canTap("Toggle"));
    press({"BtnYes"});
    EXPECT_EQ(scene(), "6_2IAP");
    EXPECT_EQ(coins(), 1);
    EXPECT_FALSE(KQ_CameraSaveManager::Load().isCameraUnlocked);
}

// While the camera's file is there but cannot be read, this run does not write it. What is bought then is
// gone at the next start, so it is had for this run and costs nothing.
TEST_F(Coins, AnUnlockThatCannotBeKeptTakesNoCoins) {
    namespace files = platform::files;
    // A folder in the file's place is there, and cannot be read as a file even by the superuser.
    ASSERT_TRUE(std::filesystem::create_directory(files::dataPath("cameraData.json")));
    launchInto("4_Game");
    press({"BtnCamera", "BtnYes"});
    EXPECT_EQ(scene(), "4_Game");
    EXPECT_TRUE(KQ_CameraSaveManager::Load().isCameraUnlocked);
    press({"BtnCamera", "RawImgDisplay2", "BtnYes"});
    EXPECT_TRUE(KQ_CameraSaveManager::Load().cameraSlot1Unlocked);

    EXPECT_EQ(coins(), 3);
    EXPECT_EQ(files::read(files::dataPath("coinData.json")), R"({"coinAmount":3})");
    EXPECT_EQ(console.count("no coins are taken"), 2);
}

TEST_F(Coins, WithoutAdsHelpIsFree) {
    launchInto("4_Game");
    platform::prefs::setInt("AdFixed", 0);
    press({"BtnHint", "btnHintList2"});
    EXPECT_EQ(scene(), "5_2Answer");
    EXPECT_EQ(coins(), 3);
}

}  // namespace
