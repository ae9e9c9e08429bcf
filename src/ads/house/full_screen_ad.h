#pragma once

#include "engine/widgets/video_player.h"
#include "platform/ad_network.h"

namespace house {

/// The root of an ad that covers the screen. It stays until its close button is tapped.
class FullScreenAd : public engine::Component {
public:
    void open(platform::AdNetwork::Listener report);

private:
    void close();

    platform::AdNetwork::Listener report_;
};

/// Plays the rewarded movie and counts down to its end. Time in the background does not count.
class RewardCountdown : public engine::Component {
public:
    engine::Signal<> onFinished;

private:
    void configure(engine::Fields& fields) override;
    void start() override;
    void update(double seconds) override;

    engine::Handle<engine::VideoPlayer> player_;
    engine::Object label_;
    engine::Object bar_;
    std::string caption_;
    double length_ = 0;
    double watched_ = 0;
};

}  // namespace house
