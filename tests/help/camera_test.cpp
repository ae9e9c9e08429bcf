#include "core/records.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "scene/main_view.h"
#include "support/command_line.h"
#include "support/shipped_game.h"

namespace {

namespace files = platform::files;

std::string shotFile(int slot) {
    return files::dataPath("RawImgDisplay" + std::to_string(slot) + ".png");
}

class Camera : public ShippedGame {
protected:
    static int selectedSlot() {
        for (int slot = 0; slot < 4; ++slot) {
            const engine::Object frame =
                engine::find("RawImgDisplay" + std::to_string(slot)).child("ImageScShFrame");
            if (frame.color() != engine::white) return slot;
        }
        return -1;
    }

    static bool controlsShow() {
        return engine::find("BtnGpHeader") && engine::find("BtnGpHeaderItem") && engine::find("BtnGpFooter");
    }
};

TEST_F(Camera, IsBoughtAndKeepsThePixelsOfTheView) {
    launch({.size = platform::Vec2{950, 1334},
            .scene = "4_Game"});  // With side bars, which stay out of the shot.
    press({"BtnCamera", "BtnYes"});
    EXPECT_EQ(KQ_CoinManager::Instance().CoinAmount(), 1);
    const platform::Image view = cropped(game().screenshot(), {100, 667 + 36 - 375, 750, 750});

    press({"BtnCamera"});
    EXPECT_FALSE(game().canTap("btnDelete"));
    press({"btnCamera"});
    EXPECT_TRUE(platform::decodeImage(files::read(shotFile(0)).value_or("")) == view);
    EXPECT_FALSE(game().canTap("btnCamera"));

    press({"BtnBack", "BtnCamera"});
    EXPECT_EQ(selectedSlot(), 1);
    press({"RawImgDisplay0", "RawImgDisplay0"});
    EXPECT_EQ(selectedSlot(), 0);
    press({"btnDelete"});
    EXPECT_FALSE(files::exists(shotFile(0)));
    EXPECT_TRUE(game().canTap("btnCamera"));

    press({"RawImgDisplay3", "BtnYes", "BtnCamera", "RawImgDisplay3"});
    EXPECT_EQ(selectedSlot(), 3);
    press({"RawImgDisplay2", "BtnYes"});
    EXPECT_EQ(scene(), "6_2IAP");
}

TEST_F(Camera, AShotSurvivesARestartAndADamagedOneIsAnEmptySlot) {
    KQ_CameraSaveManager::UnlockCamera();
    const Finished earlier =
        runCommand("latchkey-drive --scene 4_Game",
                   "settle\ntap BtnCamera\nsettle\ntap btnCamera\nsettle\nshot taken.png\n");
    ASSERT_EQ(earlier.status, 0) << earlier.output;
    ASSERT_TRUE(files::replace(shotFile(1), "\x89PNG and then nothing"));

    launchInto("4_Game");
    press({"BtnCamera"});
    EXPECT_EQ(selectedSlot(), 1);
    EXPECT_TRUE(files::exists(shotFile(1) + ".damaged"));
    press({"RawImgDisplay0"});
    const platform::Rect preview{45, 517, 660, 660};
    const auto taken = platform::decodeImage(files::read(files::dataPath("taken.png")).value_or(""));
    EXPECT_TRUE(cropped(game().screenshot(), preview) == cropped(taken.value(), preview));
}

TEST_F(Camera, TheControlsComeBackHoweverTheOverlayGoes) {
    KQ_CameraSaveManager::UnlockCamera();
    launchInto("4_Game");
    game().tap("BtnCamera");
    press({"BtnCamera"});
    EXPECT_EQ(engine::findAll("cameraFrame").size(), 1);
    EXPECT_FALSE(controlsShow());
    press({"BtnBack"});
    EXPECT_TRUE(controlsShow());

    press({"BtnCamera"});
    KQ_4Ga_Main::Instance->MakeMainView(btnTag::MakeMainNoTag);
    game().settle();
    EXPECT_FALSE(engine::find("cameraFrame"));
    EXPECT_TRUE(controlsShow());
}

}  // namespace
