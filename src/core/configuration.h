#pragma once

#include <optional>
#include <string>

// The values of content/config.json that name the app, its maker and its ad units.

struct KQ_AppConfig {
    std::string AppName;
    std::string AppID;  ///< The end of the package name, and the app's folder on the server.
    std::string iOSAppID;
    std::string SERVER_BASE_URL;
    std::string IOS_BASE_URL;
    std::string ANDROID_BASE_URL;

    std::string ServerURL() const { return SERVER_BASE_URL + AppID + "/"; }
    std::string iOSAppURL() const { return IOS_BASE_URL + iOSAppID; }
    std::string AndroidAppURL() const { return ANDROID_BASE_URL + AppID; }
};

/// What follows the publisher prefix in each format's ad-unit id, on either mobile platform.
struct KQ_AdID {
    std::string AppOpenId_IOs;
    std::string BannerHeaderId_IOs;
    std::string BannerFooterId_IOs;
    std::string RewardId_IOs;
    std::string InterstitialId_IOs;
    std::string RectangleId_IOs;
    std::string AppOpenId_And;
    std::string BannerHeaderId_And;
    std::string BannerFooterId_And;
    std::string RewardId_And;
    std::string InterstitialId_And;
    std::string RectangleId_And;
};

namespace KQGD {

// A record that is missing is reported at every access, and whatever is derived from it is empty.
std::optional<KQ_AdID> AdID();
std::optional<KQ_AppConfig> AppConfig();

std::string BannerHeaderId();
std::string BannerFooterId();
std::string InterstitialId();
std::string RewardId();
std::string AppOpenId();
std::string RectangleId();

std::string THIS_APP_NAME();
std::string SERVER_URL();
std::string versionCheckUrl();
std::string AND_THIS_APP_URL();

std::string KQID();  ///< The ad network's publisher prefix.
std::string MailRecipient();
std::string MailBlindCopy();
std::string AND_DEV_URL();
std::string AND_WEX_URL();
std::string AND_Tolvane_URL();
std::string LINE_URL();
std::string TWITTER_URL();

}  // namespace KQGD

namespace KQD {

/// Fills the platform name and the store links of KQGD.
void SetupAdPlatform();

}  // namespace KQD
