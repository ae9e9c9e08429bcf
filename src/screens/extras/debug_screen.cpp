/*
 * Builds a keypad and lets its user jump to a room, add an item or switch the ad setting once the
 * right code is typed. Each digit press extends `pass`, and the room, item and ad handlers call
 * isUnlocked() before they change anything. What they choose is left in global or saved state,
 * which the scene loaded next can read.
 */
#include <fmt/core.h>

#include "platform/config.h"
#include "play/inventory.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

// The keys run from 1 to 9, so a code that contains 0 cannot be typed.
constexpr int keyCount = 9;
constexpr float scrollViewInset = 160;

/// Developer's tools behind the access code of the configuration.
class z_KQ_debug : public engine::Component {
    void configure(engine::Fields& fields) override {
        fields.offer("OnTouchBtnRoom", [this](const std::string& tag) { OnTouchBtnRoom(tag); });
        fields.offer("OnTouchBtnItem", [this](const std::string& tag) { OnTouchBtnItem(tag); });
        fields.offer("OnTouchBtnAdOn", [this](const std::string&) { OnTouchBtnAdOn(); });
        fields.offer("OnTouchBtnAdOff", [this](const std::string&) { OnTouchBtnAdOff(); });
        fields.offer("OnTouchBtnClose", [](const std::string&) { OnTouchBtnClose(); });
    }

    void start() override {
        KQD::SetTopAndBottomValues("Scroll View",
                                   KQGD::headerMargin + scrollViewInset + KQD::SafeAreaHeader(),
                                   KQGD::footerMargin + scrollViewInset + KQD::SafeAreaFooter());
        for (int digit = 1; digit <= keyCount; ++digit) {
            const std::string name = fmt::format("btn_{}", digit);
            // The names count differently: digit 3 gives "btn_3" but "btnText2", with "3" as the
            // last entry.
            addToButtonLayout({"btnWithLabelS", "textLabel", name, fmt::format("btnText{}", digit - 1),
                               std::to_string(digit)});
            KQD::SetupButton(name, [this, digit] { OnTouch9Btn(digit); });
        }
    }

    void OnTouch9Btn(int digit) {
        KQD::PlaySE(clickSound);
        // Digits pile up without limit; only a failed check clears them.
        pass += std::to_string(digit);
    }

    /// A failed attempt starts over. With no code set, every attempt fails.
    bool isUnlocked() {
        const std::string answer = platform::config::text("z_KQ_debug.answer").value_or("");
        // The whole entry must match. If the code were 12, typing 1, 1, 2 would fail and clear the
        // entry. After a match it is kept, so further actions need no retyping, but one more digit
        // makes the next check fail.
        if (!answer.empty() && pass == answer) return true;
        pass.clear();
        return false;
    }

    void OnTouchBtnRoom(const std::string& tag) {
        if (!isUnlocked()) return;
        KQD::PlaySE(clickSound);
        KQ_Debug::Log(" OnTouchBtnRoom = " + tag);
        KQGD::debugRoomNo = tag;
        // Both values are set before the load, so that they are in place when the game scene
        // starts.
        KQGD::debugMoveRoomDirect = true;
        engine::loadScene("4_Game");
    }

    void OnTouchBtnItem(const std::string& tag) {
        if (!isUnlocked()) return;
        KQD::PlaySE(clickSound);
        KQ_Debug::Log(" OnTouchBtnItem = " + tag);
        // Item keys carry the prefix: the tag "lupe" adds "p_lupe".
        KQ_GaData::AddItemToItemList("p_" + tag);
    }

    void OnTouchBtnAdOn() { switchAds(1); }
    void OnTouchBtnAdOff() { switchAds(0); }

    void switchAds(int on) {
        // Played before the check, so a failed attempt is heard here too, unlike with rooms and
        // items.
        KQD::PlaySE(clickSound);
        if (!isUnlocked()) return;
        KQD::setIt("AdFixed", on);
        engine::loadScene("1_Title");
    }

    // Closing needs no code.
    static void OnTouchBtnClose() {
        KQD::PlaySE(clickSound);
        engine::loadScene("1_Title");
    }

    std::string pass;
};

}  // namespace

void registerDebugScreen() {
    engine::registerComponent<z_KQ_debug>("z_KQ_debug");
}

}  // namespace screens
