/*
 * Plays the part of an ad network with ads built from the game's own templates. Network::create
 * makes a View for banners and rectangles and a FullScreen for the rest, load settles the outcome
 * through fillPolicy, and show builds the objects. Events pass through fromAnotherThread, so the
 * listener hears them one by one on background threads. A View owns its objects and may be shown
 * repeatedly, while a FullScreen is spent by one showing and leaves the rest to its FullScreenAd.
 */
#include "ads/house/house_network.h"

#include <array>
#include <future>
#include <map>
#include <utility>

#include "ads/house/full_screen_ad.h"
#include "core/content.h"
#include "core/objects.h"
#include "engine/scenes.h"
#include "engine/timers.h"
#include "platform/main_thread.h"

namespace house {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using Kind = AdEvent::Kind;
using Listener = platform::AdNetwork::Listener;

struct Creative {
    const char* picture;  ///< A main view.
    const char* tagline;  ///< The key of a screen text.
};

constexpr std::array creatives{Creative{"00", "AdTagline1"}, Creative{"21", "AdTagline2"},
                               Creative{"100", "AdTagline1"}, Creative{"121", "AdTagline3"}};

// While this is empty, loads with a unit id succeed at once.
std::function<Fill(AdFormat)> fillPolicy;

const char* templateOf(AdFormat format) {
    static const std::map<AdFormat, const char*> templates{
        {AdFormat::TopBanner, "AdTopBanner"}, {AdFormat::BottomBanner, "AdBottomBanner"},
        {AdFormat::Rectangle, "AdRectangle"}, {AdFormat::Interstitial, "AdInterstitial"},
        {AdFormat::Rewarded, "AdRewarded"},   {AdFormat::AppOpen, "AdAppOpen"},
    };
    // Throws std::out_of_range for a format that has no template.
    return templates.at(format);
}

/// Each event is told on a thread of its own, which waits for the one before it so that the order holds.
Listener fromAnotherThread(Listener listener) {
    return [listener = std::move(listener)](const AdEvent& event) {
        // One chain for the events of all ads. It is exchanged without a lock, so events must be
        // reported from a single thread.
        static std::shared_future<void> latest;
        // Shared because a promise cannot be copied, and the closure that holds it should stay
        // copyable.
        const auto told = std::make_shared<std::promise<void>>();
        platform::main_thread::runInBackground(
            [listener, event, told, previous = std::exchange(latest, told->get_future())] {
                // Only the very first event has nothing to wait for.
                if (previous.valid()) previous.wait();
                listener(event);
                told->set_value();
            });
    };
}

class HouseAd : public platform::Ad {
public:
    HouseAd(AdFormat format, std::string unitId, Creative creative, Listener listener)
        : format_(format),
          unitId_(std::move(unitId)),
          creative_(creative),
          report_(fromAnotherThread(std::move(listener))) {}

    void load() override {
        // Checked before the policy, so an empty unit id fails whatever the policy says.
        if (unitId_.empty()) return answer("no ad unit is configured");
        const Fill fill = fillPolicy ? fillPolicy(format_) : Fill{};
        if (fill.delay <= 0) return answer(fill.error);
        // The ad may be destroyed before the timer fires. Its self_ goes with it, so the lock
        // fails and nothing is reported.
        engine::delayedCall(fill.delay, [self = std::weak_ptr(self_), fill] {
            if (const auto ad = self.lock()) (*ad)->answer(fill.error);
        });
    }

protected:
    virtual void onLoaded() {}
    bool isLoaded() const { return loaded_; }
    void spend() { loaded_ = false; }
    const Listener& report() const { return report_; }

    /// The ad's objects, over whatever scene is loaded, in the language of this moment.
    engine::Object build() const {
        const engine::Object root = KQD::GetFromTemplate(templateOf(format_));
        engine::keepAcrossScenes(root);
        KQD::SetImageSync(root.descendant("AdPicture"), creative_.picture);
        root.descendant("AdLabel").setText(KQ_DB::localizeTextFrKey("AdLabel"));
        root.descendant("AdTagline").setText(KQ_DB::localizeTextFrKey(creative_.tagline));
        // Reported while building, so a FullScreen's impression comes before its Opened.
        report_({Kind::Impression});
        return root;
    }

private:
    void answer(const std::string& error) {
        loaded_ = error.empty();
        if (!loaded_) return report_({Kind::FailedToLoad, error});
        report_({Kind::Loaded, "house ad for " + unitId_});
        onLoaded();
    }

    AdFormat format_;
    std::string unitId_;
    Creative creative_;
    Listener report_;
    bool loaded_ = false;
    // Holds the ad's address and does not own the ad; what counts is that it ends when the ad
    // does.
    std::shared_ptr<HouseAd*> self_ = std::make_shared<HouseAd*>(this);  ///< Checked by a late answer.
};

class View final : public HouseAd {
public:
    using HouseAd::HouseAd;
    // The objects outlive scene loads, so without this a released banner would stay on the screen.
    ~View() override { remove(); }

    bool canShow() const override { return isLoaded(); }
    void show() override {
        // Remembered even when nothing is loaded, so that onLoaded can show the ad once the answer
        // comes. Removing the old objects next keeps a repeated show to one copy.
        wanted_ = true;
        remove();
        if (isLoaded()) root_ = build();
    }
    void hide() override {
        wanted_ = false;
        remove();
    }

private:
    void onLoaded() override {
        if (wanted_) show();
    }
    void remove() const {
        root_.setActive(false);
        root_.destroy();
    }

    engine::Object root_;
    bool wanted_ = false;
};

class FullScreen final : public HouseAd {
public:
    using HouseAd::HouseAd;

    // One full-screen ad at a time, whichever format opened it.
    bool canShow() const override { return isLoaded() && !engine::findComponent<FullScreenAd>(); }
    void show() override {
        auto* screen = canShow() ? build().get<FullScreenAd>() : nullptr;
        if (!screen) return report()({Kind::FailedToOpen, "The ad is not ready."});
        spend();
        // The screen gets its own copy of the listener, so the reward and the closing are reported
        // even after this ad has been destroyed.
        screen->open(report());
    }
    void hide() override {}
};

class Network final : public platform::AdNetwork {
public:
    /// Everybody sees the same ads, so the audience changes nothing.
    void setAudience(Audience /*audience*/) override {}
    void initialize(std::function<void()> done) override {
        // Nothing needs starting, so each call simply runs `done`, on a background thread.
        platform::main_thread::runInBackground(std::move(done));
    }

    std::unique_ptr<platform::Ad> create(AdFormat format, const std::string& unitId,
                                         Listener listener) override {
        // Creatives go round in turn. When the first initialisation requests all six ads, they get
        // the pictures 00, 21, 100, 121, 00 and 21.
        const Creative creative = creatives.at(created_++ % creatives.size());
        // Relies on AdFormat listing the banners and the rectangle before the full-screen formats.
        if (format <= AdFormat::Rectangle)
            return std::make_unique<View>(format, unitId, creative, std::move(listener));
        return std::make_unique<FullScreen>(format, unitId, creative, std::move(listener));
    }

private:
    std::size_t created_ = 0;
};

}  // namespace

std::unique_ptr<platform::AdNetwork> makeNetwork() {
    return std::make_unique<Network>();
}

void setFillPolicy(std::function<Fill(AdFormat)> policy) {
    // Loads already waiting keep the outcome they were given. An empty policy restores the
    // default.
    fillPolicy = std::move(policy);
}

}  // namespace house
