/*
 * Keeps the header and footer banners as a pair and the rectangle ad on its own, each in an AdSlot
 * that does nothing while empty. Requests create ads only where one is missing, then load them, so
 * the next request after DestroyAd starts with new ones. The rectangle also needs a canvas, found
 * at construction.
 */
#include "ads/view_controllers.h"

#include "core/configuration.h"
#include "core/log.h"

using platform::AdEvent;
using platform::AdFormat;

// The footer's events are dropped without a log line.
KQ_BannerAdController::KQ_BannerAdController(platform::AdNetwork& network)
    : _bannerHeader(network, AdFormat::TopBanner, "banner view",
                    [](const AdEvent& event) { logAdEvent("Banner view", event); }),
      _bannerFooter(network, AdFormat::BottomBanner, "_bannerFooter view", [](const AdEvent&) {}) {}

void KQ_BannerAdController::RequestBannerAd() {
    // If either is missing both are made anew, so the pair is complete; otherwise the held ads are
    // loaded again.
    if (!_bannerHeader.holdsAd() || !_bannerFooter.holdsAd()) CreateBannerView();
    KQ_Debug::Log("Loading banner ad.");
    _bannerHeader.load();
    _bannerFooter.load();
}

void KQ_BannerAdController::CreateBannerView() {
    KQ_Debug::Log("Creating banner view.");
    _bannerHeader.create(KQGD::BannerHeaderId());
    _bannerFooter.create(KQGD::BannerFooterId());
    KQ_Debug::Log("Banner view created.");
}

void KQ_BannerAdController::DestroyAd() {
    _bannerHeader.release();
    _bannerFooter.release();
}

void KQ_BannerAdController::ShowBanner() {
    _bannerHeader.show();
    _bannerFooter.show();
}

void KQ_BannerAdController::HideBanner() {
    _bannerHeader.hide();
    _bannerFooter.hide();
}

KQ_RectangleAdController::KQ_RectangleAdController(platform::AdNetwork& network,
                                                   const std::string& canvasName)
    : _rectangleHelp(network, AdFormat::Rectangle, "rectangle view",
                     [](const AdEvent& event) { logAdEvent("rectangle view", event); }) {
    // Looked up only here: a controller built without a canvas creates no rectangle ad later
    // either.
    const engine::Object canvas = engine::find(canvasName);
    _canvas = canvas.get<engine::Canvas>();
    if (!_canvas) {
        // Tells an object that lacks the Canvas component from one that was not found at all.
        KQ_Debug::LogError((canvas ? "[KQ] Missing Canvas or Plaque on: " : "[KQ] Canvas not found: ") +
                           canvasName);
    }
}

void KQ_RectangleAdController::RequestRectangleAd() {
    if (!_rectangleHelp.holdsAd()) CreateRectangleAd();
    // Still empty when there was no canvas, so no load is logged or attempted.
    if (!_rectangleHelp.holdsAd()) return;
    KQ_Debug::Log("Loading rectangle ad.");
    _rectangleHelp.load();
}

void KQ_RectangleAdController::CreateRectangleAd() {
    KQ_Debug::Log("Creating banner view.");
    if (!_canvas) return KQ_Debug::LogError("[KQ] Canvas is null. Please check scene or canvasName.");
    const std::string unitId = KQGD::RectangleId();
    KQ_Debug::Log("[KQ] ===============================================");
    KQ_Debug::Log("[KQ] RectangleId =(" + unitId + ")");
    _rectangleHelp.create(unitId);
    KQ_Debug::Log("[KQ] Banner view created.");
}
