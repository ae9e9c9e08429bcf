#pragma once

// Each stage remembers the main view that was built last, so that a restart continues there.
namespace KQ_4Ga {

void SAVE_StageAndRoomDir(int stageNum, int roomId, int dirId);
/// Puts the stage's saved position into KQGD.
void LOAD_RoomDirAtStage(int stageNum);
int LastRoomIdAtStage(int stageNum);
int LastDirIdAtStage(int stageNum);

/// Sends a player who enters a stage for the first time to its first view.
void SetStageDefaultsIfFirstPlay();
/// Sends a player whose damaged save names no real stage or view to the first view of their stage.
void RecoverLostPosition();
/// Applies the room jump that the debug screen asked for, if any.
void Debug();

}  // namespace KQ_4Ga
