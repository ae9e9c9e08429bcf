/*
 * Moves through the rooms with the arrows, the back button and the spots that lead elsewhere, and
 * checks both the view on screen and the one saved. Several tests tap again or leave the scene
 * while a move is still running, since that is when the two could come apart. The rest cover the
 * start of the second stage and the sound of a close-up.
 */
#include "core/layout.h"
#include "core/objects.h"
#include "engine/widgets/audio_source.h"
#include "platform/audio.h"
#include "scene/saved_position.h"
#include "support/fixture_game.h"

namespace {

class Navigation : public FixtureGame {
protected:
    void SetUp() override {
        FixtureGame::SetUp();
        // The revert tables tell where back leads: from the keyhole to the door's close-up, and
        // from view 141 to view 100.
        useRows(R"({"key": "00door", "a": "third/a", "key_a": "keyhole", "b": "third/b", "key_b": "move141"},
                   {"key": "keyhole"})",
                R"("revert": {"00door": ["keyhole"]}, "revertMain": {"100": ["141"]})");
    }

    static std::string shownView() { return KQGD::NewRoomMainTP.name(); }
    static std::string savedView() {
        return std::to_string(KQ_4Ga::LastRoomIdAtStage(1)) + std::to_string(KQ_4Ga::LastDirIdAtStage(1));
    }
};

TEST_F(Navigation, ATurnSlidesBlocksTapsAndIsSaved) {
    game().tap("BtnLeft");
    game().wait(0.2);
    EXPECT_LT(KQD::Obj("03").worldPosition().x, 0);
    EXPECT_FLOAT_EQ(KQD::Obj("00").worldPosition().x - KQD::Obj("03").worldPosition().x, 750);
    EXPECT_FALSE(game().canTap("BtnRight"));
    game().settle();
    EXPECT_FALSE(KQD::Obj("00"));
    EXPECT_FLOAT_EQ(KQD::Obj("03").worldPosition().x, 0);
    EXPECT_FALSE(game().canTap("BtnLeft"));

    // With the direction in memory wiped, the view can come back only from what was saved.
    KQGD::dirID = 0;
    reenter();
    EXPECT_EQ(shownView(), "03");
    press({"BtnRight"});
    EXPECT_EQ(shownView(), "00");
}

TEST_F(Navigation, BackClimbsOneLevelAtATimeHoweverFast) {
    press({"00door", "btnDetail_keyhole"});
    EXPECT_FALSE(game().canTap("00L"));
    game().tap("BtnBack");
    EXPECT_EQ(picture(), "00door");
    press({"BtnBack"});
    EXPECT_EQ(picture(), "");
    EXPECT_TRUE(game().canTap("00L"));
}

TEST_F(Navigation, NoTurnGetsInDuringARoomMove) {
    press({"00door", "btnDetail_move141"});
    EXPECT_EQ(shownView(), "141");
    // The point is looked up while the button can still be tapped. During the move it offers none,
    // so the tap goes to the bare position.
    const engine::Vec2 left = engine::pointToTap("BtnLeft").value();
    game().tap("BtnBack");
    game().tap(left);
    game().settle();
    EXPECT_EQ(shownView(), "100");
    EXPECT_EQ(savedView(), "100");
}

TEST_F(Navigation, ARoomMoveIsCompletedWhenThePlayerLeavesDuringIt) {
    press({"00door"});
    game().tap("btnDetail_move141");
    press({"BtnMenu"});
    EXPECT_EQ(scene(), "6_0Set");
    EXPECT_FALSE(KQD::Obj("141"));
    EXPECT_EQ(savedView(), "141");
}

TEST_F(Navigation, TheSecondStageBeginsInItsYardUnlessADebugJumpIsPending) {
    KQD::setIt("STAGE", 2);
    reenter();
    EXPECT_EQ(shownView(), "100");
    KQGD::debugMoveRoomDirect = true;
    KQGD::debugRoomNo = "121";
    // The first entry uses up the jump; the second must find view 121 without it.
    for (int visit = 0; visit < 2; ++visit) {
        reenter();
        EXPECT_EQ(shownView(), "121");
    }
    EXPECT_FALSE(KQGD::debugMoveRoomDirect);
}

TEST_F(Navigation, BackSilencesTheCloseUpButNotItsOwnFootstep) {
    visit("120moistMark");
    const auto* effects = KQD::Obj("Canvas").get<engine::AudioSource>();
    ASSERT_TRUE(effects->isLooping());
    // Stays empty if the footstep never plays, which the comparison below tells apart from one
    // played before the loop was stopped.
    std::optional<bool> afterTheSilence;
    platform::audio::observe([&](const std::string& path, float) {
        if (path.find("bootsWalk_03") != std::string::npos) afterTheSilence = !effects->isLooping();
    });
    press({"BtnBack"});
    EXPECT_EQ(afterTheSilence, true);
}

}  // namespace
