/*
 * Drives the ad manager inside a launched game, with the test choosing how the house network
 * answers each load. Outcomes are read the way a player would meet them: which ad objects exist,
 * which buttons can be tapped and which scene follows. InitializeAds() is called again wherever a
 * test needs new loads under a changed fill policy.
 */
#include "ads/ad_manager.h"
#include "ads/house/house_network.h"
#include "core/global_data.h"
#include "core/records.h"
#include "engine/inspect.h"
#include "engine/screen.h"
#include "platform/clock.h"
#include "support/shipped_game.h"

namespace {

using platform::AdFormat;

constexpr double hour = 3600;
constexpr double longerThanTheVideo = 40;

class Ads : public ShippedGame {
protected:
    static void answerLoadsOf(AdFormat format, const house::Fill& fill) {
        // The other formats get a default Fill. The lambda copies its values because the policy is
        // used after this function returns.
        house::setFillPolicy([=](AdFormat asked) { return asked == format ? fill : house::Fill{}; });
    }

    void initializeAgain() {
        KQ_AdManager::InitializeAds();
        // Gives the new loads a moment to be answered. A fill with a longer delay, such as 5, is
        // still pending afterwards.
        game().wait(0.2);
    }

    // Whether an ad greets the player who comes back after so long. It is closed again.
    bool adOnReturn(double secondsAway) {
        game().background();
        platform::clock::advance(secondsAway);
        game().foreground();
        // A close button that can be tapped stands for an ad on screen. Closing it lets the next
        // call start without one.
        if (!game().canTap("AdClose")) return false;
        press({"AdClose"});
        return true;
    }

    static int coins() { return KQ_CoinManager::Instance().CoinAmount(); }
};

TEST_F(Ads, CallsBeforeTheInitialisationDoNothing) {
    // The callback fails the test if it is ever run, so this also shows that an early
    // initialisation does not complete later.
    KQ_AdManager::InitializeAds([] { ADD_FAILURE(); });
    KQ_AdManager::ShowBanner();
    KQ_AdManager::ShowRewardedAd(1);
    EXPECT_FALSE(KQ_AdManager::ShowInterstitialAd());
    launchInto("6_2IAP");
    EXPECT_FALSE(engine::find("AdLabel"));
}

TEST_F(Ads, ANewInitialisationLeavesOneHiddenSetOfViews) {
    launchInto("6_2IAP");
    for (int round = 0; round < 2; ++round) {
        KQ_AdManager::ShowBanner();
        KQ_AdManager::ShowBanner();
        KQ_AdManager::ShowRectangleAd();
        // Two calls for the banner and one for the rectangle still give three labels, so the
        // repeated call adds nothing. The second round shows the same for the rebuilt views.
        EXPECT_EQ(engine::findAll("AdLabel").size(), 3);
        initializeAgain();
        EXPECT_FALSE(engine::find("AdLabel"));
    }
}

TEST_F(Ads, ABannerThatLoadsLateAppearsIfItIsStillWanted) {
    launchInto("6_2IAP");
    house::setFillPolicy([](AdFormat) { return house::Fill{.delay = 5}; });
    initializeAgain();
    KQ_AdManager::ShowBanner();
    // Withdraws the footer while its load is pending. Once the loads arrive, the top banner
    // appears and the bottom one does not.
    KQ_AdManager::HideFooterBannerAd();
    EXPECT_FALSE(engine::find("AdBanner"));
    game().settle();
    EXPECT_TRUE(engine::find("AdTopBanner"));
    EXPECT_FALSE(engine::find("AdBottomBanner"));
}

TEST_F(Ads, ViewsStayClearOfEveryControl) {
    KQGD::ConfirmCoinFlag = "Explain";
    launch({.size = platform::Vec2{750, 1334}, .unsafeTop = 40, .unsafeBottom = 30, .scene = "4_Game"});
    for (const char* name : {"4_Game", "5_0HintAnsList", "5_1Hint", "5_2Answer", "6_2IAP",
                             "5_3ConfirmUseCoin", "9_2StageClear"}) {
        engine::loadScene(name);
        game().settle();
        auto views = engine::findAll("AdBanner");
        for (const engine::Object box : engine::findAll("AdBox")) views.push_back(box);
        // Without this, a scene that shows no ads would pass with nothing compared.
        ASSERT_FALSE(views.empty()) << name;
        for (const engine::Object view : views) {
            const engine::Rect local = view.rect();
            // Takes the corner at x and y + height, which is the top left one on a screen whose y
            // grows downwards. Width and height are then used unscaled, so the check relies on one
            // unit being one pixel at this screen size.
            const engine::Vec2 corner =
                engine::worldToScreen(view.worldPosition() + engine::Vec2{local.x, local.y + local.height});
            for (const auto& target : engine::reachableTargets()) {
                EXPECT_TRUE(
                    intersection(target.rect, {corner.x, corner.y, local.width, local.height}).empty())
                    << view.name() << " covers " << target.name << " in " << name;
            }
        }
    }
}

TEST_F(Ads, AnInterstitialTakesAllInputAndItsCloseLeadsOn) {
    launchInto("6_2IAP");
    KQGD::NextViewAfterInterstitial = "5_0HintAnsList";
    ASSERT_TRUE(KQ_AdManager::ShowInterstitialAd());
    // The one target left is the close button, so nothing beneath the ad can be tapped.
    EXPECT_EQ(engine::reachableTargets().size(), 1);
    press({"AdClose"});
    EXPECT_EQ(scene(), "5_0HintAnsList");
    EXPECT_FALSE(KQ_AdManager::ShowInterstitialAd());
}

TEST_F(Ads, ThreeNoFillsRunningHideTheVideoOffer) {
    launchInto("6_2IAP");
    // The run of no-fills goes 1, 2, then back to 0 at "timed out", then 1, 2, 3 and 4. The offer
    // is gone at 3 and 4 and returns with the empty error. Case and a closing full stop make no
    // difference.
    const struct {
        const char* error;
        bool unavailable;
    } loads[] = {{"No Fill.", false}, {"no fill", false}, {"timed out", false}, {"no fill", false},
                 {"no fill", false},  {"NO FILL", true},  {"no fill", true},    {"", false}};
    for (const auto& [error, unavailable] : loads) {
        answerLoadsOf(AdFormat::Interstitial, {error});
        initializeAgain();
        engine::loadScene("6_2IAP");
        game().settle();
        EXPECT_EQ(game().canTap("BtnWatchAd"), !unavailable) << error;
    }
}

TEST_F(Ads, AFailedRewardedLoadIsTriedAgainAtTheNextTap) {
    answerLoadsOf(AdFormat::Rewarded, {"no network"});
    launchInto("6_2IAP");
    house::setFillPolicy({});
    // The first tap finds no ad and logs that, and by the second one a video has loaded under the
    // restored policy.
    press({"BtnWatchAd"});
    EXPECT_EQ(console.count("Rewarded ad is not ready yet."), 1);
    press({"BtnWatchAd"});
    EXPECT_TRUE(game().canTap("AdClose"));
}

TEST_F(Ads, AVideoClosedEarlyOrLeftInTheBackgroundEarnsNothing) {
    launchInto("6_2IAP");
    press({"BtnWatchAd"});
    game().wait(2);
    game().background();
    game().wait(longerThanTheVideo);
    game().foreground();
    EXPECT_EQ(engine::findAll("AdClose").size(), 1);
    press({"AdClose"});
    // Waits past the video's length once more, to catch a reward that would come after the close.
    game().wait(longerThanTheVideo);
    EXPECT_EQ(coins(), 3);
    EXPECT_EQ(game().text("remainingCountText"), "Left today：5/5");
}

TEST_F(Ads, AReplacedControllerHearsNothingMore) {
    launchInto("6_2IAP");
    KQGD::NextViewAfterInterstitial = "5_0HintAnsList";
    KQ_AdManager::ShowInterstitialAd();
    initializeAgain();
    press({"AdClose"});
    EXPECT_EQ(scene(), "6_2IAP");
}

TEST_F(Ads, TheAppOpenAdIsSkippedOnceAfterAVideoAndForTwoSeconds) {
    launchInto("6_2IAP");
    EXPECT_TRUE(adOnReturn(1));
    EXPECT_TRUE(adOnReturn(1));

    // The return after 60 uses up the skip, so the next one shows an ad even with no time away.
    press({"BtnWatchAd", "AdClose"});
    EXPECT_FALSE(adOnReturn(60));
    EXPECT_TRUE(adOnReturn(0));

    // Here the skip is used at 0. One second later it is still too early, and after the second
    // one, at 2 in all, the ad is back.
    press({"BtnWatchAd", "AdClose"});
    EXPECT_FALSE(adOnReturn(0));
    EXPECT_FALSE(adOnReturn(1));
    EXPECT_TRUE(adOnReturn(1));
}

TEST_F(Ads, TheAppOpenAdExpiresAfterFourHours) {
    launchInto("6_2IAP");
    EXPECT_TRUE(adOnReturn(4 * hour - 10));
    // The expired ad is not shown, but by the next return a new one is ready.
    EXPECT_FALSE(adOnReturn(4 * hour));
    EXPECT_TRUE(adOnReturn(1));
}

}  // namespace
