#include "bench/plays.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/application.h"
#include "app/desktop.h"
#include "bench/usage.h"
#include "engine/inspect.h"
#include "engine/loop.h"
#include "engine/scenes.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace bench {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr double longestSettle = 30;

app::Options phoneOptions() {
    app::Options options;
    options.size = phone;
    return options;
}

// One frame of the virtual clock, as the driver plays it.
void frame() {
    platform::clock::advance(engine::frameSeconds);
    if (!engine::wantsToQuit()) engine::step();
}

// What the two frames of one tap cost, and whether each of them showed something new.
struct TapCost {
    double touch = 0;  // Seconds, from the finger's touch until its frame was done.
    double lift = 0;   // From its lift.
    bool shownAtTouch = false;
    bool shownAtLift = false;

    // The time until the screen showed the tap's answer, if it showed one while the finger was on the glass.
    std::optional<double> untilShown() const {
        if (shownAtTouch) return touch;
        if (shownAtLift) return lift;
        return std::nullopt;
    }
};

// A tap as the window's loop takes it: each event is answered in the frame that it wakes.
TapCost tap(platform::Vec2 point) {
    TapCost cost;
    for (const auto kind : {Kind::PointerDown, Kind::PointerUp}) {
        const int before = platform::screen::framesDrawn();
        const auto start = Clock::now();
        platform::input::push({kind, point});
        frame();
        const bool shown = platform::screen::framesDrawn() > before;
        (kind == Kind::PointerDown ? cost.touch : cost.lift) = secondsSince(start);
        (kind == Kind::PointerDown ? cost.shownAtTouch : cost.shownAtLift) = shown;
    }
    return cost;
}

void settle() {
    for (int left = static_cast<int>(longestSettle / engine::frameSeconds); left > 0; --left) {
        frame();
        if (engine::isSettled() || engine::wantsToQuit()) return;
    }
}

// Plays the commands of a walkthrough (tap, wait and settle) and prints what each tap cost, under `label`.
void playWalkthrough(const std::string& path, const std::string& label) {
    std::ifstream commands(path);
    if (!commands) throw platform::Error(path + " cannot be read");
    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        ++number;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb.starts_with('#')) continue;
        if (verb == "settle") {
            settle();

        } else if (verb == "wait") {
            double seconds = 0;
            words >> seconds;
            for (long left = std::lround(seconds / engine::frameSeconds); left > 0; --left) frame();
        } else if (verb == "tap") {
            std::string first;
            std::string second;
            words >> first >> second;
            std::optional<platform::Vec2> point;
            if (second.empty()) {
                point = engine::pointToTap(first);
            } else {
                point = platform::Vec2{std::stof(first), std::stof(second)};
            }
            if (!point) {
                std::string scenes;
                for (const auto& scene : engine::loadedScenes()) scenes += " " + scene;
                throw platform::Error(
                    fmt::format("{}:{}: no touch reaches \"{}\" in{}", path, number, first, scenes));
            }
            const TapCost cost = tap(*point);
            if (label == "logic") {
                fmt::print("logic {:.6f}\n", cost.touch + cost.lift);
            } else if (const auto seconds = cost.untilShown()) {
                fmt::print("tap {:.6f}\n", *seconds);
            } else {
                fmt::print("unseen\n");
            }
        } else {
            throw platform::Error(
                fmt::format("{}:{}: the benchmark plays only tap, wait and settle", path, number));
        }
    }
}

// From the closing screen that ends the walkthrough to the first launch again, through the data reset.
void startOver() {
    for (const char* name : {"ButtonClose", "BtnReset", "btnYes"}) {
        const auto point = engine::pointToTap(name);
        if (!point)
            throw platform::Error(fmt::format("the closing screen has no \"{}\" to start over", name));
        tap(*point);
        settle();
    }
}

}  // namespace

// The game as the player starts it, until its first frame is on screen.
int launch() {
    const app::Options options = phoneOptions();
    const app::Desktop desktop(options);
    const app::Application application(options);
    for (double last = platform::clock::now();
         platform::screen::framesDrawn() == 0 && !engine::wantsToQuit();) {
        platform::input::waitUntil(last + engine::frameSeconds);
        const double now = platform::clock::now();
        engine::step(now - last);
        last = now;
    }
    fmt::print("frame\n");
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

// The walkthrough twice in a real window, the second time after a data reset, with the window's drawing
// and decoding in every frame, on the virtual clock so that the waits of events cost nothing.
int playInWindow(const std::string& walkthrough) {
    platform::clock::useVirtual();
    platform::random::seed(1);
    // No sound card: sounds and movies would keep to its real time, which the virtual clock outruns.
    platform::screen::openWindow("Latchkey", phone);
    const app::Application application(phoneOptions());
    frame();
    playWalkthrough(walkthrough, "tap");
    fmt::print("memory 1 {:.1f} {:.1f}\n", peakMegabytes(), residentMegabytes());
    startOver();
    playWalkthrough(walkthrough, "tap");
    fmt::print("memory 2 {:.1f} {:.1f}\n", peakMegabytes(), residentMegabytes());
    platform::screen::closeWindow();
    return EXIT_SUCCESS;
}

// The walkthrough without a window: only the game's logic is left in a tap.
int playLogic(const std::string& walkthrough) {
    platform::clock::useVirtual();
    platform::random::seed(1);
    const app::Application application(phoneOptions());
    frame();
    playWalkthrough(walkthrough, "logic");
    return EXIT_SUCCESS;
}

// The game scene in a real window on the real clock, left alone once it has come to rest.
int stillView() {
    app::Options options = phoneOptions();
    options.scene = "4_Game";
    const app::Desktop desktop(options);
    const app::Application application(options);
    double last = platform::clock::now();
    const auto runUntil = [&](double end) {
        while (platform::clock::now() < end && !engine::wantsToQuit()) {
            platform::input::waitUntil(last + engine::frameSeconds);
            const double now = platform::clock::now();
            engine::step(now - last);
            last = now;
        }
    };
    const double start = platform::clock::now();
    runUntil(start + longestSettle);
    // Wait for rest, then a little more for the last frame of it.
    while (!engine::isSettled() && platform::clock::now() < start + 2 * longestSettle) runUntil(last + 0.5);
    runUntil(last + 1);
    const int frames = platform::screen::framesDrawn();
    const double cpu = cpuSeconds();
    const double from = platform::clock::now();
    runUntil(from + stillSeconds);
    const double spent = platform::clock::now() - from;
    fmt::print("still {} {:.6f} {:.3f}\n", platform::screen::framesDrawn() - frames, cpuSeconds() - cpu,
               spent);
    return EXIT_SUCCESS;
}

// A bare window of the same libraries: open, one frame, done. With pictures, it also shows them.
int bareWindow(const std::vector<std::string>& pictures) {
    platform::screen::openWindow("Floor", phone);
    platform::Frame shown;
    for (const auto& picture : pictures) {
        const auto image = platform::decodeImage(platform::files::read(picture).value_or(""));
        if (!image) throw platform::Error(picture + " cannot be decoded");
        const float height = image->size().y * phone.x / image->size().x;
        shown.push_back({.texture = platform::makeTexture(*image),
                         .placement = platform::placementOf({0, 0, phone.x, height})});
    }
    if (shown.empty()) shown.push_back({.placement = platform::placementOf({0, 0, 1, 1})});
    platform::screen::present(shown);
    fmt::print("frame {:.1f}\n", peakMegabytes());
    std::fflush(stdout);
    platform::screen::closeWindow();
    return EXIT_SUCCESS;
}

}  // namespace bench
