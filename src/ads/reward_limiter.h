#pragma once

/// Counts the rewarded videos of each day. A day ends at local midnight.
namespace KQ_RewardVideoLimiter {

inline constexpr int MAX_DAILY_REWARDS = 5;

int GetRemainingRewardVideoCount();
void IncrementRewardVideoCount();

}  // namespace KQ_RewardVideoLimiter
