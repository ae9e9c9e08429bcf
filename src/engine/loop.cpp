/*
 * Runs the engine one frame at a time and keeps the flags that tell whether objects need arranging
 * and the picture needs drawing. step takes posted work and input, lets play move the game on, and
 * then builds and presents a frame if one is due. requestDraw raises both flags; arrangeObjects
 * lowers the arranging one, and the drawing one falls after a present, or in buildFrame when there
 * is no window. While paused, posted work and input are still taken, but time, play and presenting
 * wait.
 */
#include "engine/loop.h"

#include <algorithm>
#include <utility>

#include "engine/fader.h"
#include "engine/internal/frame_work.h"
#include "engine/internal/library.h"
#include "engine/internal/placement.h"
#include "engine/internal/tree.h"
#include "engine/painter.h"
#include "engine/timers.h"
#include "engine/widgets/text_field.h"
#include "platform/audio.h"
#include "platform/main_thread.h"
#include "platform/prefs.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace engine {
namespace {

/// What changes the look of everything without any object being touched.
struct Surroundings {
    Vec2 screen;
    Rect safeArea;
    std::string language;

    bool operator==(const Surroundings&) const = default;
};

struct LoopState {
    Surroundings surroundings;
    bool needsDraw = true;
    bool needsArranging = true;
    bool paused = false;
    bool quitting = false;
    Signal<bool> pauseChanged;
} state;

void watchSurroundings() {
    changeVisible(state.surroundings,
                  {platform::screen::size(), platform::screen::safeArea(), platform::textLanguage()});
}

void setPaused(bool paused) {
    // exchange stores the new value and returns the old one, so a repeated Paused event ends here
    // and listeners hear only real changes.
    if (std::exchange(state.paused, paused) == paused) return;
    cancelTouch();
    platform::audio::setPaused(paused);
    state.pauseChanged.emit(paused);
}

void takeInput() {
    using Kind = platform::InputEvent::Kind;
    beginInputFrame();
    while (const auto event = platform::input::poll()) {
        if (event->kind == Kind::Quit) {
            quit();
        } else if (event->kind == Kind::Paused || event->kind == Kind::Resumed) {
            setPaused(event->kind == Kind::Paused);
        } else if (!state.paused) {
            // While paused the queue is still emptied but these events are dropped, so touches
            // made during a pause are not replayed after it.
            deliver(*event);
        }
    }
}

void drawObjects(std::span<const Placed> objects, platform::Frame& frame) {
    for (const Placed& placed : objects) {
        if (placed.tint.a <= 0) continue;
        Painter painter(frame, placed.toScreen, placed.clip, placed.tint);
        for (const auto& component : placed.object.components()) component->draw(painter);
    }
}

void play(double seconds) {
    Tree::startNewComponents();
    Tree::updateComponents(seconds);
    advanceTweens();
    runDelayedCalls();
    resumeRoutines(Moment::Update);
    advanceFader();

    // Doomed objects go before the scene changes, and again after the end-of-frame routines, so
    // that arranging does not meet what either of those doomed.
    Tree::instance().destroyDoomed();
    applySceneChanges();
    resumeRoutines(Moment::EndOfFrame);
    Tree::instance().destroyDoomed();
    arrangeObjects();
}

}  // namespace

Engine::Engine(const std::string& contentFolder, const std::string& assetFolder) {
    Library::instance() = Library::read(contentFolder);
    openCatalogue(assetFolder);
}

Engine::~Engine() {
    TextField::dropFocus();
    dropScenes();
    cancelTouch();
    dropRoutines();
    dropTweens();
    dropDelayedCalls();
    dropFader();
    closeCatalogue();
    // Comes last, so that flags raised by the calls above do not carry over into the next Engine.
    state = {};
}

void step(double seconds) {
    if (!state.paused) advanceTime(seconds);
    platform::main_thread::runPosted();
    takeInput();
    // Tested again because takeInput may have changed it: a Paused event stops play in this very
    // frame.
    if (!state.paused) play(seconds);
    if (!hasSceneChanges()) platform::prefs::saveIfAtRest();
    if (platform::screen::hasWindow() && needsDraw() && !state.paused) {
        platform::screen::present(buildFrame());
        state.needsDraw = false;
    }
}

void arrangeObjects() {
    watchSurroundings();
    if (!state.needsArranging) return;
    const auto objects = withDescendants(Tree::instance().roots(), Inactive::Skip);
    // Children go first, because a container is as large as what it holds.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        for (const auto& component : object->components()) component->arrange();
    }
    // Lowered after the loop, so a requestDraw made inside arrange asks for a drawing but not for
    // another arranging next frame.
    state.needsArranging = false;
}

platform::Frame buildFrame() {
    platform::Frame frame;
    const std::vector<Placed> objects = placeObjects();
    // The first flagged object splits the list: if it is the fourth of five, three are drawn under
    // the fader and two over it. With none flagged, the second span is empty.
    const auto overFader = std::ranges::find_if(objects, &Placed::isOverFader);
    drawObjects({objects.begin(), overFader}, frame);
    drawFader(frame);
    drawObjects({overFader, objects.end()}, frame);
    trimDecodedPictures();
    // A capture must not cost the window its next frame.
    if (!platform::screen::hasWindow()) state.needsDraw = false;
    return frame;
}

bool needsDraw() {
    return state.needsDraw;
}

void requestDraw() {
    state.needsDraw = true;
    state.needsArranging = true;
}

bool isSettled() {
    // Endless tweens do not count, or a scene that holds one would never settle.
    return !hasDelayedCalls() && !hasRoutines() && !hasSceneChanges() && !isFading() && !hasFiniteTweens() &&
           platform::main_thread::idle();
}

Signal<bool>& onPauseChanged() {
    return state.pauseChanged;
}

void quit() {
    // Only sets the flag; the rest of the current step still runs.
    state.quitting = true;
}

bool wantsToQuit() {
    return state.quitting;
}

}  // namespace engine
