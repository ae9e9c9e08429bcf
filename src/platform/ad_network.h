#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The first three are views, which lie over the game until hidden. The others fill the screen, once.
enum class AdFormat { TopBanner, BottomBanner, Rectangle, Interstitial, Rewarded, AppOpen };

struct AdEvent {
    enum class Kind {
        Loaded,
        FailedToLoad,
        Paid,
        Impression,
        Click,
        Opened,
        FailedToOpen,
        RewardEarned,
        Closed
    };

    Kind kind;
    std::string detail;  // The response, the error, or the value and currency that were paid.
};

// Destroying a view removes it. A full-screen ad that is showing stays up, and still reports its events.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void load() = 0;
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

// Called on the main thread. Its callbacks may come on any thread.
class AdNetwork {
public:
    struct Audience {
        bool childDirected = false;
        bool underAgeOfConsent = false;
    };
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetwork() = default;

    virtual void setAudience(Audience audience) = 0;
    virtual void initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<Ad> create(AdFormat format, const std::string& unitId, Listener listener) = 0;
};

}  // namespace platform
