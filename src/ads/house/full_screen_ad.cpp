/*
 * Drives the screen of an open full-screen ad and reports what happens on it to the ad's listener.
 * FullScreenAd::open wires the close button and, if the object has one, the countdown, whose end
 * earns the reward; closing before that reports Closed with no reward.
 */
#include "ads/house/full_screen_ad.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/content.h"
#include "core/flags.h"
#include "engine/fields.h"
#include "engine/widgets/button.h"

namespace house {

using Kind = platform::AdEvent::Kind;

void FullScreenAd::open(platform::AdNetwork::Listener report) {
    report_ = std::move(report);
    if (auto* button = object().descendant("AdClose").get<engine::Button>()) {
        button->onClick.add(guarded([this] { close(); }));
    }
    if (auto* countdown = object().get<RewardCountdown>()) {
        countdown->onFinished.add(guarded([this] { report_({Kind::RewardEarned}); }));
    }
    report_({Kind::Opened});
}

void FullScreenAd::close() {
    // Switched off first, so that neither a second tap nor the countdown gets another turn in this frame.
    object().setActive(false);
    object().destroy();
    report_({Kind::Closed});
}

void RewardCountdown::configure(engine::Fields& fields) {
    player_ = fields.component<engine::VideoPlayer>("AdMovie");
    label_ = fields.object("AdCountdown");
    bar_ = fields.object("AdProgress");
    length_ = fields.number("secondsWithoutMovie", 1);
}

void RewardCountdown::start() {
    caption_ = KQ_DB::localizeTextFrKey("AdRewardIn");
    player_->setMovie(engine::findMovie("promotion"));
    player_->setVolume(KQD::floatKey("BgmVol"));
    player_->play();
    // The configured length stands only when the movie reports no duration of its own.
    if (player_->duration() > 0) length_ = player_->duration();
    // Draws the bar and the caption before any time has passed.
    update(0);
}

void RewardCountdown::update(double seconds) {
    if (watched_ >= length_) return;
    // Capped so that the end is met exactly; the check above then keeps onFinished to a single
    // emission.
    watched_ = std::min(watched_ + seconds, length_);
    bar_.setScale({static_cast<float>(watched_ / length_), 1});
    // With 15 seconds in all and 3.2 watched, 11.8 remain and the label shows 12. Rounding up
    // means that it never shows 0.
    if (watched_ < length_)
        return label_.setText(fmt::format("{} {:.0f}", caption_, std::ceil(length_ - watched_)));
    label_.setText(KQ_DB::localizeTextFrKey("AdRewardEarned"));
    onFinished.emit();
}

}  // namespace house
