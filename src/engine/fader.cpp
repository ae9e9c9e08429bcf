/*
 * Holds at most one fade and takes it through two halves, covering and uncovering, told apart by
 * whether the hold on the preferences is still there. Advancing measures the time and switches
 * halves; drawing turns the same share into the opacity of a rectangle over the canvas.
 */
#include "engine/fader.h"

#include <algorithm>
#include <optional>

#include "engine/internal/frame_work.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/timers.h"
#include "platform/prefs.h"

namespace engine {
namespace {

struct Fade {
    std::string scene;
    Color color;
    double seconds;  ///< Each way.
    double start = now();
    /// Held until the scene is asked for: what was set before the fade and where it leads are one change.
    std::optional<platform::prefs::Hold> covering{std::in_place};

    double share() const { return std::min((now() - start + timeTolerance) / seconds, 1.0); }
};

std::optional<Fade> fade;

}  // namespace

void fadeToScene(std::string name, Color color, float speed) {
    // A speed of 2 gives 0.5 seconds each way; zero or less falls back to one second.
    if (!fade) fade = Fade{std::move(name), color, speed > 0 ? 1 / static_cast<double>(speed) : 1};
}

bool isFading() {
    return fade.has_value();
}

bool faderBlocksTouches() {
    return fade && fade->covering;
}

void advanceFader() {
    if (!fade) return;
    requestDraw();
    if (fade->share() < 1) return;
    if (!fade->covering) return dropFader();
    loadScene(fade->scene);
    fade->covering.reset();
    // The share stood at 1, so the clock has to start over or the uncovering would end at once.
    fade->start = now();
}

void drawFader(platform::Frame& frame) {
    if (!fade) return;
    const auto opacity = static_cast<float>(fade->covering ? fade->share() : 1 - fade->share());
    frame.push_back(
        {.placement = platform::placementOf(canvasOnScreen()), .tint = withOpacity(fade->color, opacity)});
}

void dropFader() {
    fade.reset();
}

}  // namespace engine
