#pragma once

#include "ads/ad_slot.h"

// The ads that cover the game until the player closes them.

class KQ_InterstitialAdController {
public:
    explicit KQ_InterstitialAdController(platform::AdNetwork& network);

    void RequestInterstitialAd();
    void DestroyInterstitialAd() { _interstitialAd.release(); }
    /// False when no ad is ready. Closing one loads KQGD::NextViewAfterInterstitial.
    bool ShowInterstitialAd();
    /// The network had nothing to offer several times running.
    static bool IsAdsUnavailable();

private:
    static void onEvent(const platform::AdEvent& event);
    static void countLoadResult(bool noFill);

    static constexpr int NO_FILL_THRESHOLD = 3;
    /// Shared by all controllers, because each of them loads only once.
    static inline int _noFillCount = 0;
    AdSlot _interstitialAd;
};

class KQ_RewardedAdController {
public:
    /// Seconds since the app started.
    static inline double LastRewardAdClosedTime = -9999;
    /// Called once the coin is in the wallet. The coin screen installs itself here.
    static inline std::function<void()> rewardListener;

    explicit KQ_RewardedAdController(platform::AdNetwork& network);

    void RequestRewardedAd();
    void DestroyAd() { _rewardedAd.release(); }
    /// True when an ad can be shown; otherwise it starts a load.
    bool PrepareRewardAd();
    /// A video is worth one coin, whatever amount is asked for.
    void ShowRewardedAd(int coinRewardAmount);

private:
    void onEvent(const platform::AdEvent& event);
    static void onRewardEarned();
    void onClosed();

    AdSlot _rewardedAd;
    bool _isLoadingRewardedAd = false;
};

class KQ_AppOpenAdController {
public:
    /// A rewarded video may pass through the background, and coming back from it must not bring another ad.
    static inline bool SkipOnceAfterRewardClosed = false;

    explicit KQ_AppOpenAdController(platform::AdNetwork& network);

    void RequestAppOpenAd();
    void DestroyAd() { _appOpenAd.release(); }
    void ShowAppOpenAd();

private:
    void onEvent(const platform::AdEvent& event);

    static constexpr double TIMEOUT = 4 * 60 * 60;
    AdSlot _appOpenAd;
    double _expireTime = 0;  ///< By the calendar, which also runs while the device sleeps.
};
