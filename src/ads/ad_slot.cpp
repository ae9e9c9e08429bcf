/*
 * Holds one network ad at a time and carries its events from whatever thread reports them to the
 * main thread. Each ad is created with a number, and its events find the handler through a weak
 * pointer to the shared Receiver. Controllers call create, then load, and later show; release
 * drops the ad and moves the number on, so that late load results can be told apart.
 */
#include "ads/ad_slot.h"

#include "core/log.h"
#include "platform/main_thread.h"

using platform::AdEvent;
using Kind = AdEvent::Kind;

AdSlot::AdSlot(platform::AdNetwork& network, platform::AdFormat format, std::string name,
               platform::AdNetwork::Listener handler)
    : network_(network),
      format_(format),
      name_(std::move(name)),
      receiver_(std::make_shared<Receiver>(Receiver{std::move(handler)})) {}

void AdSlot::create(const std::string& unitId) {
    release();
    // The first ad gets number 0, and releasing it makes `current` 1. A late Loaded from it is
    // then dropped, while its Closed still gets through.
    const auto deliver = [weak = std::weak_ptr(receiver_),
                          number = receiver_->current](const AdEvent& event) {
        // Locked on the main thread; the shared pointer keeps the handler alive until it returns.
        const auto receiver = weak.lock();
        if (!receiver) return;
        // A released ad may still be on the screen, and its reward and its closing count all the same.
        const bool isLoadResult = event.kind == Kind::Loaded || event.kind == Kind::FailedToLoad;
        if (!isLoadResult || receiver->current == number) receiver->handler(event);
    };
    ad_ = network_.create(format_, unitId, [deliver](const AdEvent& event) {
        platform::main_thread::post([deliver, event] { deliver(event); });
    });
}

void AdSlot::release() {
    // An empty slot keeps its number, which no ad has used yet.
    if (!ad_) return;
    KQ_Debug::Log("Destroying " + name_ + ".");
    ad_.reset();
    ++receiver_->current;
}

void AdSlot::load() {
    if (ad_) ad_->load();
}

void AdSlot::show() {
    if (!ad_) return;
    KQ_Debug::Log("Showing " + name_ + ".");
    ad_->show();
}

void AdSlot::hide() {
    if (!ad_) return;
    KQ_Debug::Log("Hiding " + name_ + ".");
    ad_->hide();
}

void logAdEvent(const std::string& subject, const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded:
            return KQ_Debug::Log(subject + " loaded an ad with response : " + event.detail);
        case Kind::FailedToLoad:
            return KQ_Debug::LogError(subject + " failed to load an ad with error : " + event.detail);
        case Kind::Paid:
            return KQ_Debug::Log(subject + " paid " + event.detail + ".");
        case Kind::Impression:
            return KQ_Debug::Log(subject + " recorded an impression.");
        case Kind::Click:
            return KQ_Debug::Log(subject + " was clicked.");
        case Kind::Opened:
            return KQ_Debug::Log(subject + " full screen content opened.");
        case Kind::FailedToOpen:
            return KQ_Debug::LogError(subject +
                                      " failed to open full screen content with error : " + event.detail);
        case Kind::Closed:
            return KQ_Debug::Log(subject + " full screen content closed.");
        // Writes nothing here, as the rewarded ad's controller has its own lines for it.
        case Kind::RewardEarned:
            return;
    }
}
