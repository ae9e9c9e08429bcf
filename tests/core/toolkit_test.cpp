/*
 * Tries the helpers that the game's scenes share, from layout, pictures and buttons to the
 * letterbox, sound and log, on a small stage. The fixture writes a catalogue, a template and a few
 * assets, and only then opens a scene with the objects that the helpers look up by name. The tests
 * call a helper, let time pass in whole frames and look at the objects, the sounds started or the
 * console. Several count messages, since a miss may be reported at each call or only at the first.
 */
#include <cmath>

#include "core/assets.h"
#include "core/buttons.h"
#include "core/components.h"
#include "core/flags.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/letterbox.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/sound.h"
#include "core/stash.h"
#include "engine/stage.h"
#include "engine/widgets/audio_source.h"
#include "platform/audio.h"
#include "support/console_capture.h"

namespace {

using namespace KQD;
using engine::Vec2;
using testing::ElementsAre;

class Toolkit : public Stage {
protected:
    void SetUp() override {
        registerCoreComponents();
        write("assets/all/file", "never decoded");
        // These two are real sounds, copied from the shipped assets, because one test plays them
        // on a sound card. The other entries share one file that is no picture or sound.
        for (const char* sound : {"UnLock4.ogg", "bakeLoop.ogg"}) {
            const std::string name = sound;
            write("assets/all/" + name,
                  platform::files::read(platform::files::assetPath("sounds/" + name)).value());
        }
        // The sizes stand in the catalogue, so the layout can be checked without decoding a
        // picture.
        write("assets/all/catalogue.json", R"({"label": "Common",
            "pictures": {"wide": {"file": "file", "size": [1000, 500]},
                         "small": {"file": "file", "size": [300, 200]},
                         "itemBack": {"file": "file", "size": [500, 200]}},
            "sounds": {"a": {"file": "file"}, "fClick_01": {"file": "file"}, "BirdsSing": {"file": "file"},
                       "UnLock4": {"file": "UnLock4.ogg"}, "bakeLoop": {"file": "bakeLoop.ogg"}}})");
        write("content/templates/all.json", R"({"BlackRect": {"Image": {}}})");
        // Thing has a scale of 2, so that a button going back to its own scale can be told from
        // one going back to 1.
        open(R"({"name": "Main Camera", "AudioSource": {}}, {"name": "BlackBase"},
                {"name": "Thing", "Image": {}, "Button": {}, "scale": 2})");
        Obj("Canvas").add<engine::AudioSource>();
    }

    static void wait(double seconds) {
        // Rounded, not cut off: the quotient can fall just short of a whole number, and a frame
        // would be lost.
        frames(static_cast<int>(std::lround(seconds / engine::frameSeconds)));
    }
    // Looked up at each call, so it finds the object of the scene that is open now.
    static Object thing() { return Obj("Thing"); }

    ConsoleCapture console;
};

TEST_F(Toolkit, ButtonGroupsStayClearOfTheNotch) {
    platform::screen::setHeadlessSize({1125, 2436});
    platform::screen::setUnsafeInsets(89, 102);
    frames(1);
    OptimizeBtnHeader("Thing", 60);
    EXPECT_NEAR(thing().position().y, 642.67, 0.01);
    OptimizeBtnFooter("Thing", 90, true);
    EXPECT_NEAR(thing().position().y, -570, 0.01);
    // With the same 90, the last argument alone makes a difference of 102: -570 with it, -672
    // without.
    OptimizeBtnFooter("Thing", 90, false);
    EXPECT_NEAR(thing().position().y, -672, 0.01);
}

TEST_F(Toolkit, ResizingShrinksWidePicturesAndOnlyGrowsTheOthers) {
    // The missing picture falls back to one of 500 by 200.
    const std::pair<const char*, Vec2> cases[] = {
        {"wide", {533.33, 266.67}}, {"small", {400, 266.67}}, {"missing", {500, 200}}};
    // The first two end 266.67 high, two thirds of the 400 asked for, and keep their proportions:
    // 1000 by 500 shrinks to 533.33 by 266.67, and 300 by 200 grows to 400 by 266.67. The fallback
    // is wide and already lower than that, so it keeps its size.
    for (const auto& [picture, size] : cases) {
        SetImageWithResizeSync(thing(), picture, 400);
        EXPECT_NEAR(thing().size().x, size.x, 0.01) << picture;
        EXPECT_NEAR(thing().size().y, size.y, 0.01) << picture;
    }
    EXPECT_EQ(console.count("Catalog画像のロード失敗: missing、"), 1);
}

TEST_F(Toolkit, PictureSettersReportTheirMissesStepByStep) {
    // Only the plain setter names an object that has no image; the sizing ones pass it over.
    const Object bare = Obj("BlackBase");
    SetImageWithScaleSync(bare, "wide", 2);
    SetImageWithResizeSync(bare, "wide", 400);
    EXPECT_THAT(console.errors(), ElementsAre());
    SetImageAndNativeSizeSync(bare, "wide");
    EXPECT_THAT(console.errors(), ElementsAre(testing::EndsWith("] SetImage失敗: Imageがありません。")));

    console.clear();
    // Given names, the call goes on after each step that fails, so one call leaves three lines in
    // this order: the template, the object that is null, the parent.
    EXPECT_FALSE(GetFromTemplate_Image_Parents("Nothing", "wide", "Nowhere"));
    EXPECT_THAT(console.errors(), ElementsAre(testing::HasSubstr("プレファブが見つかりません: Nothing"),
                                              testing::HasSubstr("【nullが見つからない】"),
                                              testing::HasSubstr("親オブジェクトが見つかりません: Nowhere")));

    // With a parent already found, as the game scene gives it, the missing template is the one line.
    console.clear();
    EXPECT_FALSE(GetFromTemplate_Image_Parents("Nothing", "wide", Obj("BlackBase")));
    EXPECT_THAT(console.errors(), ElementsAre(testing::HasSubstr("プレファブが見つかりません: Nothing")));
}

TEST_F(Toolkit, QuickTapsEachActAndLeaveTheButtonAtItsOwnScale) {
    int taps = 0;
    SetupButton("Thing", [&] { ++taps; });
    // The taps come while the button is still swollen from the one before. If its scale of that
    // moment were taken as its own, each tap would leave it larger.
    for (int i = 0; i < 3; ++i) tap({0, 0});
    frames(1);
    EXPECT_EQ(taps, 3);
    EXPECT_GT(thing().scale().x, 2);
    wait(0.2);
    EXPECT_EQ(thing().scale(), (Vec2{2, 2}));
}

TEST_F(Toolkit, TheLetterboxKeepsItsTimes) {
    // Touch is off beforehand, so that the end of the letterbox has something to give back.
    DisableTouch();
    showBlackMove();
    delayRemoveBlack(2, 0.5);
    wait(0.5);
    EXPECT_FLOAT_EQ(Obj("BlackRectHeader").position().y, 1150);
    EXPECT_FLOAT_EQ(Obj("BlackRectFooter").position().y, -1215);
    // Now 2.3 seconds in: the bars began to leave at 2 and take 0.5, so the header is well on its
    // way but still there.
    wait(1.8);
    EXPECT_GT(Obj("BlackRectHeader").position().y, 1300);
    wait(0.2);
    EXPECT_FALSE(Obj("BlackRectHeader"));
    // At 2.5 seconds the bars are gone, but touch comes back only after that, within the next
    // tenth of a second.
    EXPECT_TRUE(IsTouchDisabled());
    wait(0.1);
    EXPECT_FALSE(IsTouchDisabled());
    EXPECT_EQ(KQGD::isBackButtonInputDisabled, 0);
}

TEST_F(Toolkit, MusicIsNotRestartedButComesBackAfterASceneChange) {
    std::vector<float> starts;
    // Notes the volume of each sound as it starts, so the length of the list is the number of
    // starts.
    platform::audio::observe([&](const std::string&, float volume) { starts.push_back(volume); });
    setFloat("BgmVol", 0.5);
    setStr("playingBGM", "BirdsSing");  // As an earlier run left it.
    // The saved name already matches, yet nothing is sounding, so the music must start. The second
    // call, in another room, must not start it again.
    KQ_Sound::SetBgmAndVolume();
    KQGD::roomID = 2;
    KQ_Sound::SetBgmAndVolume();
    EXPECT_THAT(starts, ElementsAre(0.5F));

    engine::loadScene("main");
    frames(1);
    KQ_Sound::SetBgmAndVolume();
    // The scene change ended the music, so it starts once more, this time at 0.05.
    EXPECT_THAT(starts, ElementsAre(0.5F, 0.05F));
}

// A dummy sound card that plays nothing aloud, but keeps account of what is sounding.
struct SilentSoundCard {
    SilentSoundCard() {
        // Set before the audio is opened, which is when SDL chooses its driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::audio::open();
    }
    // Runs also when an ASSERT leaves the test early, so the card does not stay open.
    ~SilentSoundCard() { platform::audio::close(); }
};

TEST_F(Toolkit, EffectsStillSoundingEndWithTheirScene) {
    const SilentSoundCard card;
    ASSERT_TRUE(platform::audio::isOpen());
    // One round with the effect alone and one with a loop beside it, so the effect has to end by
    // itself and not only together with a loop.
    for (const bool withLoop : {false, true}) {
        if (withLoop) KQ_Sound::PlaySELoop("bakeLoop");
        KQ_Sound::PlaySE("UnLock4");
        EXPECT_EQ(platform::audio::soundsPlaying(), withLoop ? 2 : 1);
        engine::loadScene("main");
        frames(1);
        EXPECT_EQ(platform::audio::soundsPlaying(), 0) << (withLoop ? "with a loop" : "alone");
        // The scene was loaded afresh, so its Canvas needs the audio source again for the next
        // round.
        Obj("Canvas").add<engine::AudioSource>();
    }
}

TEST_F(Toolkit, EffectsAreListedOnceAndAMissingOneIsWarnedOfOnce) {
    for (const char* key : {"a", "fClick_01", "a", "gone", "gone"}) PlaySE(key);
    // The newest comes first, and playing "a" again neither adds it nor moves it. The missing
    // sound fails at both calls but is noted as missing once, and does not enter the list.
    EXPECT_THAT(StashUtility::LoadList("useSound"), ElementsAre("fClick_01", "a"));
    EXPECT_EQ(console.count("SEロード失敗: gone"), 2);
    EXPECT_EQ(console.count("Catalogに不足しているキーを記録しました：gone"), 1);
}

TEST_F(Toolkit, APreloadReportsEachAssetOnceAndEndsEvenWithoutItsLabel) {
    std::vector<std::string> reports;
    const auto report = [&](const std::string& text) { reports.push_back(text); };
    // The first run reports the three pictures, in any order, and the second has nothing new to
    // report. The third finds no such label, gives one error and must still end, or whoever waits
    // for it would wait for ever.
    for (const char* label : {"Common", "Common", "Nowhere"}) {
        const auto preload =
            engine::run(thing(), KQ_CatalogManager::PreloadSpritesByLabelStepper(label, report));
        frames(2);
        EXPECT_FALSE(preload.isRunning());
    }
    EXPECT_THAT(reports, testing::UnorderedElementsAre("Loaded: wide", "Loaded: small", "Loaded: itemBack"));
    EXPECT_THAT(console.errors(), ElementsAre(testing::HasSubstr("Sprites preload failed. Label = Nowhere")));
}

TEST_F(Toolkit, TheExporterCopiesTheConsoleOnlyWhileItsSceneLives) {
    open(R"({"KQ_LogExporter": {}})");
    platform::console::warning("heard");
    // Opening another scene ends the exporter. Had it lived on, "unheard" would stand after
    // "heard" at the end of the file.
    open();
    platform::console::warning("unheard");
    EXPECT_THAT(platform::files::read(KQ_Debug::logPath()).value(),
                testing::EndsWith(" [Warning] heard\n\n"));
}

}  // namespace
