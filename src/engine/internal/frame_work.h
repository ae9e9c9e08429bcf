#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/loop.h"
#include "platform/input.h"

// What the frame loop asks of the other parts of the engine.
namespace engine {

/// Sums of frame lengths are inexact, so moments this close count as the same: 0.1 s is three frames.
inline constexpr double timeTolerance = 1e-4;

/// Runs one step of the game's code. If it reaches for a component that is gone, the step ends there.
void runStep(const std::function<void()>& step);

/// Assigns a value that can be seen, asking for a new frame only if it differs.
template <class T>
void changeVisible(T& member, const T& value) {
    if (member == value) return;
    member = value;
    requestDraw();
}

void advanceTime(double seconds);
std::uint64_t frameNumber();
void runDelayedCalls();
void dropDelayedCalls();

void advanceTweens();
bool hasFiniteTweens();
void dropTweens();

enum class Moment { Update, EndOfFrame };
void resumeRoutines(Moment moment);
bool hasRoutines();
void dropRoutines();

void applySceneChanges();
bool hasSceneChanges();
void dropScenes();

void advanceFader();
void drawFader(platform::Frame& frame);
bool faderBlocksTouches();
void dropFader();

void beginInputFrame();
void deliver(const platform::InputEvent& event);
/// Lets go of whatever the finger holds, without a click.
void cancelTouch();

void openCatalogue(const std::string& assetFolder);
void closeCatalogue();
/// Ends a drawn frame: pictures that it did not show make way if too many are decoded.
void trimDecodedPictures();

}  // namespace engine
