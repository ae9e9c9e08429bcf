/*
 * Takes the player one step back, by table where a row exists and by fixed rules otherwise.
 * TouchEventRevert chooses between leaving a close-up and leaving a room by `hirID`, and the two
 * queries both look up the target and go there.
 */
#include "scene/going_back.h"

#include "core/content.h"
#include "core/flags.h"
#include "core/global_data.h"
#include "core/sound.h"
#include "play/progress.h"
#include "scene/detail_view.h"
#include "scene/navigation.h"

namespace KQ_4Ga_Sql {

bool RevertSCRIPT(const std::string& tagName) {
    // A missing row and an empty cell both mean that the table offers no way back.
    const std::string target = KQ_DB::GetStringFromRevert("detailView", tagName).value_or("");
    if (!target.empty()) KQ_4Ga_Detail::DestroyAndMakeDetailView(target);
    return !target.empty();
}

bool RevertMainSCRIPT(int roomName) {
    const std::string target =
        KQ_DB::GetStringFromRevertMain("backRoom", std::to_string(roomName)).value_or("");
    if (!target.empty()) z_KQGa_MoveRoom::MoveRoom(target);
    return !target.empty();
}

}  // namespace KQ_4Ga_Sql

namespace KQ_4Ga_Revert {
namespace {

using KQ_4Ga_Sql::RevertMainSCRIPT;
using KQ_4Ga_Sql::RevertSCRIPT;

void leaveCloseUp() {
    const std::string tag = KQD::strKey("lastTag");
    KQD::StopSE();
    if (RevertSCRIPT(tag)) return;
    if (tag == "00switchboardUp" || tag == "00switchboardOpen") {
        return KQ_4Ga_Detail::makeDetailView("00switchboard");
    }
    // Resets `hirID` to 0, so the next step back leaves the room.
    KQ_4Ga_Main::Instance->MakeMainView(btnTag::MakeMainNoTag);
}

void leaveRoom() {
    constexpr int kEmptyView = 30;  // It has no row, and so a way back of its own.
    // Room 3 with direction 0 gives 30, room 4 with direction 1 gives 41.
    const int view = KQGD::roomID * 10 + KQGD::dirID;
    // The query on the left already makes the move when it finds a row; the fixed one is only for
    // view 30.
    if (!RevertMainSCRIPT(view) && view == kEmptyView) z_KQGa_MoveRoom::MoveRoom(Place{4, 0});
}

}  // namespace

void TouchEventRevert() {
    z_KQGa_Flag::SET_PROGRESS_FLAG();
    KQGD::hirID != 0 ? leaveCloseUp() : leaveRoom();
}

}  // namespace KQ_4Ga_Revert
