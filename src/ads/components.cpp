/*
 * Registers four component types under the names that scenes and templates use, so a name changed
 * here must change there too.
 */
#include "ads/components.h"

#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "ads/house/full_screen_ad.h"
#include "engine/registry.h"

void registerAdComponents() {
    engine::registerComponent<KQ_AdManager>("KQ_AdManager");
    engine::registerComponent<KQ_BeaconInit>("KQ_BeaconInit");
    engine::registerComponent<house::FullScreenAd>("FullScreenAd");
    engine::registerComponent<house::RewardCountdown>("RewardCountdown");
}
