#pragma once

#include "ads/ad_slot.h"
#include "engine/widgets/canvas.h"

// The ads that share the screen with the game.

class KQ_BannerAdController {
public:
    explicit KQ_BannerAdController(platform::AdNetwork& network);

    void RequestBannerAd();
    void DestroyAd();
    void ShowBanner();
    void HideBanner();
    void ShowFooterBanner() { _bannerFooter.show(); }
    void HideFooterBanner() { _bannerFooter.hide(); }

private:
    void CreateBannerView();

    AdSlot _bannerHeader;
    AdSlot _bannerFooter;
};

/// The medium rectangle, at the bottom of the screen.
class KQ_RectangleAdController {
public:
    /// Without the named canvas there is no rectangle, and every operation does nothing.
    KQ_RectangleAdController(platform::AdNetwork& network, const std::string& canvasName);

    void RequestRectangleAd();
    void DestroyAd() { _rectangleHelp.release(); }
    void ShowRectangleAd() { _rectangleHelp.show(); }
    void HideRectangleAd() { _rectangleHelp.hide(); }

private:
    void CreateRectangleAd();

    AdSlot _rectangleHelp;
    engine::Handle<engine::Canvas> _canvas;
};
