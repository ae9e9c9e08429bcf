#pragma once

#include <memory>
#include <string>

#include "platform/ad_network.h"

/// The one ad that a controller holds. Its events reach the handler on the main thread, and none does once
/// the slot is gone, so a handler may capture its controller.
class AdSlot {
public:
    /// `name` is what the log calls the ad, such as "rewarded ad".
    AdSlot(platform::AdNetwork& network, platform::AdFormat format, std::string name,
           platform::AdNetwork::Listener handler);

    /// Replaces the held ad with one that is yet to be loaded.
    void create(const std::string& unitId);
    void release();
    bool holdsAd() const { return ad_ != nullptr; }
    bool canShow() const { return ad_ && ad_->canShow(); }

    // These do nothing without an ad. Showing and hiding are logged.
    void load();
    void show();
    void hide();

private:
    struct Receiver {
        platform::AdNetwork::Listener handler;
        int current = 0;  ///< Counts the ads, so that the load result of a released one is recognised.
    };

    platform::AdNetwork& network_;
    platform::AdFormat format_;
    std::string name_;
    std::shared_ptr<Receiver> receiver_;
    std::unique_ptr<platform::Ad> ad_;
};

/// Writes the usual line for an event, beginning with `subject`.
void logAdEvent(const std::string& subject, const platform::AdEvent& event);
