/*
 * Shows a form with two text fields, stores what the player wrote as a preference and opens a mail
 * that reads it back from there. Texts and the state of the button are set at once, but the
 * handlers are added after the country lookup has ended, because the mail quotes the stored
 * country. From then on each change of a field decides anew whether the button to the mail shows.
 */
#include "core/configuration.h"
#include "core/text.h"
#include "engine/widgets/text_field.h"
#include "platform/prefs.h"
#include "screens/controllers.h"
#include "screens/report/mail.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

bool isBlank(const std::string& text) {
    constexpr std::string_view ideographicSpace = "\u3000";
    // find_first_not_of compares single bytes while the ideographic space takes three in UTF-8, so
    // that one is removed as a whole first. An empty text counts as blank too.
    return KQD::ReplaceAll(text, ideographicSpace, "").find_first_not_of(" \t\r\n") == std::string::npos;
}

/// Two fields for the player's own words, and then the mail.
class KQ_7Report0 : public engine::Component {
    void configure(engine::Fields& fields) override {
        bugDescriptionField = fields.component<engine::TextField>("bugDescriptionField");
        bugSituationField = fields.component<engine::TextField>("bugSituationField");
        nextButton = fields.component<engine::Button>("nextButton");
        nextLabel = fields.object("nextLabel");
        cooperationRequestText = fields.object("cooperationRequestText");
        TextDescription = fields.object("TextDescription");
        TextReproSteps = fields.object("TextReproSteps");
    }

    void start() override {
        KQD::SetBackgroundImages();
        fillTexts();
        CheckInput();
        run(wireAfterLookup());
    }

    void fillTexts() const {
        using KQ_DB::localizeTextFrKey;
        KQD::SetText("TextTitle", localizeTextFrKey("BugReport_Title"));
        TextDescription.setText(localizeTextFrKey("BugReport_Description"));
        TextReproSteps.setText(localizeTextFrKey("BugReport_ReproSteps"));
        cooperationRequestText.setText(localizeTextFrKey("BugReport_Attachments"));
        nextLabel.setText(KQ_DB::localizeText("次へ"));
        for (const auto& placeholder : KQD::GetAllTextComponents("Placeholder")) {
            placeholder->setText(localizeTextFrKey("BugReport_InputPlaceholder"));
        }
    }

    engine::Routine wireAfterLookup() {
        // Lives in the frame of this coroutine and so outlasts the wait, as GetCountryAsync
        // requires of its argument.
        std::string country;
        co_await KQD::GetCountryAsync(&country);
        KQD::setStr("Country", country);
        KQD::SetupAdPlatform();

        // Typing during the lookup reached no handler, so the state set in start() may be out of
        // date by now.
        CheckInput();
        bugDescriptionField->onChanged.add([this](const std::string&) { CheckInput(); });
        bugSituationField->onChanged.add([this](const std::string&) { CheckInput(); });
        nextButton->onClick.add([this] { OnNextButtonPressed(); });
        setupDelayedButton("BtnBack", OnBackButtonPressed);
    }

    static void OnBackButtonPressed() { engine::loadScene("4_Game"); }

    void CheckInput() const {
        // The two texts are joined before the test, so words in one field are enough.
        const bool isComplete = !isBlank(bugDescriptionField->text() + bugSituationField->text());
        nextButton->interactable = isComplete;
        nextButton.object().setActive(isComplete);
        cooperationRequestText.setActive(isComplete);
    }

    void OnNextButtonPressed() const {
        KQD::setStr(KQD::userDescriptionKey, "【不具合の内容】\n" + bugDescriptionField->text() +
                                                 "\n\n【発生した状況】\n" + bugSituationField->text());
        // The words must be stored before OpenMail runs, since it takes them from this preference
        // and not from the fields.
        platform::prefs::saveNow({KQD::userDescriptionKey});
        KQD::OpenMail(KQD::problemReport);
    }

    engine::Handle<engine::TextField> bugDescriptionField, bugSituationField;
    engine::Handle<engine::Button> nextButton;
    engine::Object nextLabel, cooperationRequestText, TextDescription, TextReproSteps;
};

}  // namespace

void registerReportForm() {
    engine::registerComponent<KQ_7Report0>("KQ_7Report0");
}

}  // namespace screens
