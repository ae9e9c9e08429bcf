/*
 * Plays the whole game to check its camera: buying it, taking, deleting and keeping shots, and how
 * its overlay comes and goes. BtnCamera in the main view opens the overlay, and btnCamera inside
 * it takes the shot. A shot is a PNG file in the data folder named after its slot, so tests can
 * add, damage or block those files to bring about a given state. Slots are numbered 0 to 3.
 */
#include <filesystem>

#include "core/records.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "play/inventory.h"
#include "play/item_zoom.h"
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
    // The selected slot is known by its frame not being white; -1 means that none is.
    static int selectedSlot() {
        for (int slot = 0; slot < 4; ++slot) {
            const engine::Object frame =
                engine::find("RawImgDisplay" + std::to_string(slot)).child("ImageScShFrame");
            if (frame.color() != engine::white) return slot;
        }
        return -1;
    }

    // find() passes over inactive objects, so this is true only while all three are active.
    static bool controlsShow() {
        return engine::find("BtnGpHeader") && engine::find("BtnGpHeaderItem") && engine::find("BtnGpFooter");
    }
};

TEST_F(Camera, IsBoughtAndKeepsThePixelsOfTheView) {
    launch({.size = platform::Vec2{950, 1334},
            .scene = "4_Game"});  // With side bars, which stay out of the shot.
    press({"BtnCamera", "BtnYes"});
    EXPECT_EQ(KQ_CoinManager::Instance().CoinAmount(), 1);
    // The screen is 950 wide for a canvas of 750, which leaves bars of 100 on either side. The
    // view is a square of 750 centred 36 pixels below the middle at 667. It is captured before the
    // overlay opens, so the comparison below also shows that the overlay stays out of the shot.
    const platform::Image view = cropped(game().screenshot(), {100, 667 + 36 - 375, 750, 750});

    press({"BtnCamera"});
    EXPECT_FALSE(game().canTap("btnDelete"));
    press({"btnCamera"});
    const std::string png = files::read(shotFile(0)).value_or("");
    EXPECT_TRUE(platform::decodeImage(png) == view);
    ASSERT_GT(png.size(), 25U);
    // Byte 25 of a PNG is the color type: 8 bytes of signature, 8 of chunk length and name, 4 each
    // for width and height, and 1 for the bit depth come before it.
    EXPECT_EQ(png[25], 2) << "24-bit RGB, without alpha";
    EXPECT_FALSE(game().canTap("btnCamera"));

    press({"BtnBack", "BtnCamera"});
    // Opened again, the overlay selects the first slot without a shot.
    EXPECT_EQ(selectedSlot(), 1);
    press({"RawImgDisplay0", "RawImgDisplay0"});
    EXPECT_EQ(selectedSlot(), 0);
    press({"btnDelete"});
    EXPECT_FALSE(files::exists(shotFile(0)));
    EXPECT_TRUE(game().canTap("btnCamera"));

    // Slot 3 has to be confirmed with BtnYes first and can be selected when the overlay is opened
    // again. The same answer for slot 2 leads to the scene 6_2IAP instead.
    press({"RawImgDisplay3", "BtnYes", "BtnCamera", "RawImgDisplay3"});
    EXPECT_EQ(selectedSlot(), 3);
    press({"RawImgDisplay2", "BtnYes"});
    EXPECT_EQ(scene(), "6_2IAP");
}

TEST_F(Camera, AShotSurvivesARestartAndADamagedOneIsAnEmptySlot) {
    KQ_CameraSaveManager::UnlockCamera();
    // The first shot is taken by a separate run of the game, so only what it left on disk can
    // reach the launch below.
    const Finished earlier =
        runCommand("latchkey-drive --scene 4_Game",
                   "settle\ntap BtnCamera\nsettle\ntap btnCamera\nsettle\nshot taken.png\n");
    ASSERT_EQ(earlier.status, 0) << earlier.output;
    ASSERT_TRUE(files::replace(shotFile(1), "\x89PNG and then nothing"));

    launchInto("4_Game");
    press({"BtnCamera"});
    EXPECT_EQ(selectedSlot(), 1);
    // The damaged file is moved aside, not deleted, which frees slot 1 for a new shot.
    EXPECT_TRUE(files::exists(shotFile(1) + ".damaged"));
    press({"RawImgDisplay0"});
    const platform::Rect preview{45, 517, 660, 660};
    const auto taken = platform::decodeImage(files::read(files::dataPath("taken.png")).value_or(""));
    EXPECT_TRUE(cropped(game().screenshot(), preview) == cropped(taken.value(), preview));
}

TEST_F(Camera, OverAZoomedItemItWaitsAndTheControlsStay) {
    KQ_CameraSaveManager::UnlockCamera();
    launchInto("4_Game");
    KQ_4Ga_Item::ShowModalPartsView("p_pieceB");
    press({"BtnCamera"});
    // While an item is zoomed the button opens no overlay; after the item is closed it does.
    EXPECT_FALSE(engine::find("cameraFrame"));
    EXPECT_TRUE(controlsShow());
    press({"itemCloseButton", "BtnCamera"});
    EXPECT_TRUE(game().canTap("btnCamera"));
}

TEST_F(Camera, AShotThatCannotBeWrittenLeavesItsSlotEmpty) {
    KQ_CameraSaveManager::UnlockCamera();
    launchInto("4_Game");
    // The file is written beside itself before it takes its name, and a folder there stops that.
    const std::string draft = shotFile(0) + ".new";
    ASSERT_TRUE(std::filesystem::create_directory(draft));
    press({"BtnCamera", "btnCamera"});
    EXPECT_EQ(console.count("Cannot write " + shotFile(0)), 1);
    // The slot goes back to its icon and can be tried again, with nothing to delete.
    EXPECT_TRUE(game().canTap("btnCamera"));
    EXPECT_FALSE(game().canTap("btnDelete"));
    EXPECT_EQ(engine::find("RawImgDisplay0").get<engine::Image>()->picture(),
              engine::findPicture("ScShIconCamera"));

    std::filesystem::remove(draft);
    press({"btnCamera"});
    EXPECT_TRUE(files::exists(shotFile(0)));
    EXPECT_TRUE(game().canTap("btnDelete"));
}

TEST_F(Camera, AResetDeletesTheShotsAndThoseSetAsideButNoOtherFile) {
    launchInto("4_Game");
    // Deleted are a slot's PNG and its copies ending in ".damaged" with or without a number.
    // Another ending, as in ".damagedX", or another name keeps a file.
    const std::pair<const char*, bool> isKept[] = {
        {"RawImgDisplay0.png", false},          {"RawImgDisplay1.png.damaged", false},
        {"RawImgDisplay1.png.damaged2", false}, {"coinData.json", true},
        {"coinData.json.damaged", true},        {"prefs.db.damaged", true},
        {"notes.png.damaged.txt", true},        {"RawImgDisplay2.png.damagedX", true}};
    for (const auto& [name, kept] : isKept) ASSERT_TRUE(files::replace(files::dataPath(name), "{}"));
    KQ_GaData::ResetAll();
    game().settle();
    for (const auto& [name, kept] : isKept) EXPECT_EQ(files::exists(files::dataPath(name)), kept) << name;
}

TEST_F(Camera, TheControlsComeBackHoweverTheOverlayGoes) {
    KQ_CameraSaveManager::UnlockCamera();
    launchInto("4_Game");
    // Two taps on the button in a row still give one overlay.
    game().tap("BtnCamera");
    press({"BtnCamera"});
    EXPECT_EQ(engine::findAll("cameraFrame").size(), 1);
    EXPECT_FALSE(controlsShow());
    press({"BtnBack"});
    EXPECT_TRUE(controlsShow());

    press({"BtnCamera"});
    // Building a new main view removes the overlay without its back button, and the controls must
    // return all the same.
    KQ_4Ga_Main::Instance->MakeMainView(btnTag::MakeMainNoTag);
    game().settle();
    EXPECT_FALSE(engine::find("cameraFrame"));
    EXPECT_TRUE(controlsShow());
}

}  // namespace
