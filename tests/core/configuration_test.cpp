/*
 * Puts made-up records in place of the configuration and checks the addresses and ids that KQGD
 * joins from them.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/configuration.h"
#include "platform/config.h"
#include "support/console_capture.h"

namespace {

TEST(Configuration, AddressesAreDerivedAndAMissingRecordIsReportedEachTime) {
    const ConsoleCapture console;
    platform::config::overrideWith({{"KQ_AppConfig", {{"SERVER_BASE_URL", "s/app/"}, {"AppID", "id"}}},
                                    {"KQ_AdID", {{"BannerFooterId_And", "7"}}},
                                    {"KQGD", {{"KQID", "pub/"}}}});
    EXPECT_EQ(KQGD::versionCheckUrl(), "s/app/id/version.json");
    EXPECT_EQ(KQGD::BannerFooterId(), "pub/7");
    platform::config::overrideWith({{"KQ_AdID", nullptr}});
    // The null takes the record away. Two reads in one expression must give two reports, so a miss
    // may not be remembered, and each read gives an empty string.
    EXPECT_EQ(KQGD::RewardId() + KQGD::RewardId(), "");
    EXPECT_EQ(console.count("KQ_AdID/_Recordsフォルダに見つかりません！"), 2);
}

}  // namespace
