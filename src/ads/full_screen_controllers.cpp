/*
 * Runs the interstitial, rewarded and app open ads, each through its own AdSlot. A request creates
 * and loads an ad, the show methods open it if it is ready, and the slot's events drive the rest:
 * load results update flags and expiry, and closing leads to a new scene, a new request or both.
 * The closing of a rewarded video also sets the static flag and time that KQ_AdManager reads on
 * resume.
 */
#include "ads/full_screen_controllers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "ads/reward_limiter.h"
#include "core/configuration.h"
#include "core/global_data.h"
#include "core/log.h"
#include "core/records.h"
#include "engine/scenes.h"
#include "platform/clock.h"
#include "platform/prefs.h"

using platform::AdEvent;
using platform::AdFormat;
using Kind = AdEvent::Kind;

namespace {

constexpr const char* adsUnavailableKey = "IsAdsUnavailable";

bool saysNoFill(std::string error) {
    // `error` is a copy, so it can be lowered in place, and "No Fill" matches too. The unsigned
    // char keeps the argument of std::tolower within its valid range.
    std::ranges::transform(error, error.begin(), [](unsigned char c) { return std::tolower(c); });
    return error.find("no fill") != std::string::npos;
}

void request(AdSlot& slot, const std::string& unitId, const std::string& logLine) {
    // Creating drops the ad held so far, even one that is ready.
    slot.create(unitId);
    KQ_Debug::Log(logLine);
    slot.load();
}

}  // namespace

KQ_InterstitialAdController::KQ_InterstitialAdController(platform::AdNetwork& network)
    : _interstitialAd(network, AdFormat::Interstitial, "interstitial ad", onEvent) {}

void KQ_InterstitialAdController::RequestInterstitialAd() {
    request(_interstitialAd, KQGD::InterstitialId(), "Loading interstitial ad.");
}

bool KQ_InterstitialAdController::ShowInterstitialAd() {
    if (!_interstitialAd.canShow()) {
        KQ_Debug::LogError("Interstitial ad is not ready yet.");
        return false;
    }
    _interstitialAd.show();
    // True means that the ad was asked to open; a failure to open arrives later as an event.
    return true;
}

bool KQ_InterstitialAdController::IsAdsUnavailable() {
    return platform::prefs::getInt(adsUnavailableKey) == 1;
}

void KQ_InterstitialAdController::onEvent(const AdEvent& event) {
    if (event.kind == Kind::Loaded) return countLoadResult(false);
    if (event.kind == Kind::FailedToLoad) return countLoadResult(saysNoFill(event.detail));
    logAdEvent("Interstitial ad", event);
    if (event.kind == Kind::Closed) engine::loadScene(KQGD::NextViewAfterInterstitial);
}

void KQ_InterstitialAdController::countLoadResult(bool noFill) {
    // A successful load or another kind of failure ends the run: no fill, no fill, error, no fill
    // leaves the count at 1.
    _noFillCount = noFill ? _noFillCount + 1 : 0;
    // The first two misses in a row leave the stored flag as it was. The third sets it to 1, and
    // the next load or other error puts it back to 0.
    if (noFill && _noFillCount < NO_FILL_THRESHOLD) return;
    platform::prefs::setInt(adsUnavailableKey, noFill ? 1 : 0);
    platform::prefs::saveNow({adsUnavailableKey});
}

KQ_RewardedAdController::KQ_RewardedAdController(platform::AdNetwork& network)
    : _rewardedAd(network, AdFormat::Rewarded, "rewarded ad",
                  [this](const AdEvent& event) { onEvent(event); }) {}

void KQ_RewardedAdController::RequestRewardedAd() {
    // One load at a time: a second request would make the slot replace the ad still loading and
    // start over. The flag clears when the result arrives.
    if (_isLoadingRewardedAd) return;
    _isLoadingRewardedAd = true;
    request(_rewardedAd, KQGD::RewardId(), "Loading rewarded ad.");
}

bool KQ_RewardedAdController::PrepareRewardAd() {
    if (_rewardedAd.canShow()) return true;
    RequestRewardedAd();
    return false;
}

void KQ_RewardedAdController::ShowRewardedAd(int /*coinRewardAmount*/) {
    KQ_Debug::Log("【KQ_RewardedAdController】= ShowRewardedAd");
    if (_rewardedAd.canShow()) return _rewardedAd.show();
    KQ_Debug::LogWarning("Rewarded ad is not ready yet.");
    // The ad requested here does not open by itself once loaded; it must be asked for again.
    RequestRewardedAd();
}

void KQ_RewardedAdController::onEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded:
            _isLoadingRewardedAd = false;
            return KQ_Debug::Log("Rewarded ad loaded successfully.");
        case Kind::FailedToLoad:
            _isLoadingRewardedAd = false;
            return KQ_Debug::LogError("Rewarded ad failed to load with error: " + event.detail);
        case Kind::Opened:
            return logAdEvent("Rewarded ad", event);
        case Kind::FailedToOpen:
            return KQ_Debug::LogError("Rewarded ad failed to open with error: " + event.detail);
        case Kind::RewardEarned:
            return onRewardEarned();
        case Kind::Closed:
            logAdEvent("Rewarded ad", event);
            return onClosed();
        // Paid, impression and click events go unlogged for this ad.
        default:
            return;
    }
}

void KQ_RewardedAdController::onRewardEarned() {
    using namespace KQ_RewardVideoLimiter;
    KQ_CoinManager& wallet = KQ_CoinManager::Instance();
    KQ_Debug::Log(fmt::format("動画視聴完了。コイン増加前：{}", wallet.CoinAmount()));
    // Coin and count are settled before the listener runs, so it sees both. The logged count is
    // what remains for the day and so falls: 5 before the first video, 4 after it.
    wallet.AddCoins(1);
    KQ_Debug::Log(fmt::format("コイン増加後：{}", wallet.CoinAmount()));
    KQ_Debug::Log(fmt::format("視聴カウント（前）：{}", GetRemainingRewardVideoCount()));
    IncrementRewardVideoCount();
    KQ_Debug::Log(fmt::format("視聴カウント（後）：{}", GetRemainingRewardVideoCount()));
    if (rewardListener) rewardListener();
}

void KQ_RewardedAdController::onClosed() {
    // Runs on each closing, with or without a reward. This flag and the time below are for
    // KQ_AdManager::onResume.
    KQ_AppOpenAdController::SkipOnceAfterRewardClosed = true;
    LastRewardAdClosedTime = platform::clock::now();
    engine::loadScene("6_2IAP");
    // Cleared so that the request below cannot be skipped. If a load was under way, its ad is
    // released and the slot drops its result.
    _isLoadingRewardedAd = false;
    RequestRewardedAd();
}

KQ_AppOpenAdController::KQ_AppOpenAdController(platform::AdNetwork& network)
    : _appOpenAd(network, AdFormat::AppOpen, "app open ad",
                 [this](const AdEvent& event) { onEvent(event); }) {}

void KQ_AppOpenAdController::RequestAppOpenAd() {
    request(_appOpenAd, KQGD::AppOpenId(), "Loading app open ad.");
}

void KQ_AppOpenAdController::ShowAppOpenAd() {
    // An ad loaded at unix time 1,000,000 may open until just before 1,014,400. _expireTime starts
    // at 0, so nothing opens before a load has succeeded.
    if (_appOpenAd.canShow() && platform::clock::unixTime() < _expireTime) return _appOpenAd.show();
    KQ_Debug::LogError("App open ad is not ready yet.");
}

void KQ_AppOpenAdController::onEvent(const AdEvent& event) {
    if (event.kind == Kind::Loaded) {
        _expireTime = platform::clock::unixTime() + TIMEOUT;
        return KQ_Debug::Log("App open ad loaded with response : " + event.detail);
    }
    logAdEvent("App open ad", event);
    // Closing is the one event that brings a new request; a failed load is logged and not retried
    // here.
    if (event.kind == Kind::Closed) RequestAppOpenAd();
}
