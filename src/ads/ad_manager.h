#pragma once

#include <functional>
#include <memory>

#include "engine/component.h"

namespace platform {
class AdNetwork;
}

/// The one door through which screens show and hide ads. It lives on an object of the first scene and
/// outlives scene loads. Every operation may be called at any time: until the manager exists and its first
/// initialisation has completed, they do nothing and answer false.
class KQ_AdManager : public engine::Component {
public:
    static inline engine::Handle<KQ_AdManager> Instance;

    KQ_AdManager();
    ~KQ_AdManager() override;

    /// Starts the network again and replaces every ad with a new, hidden one.
    static void InitializeAds(std::function<void()> onComplete = {});

    static void ShowBanner();
    static void HideBannerAd();
    static void ShowFooterBannerAd();
    static void HideFooterBannerAd();
    /// The rectangle covers the middle of the lowest 390 units of the safe area.
    static void ShowRectangleAd();
    static void HideRectangleAd();

    /// True when an ad opens; closing it then loads KQGD::NextViewAfterInterstitial. Each initialisation
    /// loads one.
    static bool ShowInterstitialAd();
    static bool IsInterstitialAdsUnavailable();
    static void ShowRewardedAd(int coinAmount);
    static bool PrepareRewardAd();
    static void ShowAppOpenAd();

private:
    struct Controllers;

    void wake() override;
    void start() override;
    void replaceControllers();
    static void onResume();
    /// Null until the first initialisation has completed.
    static Controllers* controllers();

    std::unique_ptr<platform::AdNetwork> network_;
    std::unique_ptr<Controllers> controllers_;
};
