/*
 * Keeps the day's count of rewarded videos in the preferences, beside the date it belongs to;
 * under another date it reads as 0, so nothing has to reset it at midnight.
 */
#include "ads/reward_limiter.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/prefs.h"

namespace KQ_RewardVideoLimiter {
namespace {

namespace prefs = platform::prefs;

constexpr const char* DATE_KEY = "KQ_RewardDate";
constexpr const char* COUNT_KEY = "KQ_RewardCount";

std::string today() {
    return platform::clock::localTime("%Y%m%d");
}

int watchedToday() {
    return prefs::getString(DATE_KEY) == today() ? prefs::getInt(COUNT_KEY) : 0;
}

}  // namespace

int GetRemainingRewardVideoCount() {
    // Seven watched leaves 0, not -2.
    return MAX_DAILY_REWARDS - std::clamp(watchedToday(), 0, MAX_DAILY_REWARDS);
}

void IncrementRewardVideoCount() {
    // Set before the date: the other way round, yesterday's 5 would become 6 today instead of 1.
    prefs::setInt(COUNT_KEY, watchedToday() + 1);
    prefs::setString(DATE_KEY, today());
    prefs::saveNow({DATE_KEY, COUNT_KEY});
}

}  // namespace KQ_RewardVideoLimiter
