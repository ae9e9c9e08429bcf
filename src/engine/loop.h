#pragma once

#include <string>

#include "engine/signal.h"
#include "platform/files.h"
#include "platform/frame.h"

namespace engine {

inline constexpr double frameSeconds = 1.0 / 30;

/// The engine's lifetime; there is one at a time. Its end destroys every object and drops whatever was
/// pending, so close the preference store first: a timeline that is cut short must not look like rest.
class Engine {
public:
    /// Reads the catalogues and every scene, template and style. Throws DataError.
    explicit Engine(const std::string& contentFolder = platform::files::contentPath(),
                    const std::string& assetFolder = platform::files::assetPath());
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();
};

/// One frame: other threads' results, input, updates, routines, delayed calls, tweens, the fader,
/// destruction, scene loads, and the saving of preferences when at rest. If there is a window and something
/// has changed, it is drawn. The caller keeps the pace and the clock. Throws DataError when a scene or a
/// template turns out to be malformed.
void step(double seconds = frameSeconds);

/// Everything that is to be seen now.
platform::Frame buildFrame();

/// Whether anything that can be seen has changed since the last buildFrame.
bool needsDraw();
void requestDraw();

/// No delayed call, routine, scene load, fade, finite tween or background work is pending.
bool isSettled();

/// Tells when the app goes to the background and back. Meanwhile sounds are held and game time stands still.
Signal<bool>& onPauseChanged();

/// Asks the program to end after this frame.
void quit();
bool wantsToQuit();

}  // namespace engine
