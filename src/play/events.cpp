/*
 * Finds the event that belongs to a name and plays it with touch locked. A name is tried first as
 * a short feedback, then against the script families by its prefix, and a name that nobody knows
 * still ends in an unlock, so the player is not left with a dead screen. Scripts that are found
 * have to unlock touch themselves.
 */
#include "play/events.h"

#include "core/global_data.h"
#include "core/log.h"
#include "core/text.h"
#include "play/event_steps.h"
#include "play/inventory.h"
#include "play/item_bar.h"
#include "play/progress.h"
#include "scene/message_box.h"

namespace KQ_4Ga_Event {
namespace {

struct Feedback {
    std::string_view name;
    const char* sound;
    const char* text;
};

constexpr Feedback kFeedback[] = {
    {"ShowHaveToDoSomethingYet", "", "まだやることがあるようだ"},
    {"DontOpen", "DontOpen03", "鍵がかかっている。"},
    {"DontOpen2", "DontOpen03", "開かない"},
    {"fixed", "", "ここは変化しない。"},
    {"ItSeemsWrong", "", "違うようだ。"},
    {"NotSetPiece", "", "部品が設置されていない"},
};

// Refers to a script table defined elsewhere; the reference is bound here without reading the
// table, so the order in which they are initialised does not matter.
struct Family {
    std::string_view prefix;
    const Scripts& events;
    const char* notice;  ///< Shown for a name that begins like the family's but is none of them.
};

// The first matching prefix decides. None of these is the beginning of another, so their order is
// free; a longer prefix that overlaps one would have to stand before it.
constexpr Family kFamilies[] = {
    {"p_", playEvent_Items, "未定義の p_系イベント: "},
    {"00", playEvent_00, "未定義の 00系イベント: "},
    {"01", playEvent_01, "未定義の 01系イベント: "},
    {"03", playEvent_03, "未定義の 03系イベント: "},
    {"20", playEvent_20, "未定義の 20系イベント: "},
    {"21", playEvent_21, "未定義の 21系イベント: "},
    {"40", playEvent_40, "未定義の 40系イベント: "},
    {"41", playEvent_41, "未定義の 41系イベント: "},
    {"10", playEvent_10, "未定義の 10x系イベント: "},
    {"12", playEvent_12, "未定義の 12x系イベント: "},
    {"14", playEvent_14, "未定義の 14x系イベント: "},
    {"16", playEvent_16, "未定義の 16x系イベント: "},
    {"Change", playEvent_Change, "未定義の Change系イベント: "},
};

bool playFeedback(const std::string& name) {
    const auto* feedback = std::ranges::find(kFeedback, name, &Feedback::name);
    if (feedback != std::end(kFeedback)) {
        sound(feedback->sound);
        KQ_4Ga::showText(feedback->text, KQGD::SHOW_DIALOG_TIME);
    } else if (!name.starts_with("Dont")) {
        // Names that begin with "Dont" but are not in the table count as handled: they show
        // nothing and merely hold touch for a moment.
        return false;
    }
    delayEnableTouch(0.8);
    return true;
}

void playScript(const std::string& name) {
    constexpr double kNoticeTime = 1.5;
    for (const Family& family : kFamilies) {
        if (!name.starts_with(family.prefix)) continue;
        // False means that the family has no such event. The notice is then shown, and touch stays
        // locked for as long as it is.
        if (runScript(family.events, name)) return;
        KQ_4Ga::showText(family.notice + name, kNoticeTime);
        return delayEnableTouch(kNoticeTime);
    }
    KQ_Debug::Log("イベント名未定義: " + name);
    delayEnableTouch(0.5);
}

}  // namespace

void playEvent(const std::string& eventName) {
    KQD::delayDisableTouch(0);
    KQ_4Ga_TouchItem::RESET_ITEM_FRAME_AND_DESELECT_ITEM();
    if (!playFeedback(eventName)) playScript(eventName);
    // Runs once the script has scheduled its steps, while the show is still going on, so flags
    // that a later step sets are not there yet.
    z_KQGa_Flag::SET_PROGRESS_FLAG();
}

void playEventRoutine(const std::string& tag1, const std::string& tag2) {
    KQD::delayDisableTouch(0);
    delaySE(0.15, "UnLock4");
    delayMakeDetail(1, tag1);
    delayMakeDetail(1.5, tag2);
    delayEnableTouch(1.5);
}

void playEventRoutineOpen(const std::string& tag) {
    // Drops every "Open" in the tag, not just one at the end: "BoxOpen" plays "Box" and then
    // "BoxOpen".
    playEventRoutine(KQD::ReplaceAll(tag, "Open", ""), tag);
}

void deleteUselessParts(const std::string& tag) {
    KQ_GaData::RemoveItem(KQD::WithoutSuffix(tag, "_"));
    // The bar is built from the saved list, so it has to be refreshed after the removal.
    KQ_4Ga_Item::updatePartsIcons();
}

}  // namespace KQ_4Ga_Event
