/*
 * Routes the screens' static ad calls to one set of controllers, which exists only after the
 * network has answered. The first instance to wake makes the network and start initialises it; the
 * answer comes back to the main thread and runs InitializeAds, which initialises once more and
 * only then builds the controllers and requests their ads. Until then controllers() is null and
 * the calls fall through. Coming back from the background also shows an app open ad, unless a
 * rewarded video has just closed.
 */
#include "ads/ad_manager.h"

#include <utility>

#include "ads/full_screen_controllers.h"
#include "ads/house/house_network.h"
#include "ads/view_controllers.h"
#include "core/log.h"
#include "engine/loop.h"
#include "engine/scenes.h"
#include "platform/clock.h"
#include "platform/main_thread.h"

namespace {

// In seconds, as measured by platform::clock::now().
constexpr double quietAfterReward = 2;

/// A callback for another thread to call, which has the work done on the main thread. The work is handed
/// over whole, so that what it captured ends there too.
std::function<void()> onMainThread(std::function<void()> work) {
    // Good for one call: the exchange leaves `work` empty, so a second call would post an empty
    // function.
    return [work = std::move(work)]() mutable { platform::main_thread::post(std::exchange(work, {})); };
}

}  // namespace

struct KQ_AdManager::Controllers {
    explicit Controllers(platform::AdNetwork& network)
        : bannerAdController(network),
          rectangleAdController(network, "Canvas"),
          interstitialAdController(network),
          rewardedAdController(network),
          appOpenAdController(network) {}

    void requestAll() {
        bannerAdController.RequestBannerAd();
        // Hiding comes after the request because a slot without an ad ignores it. The ad goes on
        // loading and stays off the screen until it is asked for.
        bannerAdController.HideBanner();
        rectangleAdController.RequestRectangleAd();
        rectangleAdController.HideRectangleAd();
        interstitialAdController.RequestInterstitialAd();
        rewardedAdController.RequestRewardedAd();
        appOpenAdController.RequestAppOpenAd();
    }

    void destroyAll() {
        bannerAdController.DestroyAd();
        rectangleAdController.DestroyAd();
        interstitialAdController.DestroyInterstitialAd();
        rewardedAdController.DestroyAd();
        appOpenAdController.DestroyAd();
    }

    KQ_BannerAdController bannerAdController;
    KQ_RectangleAdController rectangleAdController;
    KQ_InterstitialAdController interstitialAdController;
    KQ_RewardedAdController rewardedAdController;
    KQ_AppOpenAdController appOpenAdController;
};

KQ_AdManager::KQ_AdManager() = default;
// Defined here, where Controllers is complete, as its unique_ptr needs. Members end in reverse
// order, so the controllers go before the network that their slots refer to.
KQ_AdManager::~KQ_AdManager() = default;

void KQ_AdManager::wake() {
    // A second manager removes its own object and leaves its network_ null.
    if (Instance) return object().destroy();
    Instance = this;
    engine::keepAcrossScenes(object());
    network_ = house::makeNetwork();
    engine::onPauseChanged().add(guarded([](bool paused) {
        if (!paused) onResume();
    }));
}

void KQ_AdManager::start() {
    // A duplicate that still gets here has no network to start.
    if (Instance.get() != this) return;
    network_->setAudience({.childDirected = false, .underAgeOfConsent = false});
    network_->initialize(onMainThread([] {
        KQ_Debug::Log("Mobile Ads SDK initialized.");
        InitializeAds();
    }));
}

void KQ_AdManager::InitializeAds(std::function<void()> onComplete) {
    if (!Instance) return;
    Instance->network_->initialize(onMainThread([onComplete = std::move(onComplete)] {
        // Checked again, since the manager may go while the network is answering.
        if (!Instance) return;
        Instance->replaceControllers();
        KQ_Debug::Log("広告の初期化に成功しました。");
        // Last, so that the callback finds the new controllers in place.
        if (onComplete) onComplete();
    }));
}

void KQ_AdManager::replaceControllers() {
    // Releases the old ads before new ones are requested. The old controllers themselves end only
    // at the assignment, once the new set has been built.
    if (controllers_) controllers_->destroyAll();
    controllers_ = std::make_unique<Controllers>(*network_);
    controllers_->requestAll();
}

void KQ_AdManager::onResume() {
    // The flag is spent by the first resume after a rewarded video closes, however late that
    // comes; the time check covers further ones. A video closed at 100.0 keeps a resume at 101.5
    // quiet, but not one at 102.0.
    if (std::exchange(KQ_AppOpenAdController::SkipOnceAfterRewardClosed, false)) {
        return KQ_Debug::Log("Skip app open ad because of reward closed (OnResumeCheck).");
    }
    if (platform::clock::now() - KQ_RewardedAdController::LastRewardAdClosedTime < quietAfterReward) {
        return KQ_Debug::Log("Skip AppOpenAd because reward closed very recently (OnResumeCheck).");
    }
    KQ_Debug::Log("App resumed. Showing App Open ad.");
    // Shown before the request, which would discard the loaded ad. The request then readies the
    // next one, or replaces one that was missing or expired.
    ShowAppOpenAd();
    if (auto* ads = controllers()) ads->appOpenAdController.RequestAppOpenAd();
}

KQ_AdManager::Controllers* KQ_AdManager::controllers() {
    return Instance ? Instance->controllers_.get() : nullptr;
}

void KQ_AdManager::ShowBanner() {
    if (auto* ads = controllers()) ads->bannerAdController.ShowBanner();
}

void KQ_AdManager::HideBannerAd() {
    if (auto* ads = controllers()) ads->bannerAdController.HideBanner();
}

void KQ_AdManager::ShowFooterBannerAd() {
    if (auto* ads = controllers()) ads->bannerAdController.ShowFooterBanner();
}

void KQ_AdManager::HideFooterBannerAd() {
    if (auto* ads = controllers()) ads->bannerAdController.HideFooterBanner();
}

void KQ_AdManager::ShowRectangleAd() {
    if (auto* ads = controllers()) ads->rectangleAdController.ShowRectangleAd();
}

void KQ_AdManager::HideRectangleAd() {
    if (auto* ads = controllers()) ads->rectangleAdController.HideRectangleAd();
}

bool KQ_AdManager::ShowInterstitialAd() {
    return controllers() && controllers()->interstitialAdController.ShowInterstitialAd();
}

bool KQ_AdManager::IsInterstitialAdsUnavailable() {
    // The answer is a stored flag, but it is held back as false until the controllers exist.
    return controllers() && KQ_InterstitialAdController::IsAdsUnavailable();
}

void KQ_AdManager::ShowRewardedAd(int coinAmount) {
    if (auto* ads = controllers()) ads->rewardedAdController.ShowRewardedAd(coinAmount);
}

bool KQ_AdManager::PrepareRewardAd() {
    return controllers() && controllers()->rewardedAdController.PrepareRewardAd();
}

void KQ_AdManager::ShowAppOpenAd() {
    if (auto* ads = controllers()) ads->appOpenAdController.ShowAppOpenAd();
}
