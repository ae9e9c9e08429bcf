/*
 * Shows the scenes of the shipped game one after another and fails on each console message that
 * tells of an asset that could not be loaded.
 */
#include "core/global_data.h"
#include "support/shipped_game.h"

using ScreenAssets = ShippedGame;

TEST_F(ScreenAssets, EveryPictureAndMovieOfEverySceneIsInTheCatalogue) {
    launchInto("2_HowToAndTrack");
    press({"btnNext", "btnNext", "btnNext", "btnNext", "btnNext"});
    const auto show = [this](const std::string& name) {
        engine::loadScene(name);
        game().wait(0.1);
    };
    for (const std::string& name : engine::sceneNames()) {
        if (name != "0_Load" && name != "8_ShowAdNotice") show(name);
    }
    for (const int cleared : {1, 31}) {
        KQGD::ClearSTAGE = cleared;
        show("9_VideoPlay");
    }

    // Searched only after the last scene, and ADD_FAILURE does not stop the test, so one run lists
    // all the misses.
    for (const auto& message : console.messages()) {
        for (const char* miss : {"not in the catalogue", "ロード失敗", "Failed to load Reel"}) {
            if (message.text.find(miss) != std::string::npos) ADD_FAILURE() << message.text;
        }
    }
}
