/*
 * Runs delayed steps and keeps late ones from touching a scene they do not belong to. at()
 * remembers the scene and the playthrough in which a step was scheduled. When the time is up, it
 * skips the step if abandon() has run since, or else sets sceneWasLeft for the length of the call.
 * The helpers that find objects or handle sound ask onStage(), which reads that flag.
 */
#include "scene/timeline.h"

#include <utility>

#include "core/objects.h"
#include "core/sound.h"
#include "engine/timers.h"
#include "scene/main_view.h"

namespace timeline {
namespace {

using engine::Object;

bool sceneWasLeft = false;
int playthrough = 0;  ///< Counts the data resets.

}  // namespace

void at(double seconds, std::function<void()> step) {
    // Offstage this stays empty, so a step scheduled by an offstage step is offstage too, even if
    // the game scene has been entered again.
    const Object scene = onStage() ? KQ_4Ga_Main::Instance.object() : Object();
    engine::delayedCall(seconds, [scene, owner = playthrough, step = std::move(step)] {
        // A step scheduled in playthrough 0 still fires after abandon() has made it 1, but ends
        // here without running.
        if (owner != playthrough) return;
        const bool outer = std::exchange(sceneWasLeft, !scene);
        step();
        // Put back so that the flag speaks only for the step that was running, not for code called
        // afterwards.
        sceneWasLeft = outer;
    });
}

void abandon() {
    ++playthrough;
}

bool onStage() {
    return !sceneWasLeft && KQ_4Ga_Main::Instance;
}

Object stageObject(const std::string& name) {
    return onStage() ? KQD::Obj(name) : Object();
}

Object put(const std::string& templateName, Object parent) {
    return parent ? KQD::GetFromTemplate_Parents(templateName, parent) : Object();
}

Object put(const std::string& templateName, const std::string& picture, Object parent) {
    return parent ? KQD::GetFromTemplate_Image_Parents(templateName, picture, parent) : Object();
}

void discard(Object object) {
    object.setActive(false);
    object.destroy();
}

void discardChildren(Object parent) {
    for (const Object child : parent.children()) discard(child);
}

void sound(const std::string& key) {
    if (onStage() && !key.empty()) KQD::PlaySE(key);
}

void loop(const std::string& key) {
    if (onStage()) KQ_Sound::PlaySELoop(key);
}

void silence() {
    // Offstage this does nothing, so that a late step cannot cut off the effects of another
    // screen.
    if (onStage()) KQD::StopSE();
}

}  // namespace timeline
