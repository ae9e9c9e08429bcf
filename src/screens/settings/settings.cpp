/*
 * Runs the settings page: a table of tiles, each with a label and an action, and three sliders. A
 * tile's position in the table ties it to a button of the scene, and its action runs a moment
 * after the tap. Each slider writes its value and a flag to the preferences, from which
 * keepOrDefault in the loading scene restores it at the next start.
 */
#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "core/configuration.h"
#include "engine/widgets/slider.h"
#include "platform/url.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

void visit(const std::string& scene) {
    // Has to come before the load, while the active scene is still the one to return to; the
    // report menu's back button goes there.
    KQGD::pastScene = engine::activeScene();
    engine::loadScene(scene);
}

void logTouch(const std::string& tag) {
    KQ_Debug::Log(" OnTouchLocBtn = " + tag);
}

struct Entry {
    const char* tag;  ///< Also the English text by which its label is looked up.
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*action)();
};

// The order matters: the first entry belongs to btnSet_0 and the last to btnSet_8, so an entry put
// in between shifts all that follow to other buttons.
constexpr Entry tiles[] = {
    {"Home",
     [] {
         engine::loadScene("1_Title");
         if (KQD::Yes("AdFixed")) KQ_AdManager::HideBannerAd();
     }},
    {"Howto",
     [] {
         KQGD::pastScene = engine::activeScene();
         KQD::LoadNextScene("2_HowToAndTrack");
     }},
    {"Review", [] { platform::url::open(KQGD::ThisAppUrl); }},
    {"Reset",
     [] {
         KQGD::pastScene = engine::activeScene();
         askToReset();
     }},
    {"BugReport", [] { visit("7_Report_0"); }},
    {"Other", [] { platform::url::open(KQGD::DeveloperUrl); }},
    {"Shop", [] { visit("6_2IAP"); }},
    {"Language", [] { visit("6_1Localize"); }},
    {"LINE", [] { platform::url::open(KQGD::LINE_URL()); }},
};

// Kept out of the table because its button has a name of its own and gets no label here.
constexpr Entry back{"Back", [] {
                         logTouch("Back");
                         engine::loadScene("4_Game");
                     }};

// The flag beside each preference tells the next start to keep the player's value.

void OnSliderBgmChanged(float value) {
    KQ_Debug::Log(fmt::format("【value】= {}", value));
    KQD::setFloat("BgmVol", value);
    KQD::set("BgmVolSet");
    // The scaled volume goes to the music alone. The preference keeps the slider's own value, so
    // the slider returns to the same place next time.
    KQ_Sound::setBGMVolume(value * KQ_Sound::BGM_Vol_Control);
}

void OnSliderSeChanged(float value) {
    KQD::setFloat("SeVol", value);
    KQD::set("SeVolSet");
}

void OnSliderMoveTimeChanged(float value) {
    KQ_Debug::Log(fmt::format("【value】= {}", value));
    KQD::setFloat("RoomMoveTime", value);
    KQD::set("RoomMoveTimeSet");
    // The loading scene copies the preference to this variable when the game starts, so a change
    // made here has to be copied as well to count before the next start.
    KQGD::RoomMoveTime = value;
}

/// The value goes in before the handler, since showing a setting is not choosing it.
void setUpSlider(engine::Handle<engine::Slider> slider, const std::string& key, void (*onChanged)(float)) {
    slider->setValue(KQD::floatKey(key));
    slider->onChanged.add(onChanged);
}

class KQ_6_0Set : public engine::Component {
    void configure(engine::Fields& fields) override {
        sliderBGM = fields.component<engine::Slider>("sliderBGM");
        sliderSE = fields.component<engine::Slider>("sliderSE");
        sliderMoveTime = fields.component<engine::Slider>("sliderMoveTime");
        textVersion = fields.object("textVersion");
    }

    void start() override {
        KQD::SetBackgroundImages();
        KQD::SetText("TextTitle", KQ_DB::localizeText("設定"));
        KQD::SetupAdPlatform();
        textVersion.setText(progressMark());

        for (std::size_t i = 0; i < std::size(tiles); ++i) {
            const std::string name = fmt::format("btnSet_{}", i);
            KQD::GetChildFromParent(name, 1).setText(KQ_DB::locTextFrEn(tiles[i].tag));
            // Captures the index, not the loop's state; the table has static storage, so the entry
            // is still there at any later tap.
            KQD::SetupButton(name, [this, i] { OnTouchSetBtn(tiles[i]); });
        }
        KQD::SetupButton("BtnBack", [this] { OnTouchSetBtn(back); });

        setUpSlider(sliderBGM, "BgmVol", OnSliderBgmChanged);
        setUpSlider(sliderSE, "SeVol", OnSliderSeChanged);
        setUpSlider(sliderMoveTime, "RoomMoveTime", OnSliderMoveTimeChanged);
    }

    void OnTouchSetBtn(const Entry& entry) const {
        logTouch(entry.tag);
        // Hands over the bare pointer, so the delayed call does not depend on the entry.
        after(reactionTime, entry.action);
    }

    engine::Handle<engine::Slider> sliderBGM, sliderSE, sliderMoveTime;
    engine::Object textVersion;
};

}  // namespace

void registerSettings() {
    engine::registerComponent<KQ_6_0Set>("KQ_6_0Set");
}

}  // namespace screens
