#pragma once

#include <string>

#include "engine/signal.h"

namespace platform {
class Renderer;
}

namespace engine {

inline constexpr double frameSeconds = 1.0 / 30;

/// The engine's lifetime; there is one at a time. Its end destroys every object and drops whatever was
/// pending, so the next one starts afresh.
class Engine {
public:
    /// Reads the catalogues and every scene, template and style. Throws DataError. Register the game's
    /// components first. Without a renderer everything works but drawing and capturing.
    Engine(const std::string& contentFolder, const std::string& assetFolder, platform::Renderer* renderer);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();
};

/// One frame without its drawing: input, updates, routines, delayed calls, tweens, the fader, destruction,
/// scene loads. Throws DataError when a scene or template turns out to be malformed.
void step(double seconds = frameSeconds);

/// Whether anything that can be seen has changed since the last draw.
bool needsDraw();
void requestDraw();
/// Draws the whole screen with the renderer; presenting it is the caller's business.
void draw();

/// No input, delayed call, routine, scene load, fade or finite tween is pending.
bool isSettled();

/// No timeline is under way (no delayed call, and no fade on its way to a scene), so it is safe to save.
bool isAtRest();

/// The app goes to the background or comes back: sounds and movies pause, and the listeners are told.
void setPaused(bool paused);
Signal<bool>& onPauseChanged();

/// Asks the program to end after this frame.
void quit();
bool wantsToQuit();

}  // namespace engine
