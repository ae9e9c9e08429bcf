/*
 * Reads the app's names, links and ad-unit ids from the loaded configuration. The two record
 * functions build a fresh struct at each call, and the derived getters turn a missing record into
 * an empty string. SetupAdPlatform is the exception to reading on demand: it copies the store
 * links into shared variables, so it has to run after the configuration is loaded.
 */
#include "core/configuration.h"

#include "core/global_data.h"
#include "platform/config.h"
#include "platform/console.h"

namespace KQGD {
namespace {

// A missing setting and an empty one look the same to callers.
std::string setting(const std::string& name) {
    return platform::config::text(name).value_or("");
}

// The pointer to member picks the format's field. With the prefix "pub/" and the suffix "12" the
// result is "pub/12"; without the record it is empty, not the bare prefix.
std::string adUnit(std::string KQ_AdID::*suffix) {
    const auto record = AdID();
    return record ? KQID() + (*record).*suffix : "";
}

}  // namespace

std::optional<KQ_AdID> AdID() {
    if (!platform::config::has("KQ_AdID")) {
        platform::console::error("KQ_AdID/_Recordsフォルダに見つかりません！");
        return std::nullopt;
    }
    const auto field = [](const std::string& name) { return setting("KQ_AdID." + name); };
    // The values are matched to the struct's members by position, so this order must follow the
    // declaration of KQ_AdID. As all are strings, a swap would compile and mix up the ad units.
    return KQ_AdID{field("AppOpenId_IOs"), field("BannerHeaderId_IOs"), field("BannerFooterId_IOs"),
                   field("RewardId_IOs"),  field("InterstitialId_IOs"), field("RectangleId_IOs"),
                   field("AppOpenId_And"), field("BannerHeaderId_And"), field("BannerFooterId_And"),
                   field("RewardId_And"),  field("InterstitialId_And"), field("RectangleId_And")};
}

std::optional<KQ_AppConfig> AppConfig() {
    if (!platform::config::has("KQ_AppConfig")) {
        platform::console::error("KQ_AppConfigがResources/_Recordsフォルダに見つかりません！");
        return std::nullopt;
    }
    const auto field = [](const std::string& name) { return setting("KQ_AppConfig." + name); };
    // Positional too: keep the order of the members of KQ_AppConfig.
    return KQ_AppConfig{field("AppName"),         field("AppID"),        field("iOSAppID"),
                        field("SERVER_BASE_URL"), field("IOS_BASE_URL"), field("ANDROID_BASE_URL")};
}

std::string THIS_APP_NAME() {
    const auto record = AppConfig();
    return record ? record->AppName : "";
}

std::string SERVER_URL() {
    const auto record = AppConfig();
    return record ? record->ServerURL() : "";
}

std::string versionCheckUrl() {
    const std::string server = SERVER_URL();
    // ServerURL() ends in a slash even when its parts are empty, so an empty string here means
    // that the record is missing. The test keeps that from becoming a bare "version.json".
    return server.empty() ? "" : server + "version.json";
}

std::string AND_THIS_APP_URL() {
    const auto record = AppConfig();
    return record ? record->AndroidAppURL() : "";
}

// clang-format off
std::string BannerHeaderId()  { return adUnit(&KQ_AdID::BannerHeaderId_And); }
std::string BannerFooterId()  { return adUnit(&KQ_AdID::BannerFooterId_And); }
std::string InterstitialId()  { return adUnit(&KQ_AdID::InterstitialId_And); }
std::string RewardId()        { return adUnit(&KQ_AdID::RewardId_And); }
std::string AppOpenId()       { return adUnit(&KQ_AdID::AppOpenId_And); }
std::string RectangleId()     { return adUnit(&KQ_AdID::RectangleId_And); }

std::string KQID()            { return setting("KQGD.KQID"); }
std::string MailRecipient()   { return setting("KQGD.MailRecipient"); }
std::string MailBlindCopy()   { return setting("KQGD.MailBlindCopy"); }
std::string AND_DEV_URL()     { return setting("KQGD.AND_DEV_URL"); }
std::string AND_WEX_URL()     { return setting("KQGD.AND_WEX_URL"); }
std::string AND_Tolvane_URL() { return setting("KQGD.AND_Tolvane_URL"); }
std::string LINE_URL()        { return setting("KQGD.LINE_URL"); }
std::string TWITTER_URL()     { return setting("KQGD.TWITTER_URL"); }
// clang-format on

}  // namespace KQGD

void KQD::SetupAdPlatform() {
    KQGD::PLATFORM = "Android";
    KQGD::DeveloperUrl = KQGD::AND_DEV_URL();
    KQGD::ThisAppUrl = KQGD::AND_THIS_APP_URL();
    KQGD::AppWexUrl = KQGD::AND_WEX_URL();
    KQGD::AppTolvaneUrl = KQGD::AND_Tolvane_URL();
}
