#include "scene/navigation.h"

#include "core/effects.h"
#include "core/global_data.h"
#include "core/objects.h"
#include "core/sound.h"
#include "engine/timers.h"
#include "scene/detail_view.h"
#include "scene/saved_position.h"
#include "scene/timeline.h"

namespace {

constexpr int kDirections = 4;

void showNewRoom() {
    if (KQ_4Ga_Main::Instance) return KQ_4Ga_Main::Instance->MakeMainView(btnTag::MakeMainNoTag);
    // The player has left for another screen, and is to come back to the new room.
    KQ_4Ga::SAVE_StageAndRoomDir(KQGD::STAGE, KQGD::roomID, KQGD::dirID);
}

}  // namespace

std::optional<Place> parsePlace(std::string_view text) {
    constexpr std::string_view kMove = "move";
    if (text.starts_with(kMove)) text.remove_prefix(kMove.size());
    if (text.size() < 2 || text.size() > 3 || !KQ_4Ga_Detail::IsDigits(text)) return std::nullopt;
    const int key = std::stoi(std::string(text));
    return Place{key / 10, key % 10};
}

const char* footstep(const char* elsewhere) {
    return KQGD::roomID == 2 || KQGD::roomID == 4 ? "WalkCarpet01" : elsewhere;
}

void z_KQGa_RL::TouchEventRL(btnTag footerBtnTag) {
    if (footerBtnTag == btnTag::LeftBtnTag) KQGD::dirID = (KQGD::dirID + kDirections - 1) % kDirections;
    if (footerBtnTag == btnTag::RightBtnTag) KQGD::dirID = (KQGD::dirID + 1) % kDirections;
    KQD::PlaySE(KQGD::roomID == 0 ? "WalkGravel02" : footstep("bootsWalk_03"));
    KQ_4Ga_Main::Instance->MakeMainView(footerBtnTag);
}

void z_KQGa_MoveRoom::MoveRoom(Place place) {
    constexpr double kFadeStart = 0.2;
    constexpr double kFade = 0.3;
    KQGD::roomID = place.room;
    KQGD::dirID = place.direction;

    // The curtain catches taps: a turn while the position and the view disagree would lead to no view at
    // all. A move belongs to whichever game scene is there, so its steps are plain delayed calls.
    const engine::Object curtain = timeline::put("BlackRect", KQD::Obj("BlackBase2"));
    KQD::SetFade0(curtain);
    if (curtain) KQD::PlaySE("bootsMoveRoom1");
    engine::delayedCall(kFadeStart, [=] { KQD::fadeTo(curtain, kFade, 1); });
    engine::delayedCall(kFadeStart + kFade, [=] {
        showNewRoom();
        if (curtain) KQD::PlaySE("bootsMoveRoom2");
        KQD::fadeTo(curtain, kFade, 0);
    });
    engine::delayedCall(kFadeStart + 2 * kFade, [=] { curtain.destroy(); });
}

void z_KQGa_MoveRoom::MoveRoom(const std::string& strRoomNum) {
    if (const auto place = parsePlace(strRoomNum)) MoveRoom(*place);
}
