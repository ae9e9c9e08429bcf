/*
 * Lists the languages as buttons and marks the current one. A tap saves the code, switches the
 * text language and loads this same scene again, so that start() rebuilds the page in the new
 * language. The loading scene reads the two saved keys at the next start of the game.
 */
#include <fmt/core.h>

#include "platform/text.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

struct Language {
    const char* label;
    const char* code;
};

// The position goes into the name of the label: French, the fourth, gets btnSetText3.
constexpr Language languages[] = {
    {"日本語", "ja"},      {"English", "en"},     {"한국", "ko"},    {"Français", "fr"}, {"Italiano", "it"},
    {"简体中文", "zh_cn"}, {"繁體中文", "zh_tw"}, {"русский", "ru"}, {"Deutsch", "de"},  {"Español", "es"},
};

class KQ_6_1Localize : public engine::Component {
    void configure(engine::Fields& fields) override { textTitle = fields.object("textTitle"); }

    void start() override {
        KQD::SetBackgroundImages();
        for (std::size_t i = 0; i < std::size(languages); ++i) addButton(languages[i], i);
        KQ_Debug::Log(" Start KQD.strKey(loc) : " + KQD::strKey("loc"));
        const std::string title = KQ_DB::locTextFrEn("Language");
        KQ_Debug::Log(" title = " + title);
        textTitle.setText(title);
        setupDelayedButton("BtnBack", OnTouchBack);
    }

    static void OnTouchBack() { engine::loadScene("4_Game"); }

    void addButton(const Language& language, std::size_t index) {
        const std::string code = language.code;
        const std::string labelName = fmt::format("btnSetText{}", index);
        const engine::Object button =
            addToButtonLayout({"btnLoc", "btnLocText", "btn_" + code, labelName, language.label});
        // Each label is set to its own language, not the chosen one: the Korean entry stays "ko"
        // while the game runs in French.
        if (auto* label = button.child(labelName).get<engine::Text>()) label->setLanguage(code);
        button.child("Chosen").setActive(code == KQD::strKey("loc"));
        // The code is captured by value, since the local variable is gone when the tap comes.
        KQD::SetupButton(button.name(), [this, code] { OnTouchLocBtn(code); });
    }

    void OnTouchLocBtn(const std::string& code) {
        KQ_Debug::Log(" OnTouchLocBtn = " + code);
        KQD::PlaySE(clickSound);
        // Without this flag SetLocalize would replace the choice with the device's language at the
        // next start.
        KQD::set("languageSelected");
        KQD::setStr("loc", code);
        platform::setTextLanguage(code);
        after(reactionTime, [this] { run(fadeWhenFree("6_1Localize")); });
    }

    engine::Object textTitle;
};

}  // namespace

void registerLanguages() {
    engine::registerComponent<KQ_6_1Localize>("KQ_6_1Localize");
}

}  // namespace screens
