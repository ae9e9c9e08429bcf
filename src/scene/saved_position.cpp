/*
 * Keeps the player's place across restarts: the stage number and, for each stage, a room and a
 * direction are stored through KQD under keys built from the stage number. Loading, first-play
 * defaults, recovery and the debug jump all end in startAt, which writes the live position in
 * KQGD. None of these paths saves that position back; that takes a call to SAVE_StageAndRoomDir.
 */
#include "scene/saved_position.h"

#include <utility>

#include "core/flags.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/log.h"
#include "platform/console.h"
#include "scene/navigation.h"
#include "scene/view_groups.h"

namespace KQ_4Ga {
namespace {

// Stage 2 with "LastRoomID" gives "Stage2LastRoomID". Changing this form would orphan the
// positions in existing saves.
std::string stageKey(int stageNum, const char* what) {
    return "Stage" + std::to_string(stageNum) + what;
}

void startAt(int room, int direction) {
    KQGD::roomID = room;
    KQGD::dirID = direction;
}

// The flag is set along with the move, so later calls leave the position alone.
void startOnceAt(const char* playedFlag, int room, int direction) {
    if (!KQD::No(playedFlag)) return;
    startAt(room, direction);
    KQD::set(playedFlag);
}

}  // namespace

void SAVE_StageAndRoomDir(int stageNum, int roomId, int dirId) {
    KQD::setIt("STAGE", stageNum);
    KQD::setIt(stageKey(stageNum, "LastRoomID"), roomId);
    KQD::setIt(stageKey(stageNum, "LastDirID"), dirId);
}

void LOAD_RoomDirAtStage(int stageNum) {
    startAt(LastRoomIdAtStage(stageNum), LastDirIdAtStage(stageNum));
}

int LastRoomIdAtStage(int stageNum) {
    return KQD::itKey(stageKey(stageNum, "LastRoomID"));
}

int LastDirIdAtStage(int stageNum) {
    return KQD::itKey(stageKey(stageNum, "LastDirID"));
}

void SetStageDefaultsIfFirstPlay() {
    KQGD::STAGE = KQD::itKey("STAGE");
    // Room 0 with direction 0 counts as nothing saved. Any other saved position is not loaded
    // here; that is left to LOAD_RoomDirAtStage.
    if (LastRoomIdAtStage(KQGD::STAGE) == 0 && LastDirIdAtStage(KQGD::STAGE) == 0) {
        if (KQGD::STAGE == 1) startAt(0, 0);
        if (KQGD::STAGE == 2) startAt(3, 0);
    }
    // Comes before the stage checks below: it forces stage 1, so neither of them applies on the
    // very first play.
    if (KQD::No("PlayedOnce")) {
        KQGD::STAGE = 1;
        KQD::setIt("STAGE", 1);
        startOnceAt("PlayedOnce", 0, 0);
    }
    if (KQGD::STAGE == 2) startOnceAt("PlayedStage2Once", 10, 0);
    if (KQGD::STAGE == 3) startOnceAt("PlayedStage3Once", 13, 3);
}

void RecoverLostPosition() {
    const bool knownStage = KQGD::STAGE == 1 || KQGD::STAGE == 2;
    // The view is looked up for the live position, so that must be loaded before this is called.
    if (knownStage && findViewGroup(KQD::ViewNameAtRoomDir()) != nullptr) return;
    KQ_Debug::LogWarning("The saved position is not in the game. Play goes on from the stage's first view.");
    if (!knownStage) KQGD::STAGE = KQD::Yes("PlayedStage2Once") ? 2 : 1;
    KQD::setIt("STAGE", KQGD::STAGE);
    startAt(KQGD::STAGE == 2 ? 10 : 0, 0);
}

void Debug() {
    // The request is cleared as it is read, so it is spent even when the place cannot be parsed
    // and no jump follows.
    if (!std::exchange(KQGD::debugMoveRoomDirect, false)) return;
    platform::console::log(" moveRoomDirect roomNo = " + KQGD::debugRoomNo);
    if (const auto place = parsePlace(KQGD::debugRoomNo)) startAt(place->room, place->direction);
}

}  // namespace KQ_4Ga
