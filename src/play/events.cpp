#include "play/events.h"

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

/// How each family's names begin, and what the notice of an unknown one calls the family.
constexpr std::pair<std::string_view, const char*> kFamilies[] = {
    {"p_", "p_"},  {"00", "00"},  {"01", "01"},        {"03", "03"},  {"20", "20"},
    {"21", "21"},  {"40", "40"},  {"41", "41"},        {"10", "10x"}, {"12", "12x"},
    {"14", "14x"}, {"16", "16x"}, {"Change", "Change"}};

bool playFeedback(const std::string& name) {
    const auto* feedback = std::ranges::find(kFeedback, name, &Feedback::name);
    if (feedback != std::end(kFeedback)) {
        sound(feedback->sound);
        KQ_4Ga::showText(feedback->text);
    } else if (!name.starts_with("Dont")) {
        return false;
    }
    delayEnableTouch(0.8);
    return true;
}

void reportUndefined(const std::string& name) {
    constexpr double kNoticeTime = 1.5;
    for (const auto& [prefix, family] : kFamilies) {
        if (!name.starts_with(prefix)) continue;
        KQ_4Ga::showText("未定義の " + std::string(family) + "系イベント: " + name, kNoticeTime);
        return delayEnableTouch(kNoticeTime);
    }
    KQ_Debug::Log("イベント名未定義: " + name);
    delayEnableTouch(0.5);
}

}  // namespace

void playEvent(const std::string& eventName) {
    KQD::delayDisableTouch(0);
    KQ_4Ga_TouchItem::RESET_ITEM_FRAME_AND_DESELECT_ITEM();
    const bool known = playFeedback(eventName) || runScript(kItemEvents, eventName) ||
                       runScript(kStage1Events, eventName) || runScript(kStage2Events, eventName);
    if (!known) reportUndefined(eventName);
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
    playEventRoutine(KQD::ReplaceAll(tag, "Open", ""), tag);
}

void deleteUselessParts(const std::string& tag) {
    KQ_GaData::RemoveItem(KQD::WithoutSuffix(tag, "_"));
    KQ_4Ga_Item::updatePartsIcons();
}

}  // namespace KQ_4Ga_Event
