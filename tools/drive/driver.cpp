/*
 * Runs the game a frame at a time on a virtual clock. Input goes through send, which queues one
 * event and plays one frame, so events do not share a frame; waiting and settling play frames
 * without input. Names are turned into points by the engine before a tap. Once the game wants to
 * quit, input throws, while frames still pass without stepping it.
 */
#include "drive/driver.h"

#include <cmath>
#include <fstream>

#include "engine/inspect.h"
#include "engine/widgets/text_field.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace drive {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr double longestSettle = 30;
// A drag takes 11 frames in all: one down, these eight moves, one at rest and one up.
constexpr int dragFrames = 8;

void frame() {
    platform::clock::advance(engine::frameSeconds);
    if (!engine::wantsToQuit()) engine::step();
}

void send(platform::InputEvent event) {
    if (engine::wantsToQuit()) throw platform::Error("the game has quit");
    platform::input::push(std::move(event));
    frame();
}

long framesIn(double seconds) {
    // Rounds to whole frames, so less than half a frame plays none.
    return std::lround(seconds / engine::frameSeconds);
}

}  // namespace

Driver::Driver(const app::Options& options) {
    // The clock, the seed and the size must be set before the application is built, which is why
    // it is held as an optional. The fixed seed starts the random numbers at the same point in
    // every run.
    platform::clock::useVirtual();
    platform::random::seed(1);
    if (options.size) platform::screen::setHeadlessSize(*options.size);
    application_.emplace(options);
    frame();
}

void Driver::tap(platform::Vec2 point) {
    send({Kind::PointerDown, point});
    send({Kind::PointerUp, point});
}

void Driver::tap(const std::string& name) {
    const auto point = engine::pointToTap(name);
    if (!point) throw platform::Error("no touch reaches \"" + name + '"');
    tap(*point);
}

void Driver::drag(platform::Vec2 from, platform::Vec2 to) {
    send({Kind::PointerDown, from});
    for (int step = 1; step <= dragFrames; ++step) {
        // The cast keeps the fraction from being cut to 0. From 0 to 80 the moves land on 10, 20
        // and so on, the last exactly on the end.
        send({Kind::PointerMove, engine::between(from, to, static_cast<float>(step) / dragFrames)});
    }
    // The finger rests before it lifts, so that a list stays where it was dragged to.
    frame();
    send({Kind::PointerUp, to});
}

void Driver::type(const std::string& text) {
    if (!engine::TextField::focused()) throw platform::Error("no text field has the focus");
    send({.kind = Kind::Text, .text = text});
}

void Driver::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) frame();
}

bool Driver::settle() {
    for (long left = framesIn(longestSettle); left > 0; --left) {
        // A frame is played before the question is asked, so at least one always passes. Quitting
        // counts as settled.
        frame();
        if (engine::isSettled() || engine::wantsToQuit()) return true;
    }
    return false;
}

void Driver::background() {
    send({Kind::Paused});
}

void Driver::foreground() {
    send({Kind::Resumed});
}

platform::Image Driver::screenshot() const {
    // Draws the present state without playing a frame.
    return platform::screen::capture(engine::buildFrame());
}

void Driver::shot(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    file << platform::encodePng(screenshot()) << std::flush;
    // One check covers opening, writing and the flush, which must come first for a late write
    // error to show.
    if (!file) throw platform::Error(path + " cannot be written");
}

bool Driver::canTap(const std::string& name) const {
    return engine::pointToTap(name).has_value();
}

std::optional<std::string> Driver::text(const std::string& name) const {
    for (const auto& visible : engine::visibleTexts()) {
        // The first match wins when several texts share a name.
        if (visible.name == name) return visible.text;
    }
    return std::nullopt;
}

}  // namespace drive
