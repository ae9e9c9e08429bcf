/*
 * Reads and writes the game's flags directly in the preference store and keeps no copy of them.
 * Integer writes pass through setIt, which informs the progress listener before it stores the
 * value; text and float writes report nothing. The touch lock is itself an integer flag on that
 * path, and is mirrored in KQGD for the back button.
 */
#include "core/flags.h"

#include "core/content.h"
#include "core/global_data.h"
#include "engine/timers.h"
#include "platform/prefs.h"

namespace KQD {
namespace {

namespace prefs = platform::prefs;

constexpr const char* kTouchLock = "DisableTouch";
constexpr double kUnlockMargin = 0.1;

constexpr std::pair<const char*, const char*> kMilestones[] = {
    {"PlayedOnce", "Stage1_Start"}, {"stage1Clear", "stage1_Clear"}, {"stageClear", "stage2_Clear"}};

// Relies on running before the new value is stored, because an old value of 0 marks a first
// setting. In stage 1, a key whose hint row has num 3 is reported as "_s1_3__" followed by the
// key.
void reportProgress(const std::string& key, int value) {
    if (value > 0 && prefs::getInt(key) == 0) {
        const std::string step = KQ_DB::GetStringFromHintFlag("num", key).value_or("");
        if (!step.empty()) progressListener("_s" + std::to_string(itKey("STAGE")) + "_" + step + "__" + key);
    }
    // Milestones are matched by key alone, whatever the old and new values are.
    for (const auto& [milestone, content] : kMilestones) {
        if (key == milestone) progressListener(content);
    }
}

void setTouchLock(int locked) {
    setIt(kTouchLock, locked);
    KQGD::isBackButtonInputDisabled = locked;
}

}  // namespace

int itKey(const std::string& key) {
    return prefs::getInt(key);
}

std::string strKey(const std::string& key) {
    return prefs::getString(key);
}

float floatKey(const std::string& key) {
    return prefs::getFloat(key);
}

void setIt(const std::string& key, int value) {
    // Without a listener, the content database isn't queried at all.
    if (progressListener) reportProgress(key, value);
    prefs::setInt(key, value);
}

void setStr(const std::string& key, const std::string& value) {
    prefs::setString(key, value);
}

void setFloat(const std::string& key, float value) {
    prefs::setFloat(key, value);
}

bool IsTouchDisabled() {
    return prefs::getInt(kTouchLock) == 1;
}

void DisableTouch() {
    setTouchLock(1);
}

void EnableTouch() {
    setTouchLock(0);
}

void delayDisableTouch(double seconds) {
    engine::delayedCall(seconds, DisableTouch);
}

void delayEnableTouch(double seconds) {
    engine::delayedCall(seconds + kUnlockMargin, EnableTouch);
}

}  // namespace KQD
