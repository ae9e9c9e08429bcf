// The report menu and its pages, which answer the common questions before they offer the mail.

#include <fmt/format.h>

#include "core/configuration.h"
#include "core/text.h"
#include "engine/utf8.h"
#include "platform/device.h"
#include "platform/url.h"
#include "screens/controllers.h"
#include "screens/report/mail.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

using KQ_DB::localizeText;
using KQ_DB::localizeTextFrKey;
using KQD::SetText;

/// The keys of a question and of its advice.
struct Topic {
    const char* title;
    const char* advice;
};

// Each topic serves twice: showTopic puts it shortened on a card of the menu, and setUpAdvicePage
// shows it in full. The strings are lookup keys, so a change of wording here needs the same change
// where the texts are kept.
constexpr Topic noHint{"ヒント見れない", "ヒント説明"};
constexpr Topic wrongAnswer{"答え違う", "外部答えについて"};
constexpr Topic bug{"不具合ある", "不具合にへの対処"};

/// A space of any width, or a line break.
bool isBlank(std::string_view character) {
    // Takes one whole character as text rather than a char, because the ideographic space has
    // three bytes in UTF-8.
    return character == " " || character == "\t" || character == "\n" || character == "\u3000";
}

// The part that the detail page and the bug page have in common. It finds its targets by name, so
// both scenes need "title", "contents", "back", "report" and the two buttons. Whatever the topic,
// the mail is tagged as a problem report.
void setUpAdvicePage(const Topic& topic) {
    KQD::SetBasicScrollView();
    SetText("title", localizeTextFrKey(topic.title));
    SetText("contents", localizeTextFrKey(topic.advice));
    SetText("back", localizeText("戻る"));
    SetText("report", localizeText("報告する"));
    setupDelayedButton("ButtonBack", [] { engine::loadScene("7_Report_1Top"); });
    setupDelayedButton("ButtonReport", [] { KQD::OpenMail(KQD::problemReport); });
}

// The menu shows each topic as a title with the beginning of its advice. Hints and answers share
// one detail scene and are told apart by flagMailCategory; the bug topic has a scene of its own.
class KQ_7Report1Top : public engine::Component {
    void configure(engine::Fields& fields) override {
        // The member's own value goes in as the default, so 40 holds where the scene sets no
        // number.
        maxCharacters =
            static_cast<std::size_t>(fields.number("maxCharacters", static_cast<float>(maxCharacters)));
    }

    void wake() override { KQ_Debug::Log(" KQ_7Report1Top Awake"); }

    void start() override {
        KQ_Debug::Log(" KQConfirmSendMail Start");
        KQD::SetBasicScrollView();
        SetText("textVersion", progressMark());
        SetText("title", localizeText("不具合報告"));
        SetText("popularReport", localizeTextFrKey("よくある報告"));
        showTopic("noHint", noHint);
        showTopic("wrongAnswer", wrongAnswer);
        showTopic("bug", bug);

        // The last argument reaches the handler when the button is tapped: a category for
        // openDetail, a scene name for leaveFor.
        KQD::SetupButton("ButtonReportHint", openDetail, "NoHint");
        KQD::SetupButton("ButtonReportAnswer", openDetail, "WrongAnswer");
        KQD::SetupButton("ButtonReportBug", leaveFor, "7_Report_3Bug");
        // The lambda reads pastScene at the tap, not while the page is being set up.
        KQD::SetupButton("ButtonBack", [] { leaveFor(KQGD::pastScene); });
    }

    // The name picks two text objects: "bug" takes the title and "a_bug" the shortened advice.
    void showTopic(const std::string& name, const Topic& topic) const {
        SetText(name, localizeTextFrKey(topic.title));
        // The card has no room for the blank line between two paragraphs. It goes before the cut, which
        // could otherwise fall inside it and leave a break in front of the dots.
        auto characters = engine::charactersOf(KQD::ReplaceAll(localizeTextFrKey(topic.advice), "\n\n", " "));
        // A text of exactly 40 characters stays whole. One of 41 is cut to 40 and then gets the
        // dots, so a card can show 43.
        if (characters.size() > maxCharacters) {
            // The elements are whole characters, so the cut cannot split a kana between its bytes.
            characters.resize(maxCharacters);
            // A cut just after a sentence would leave a gap before the dots.
            while (!characters.empty() && isBlank(characters.back())) characters.pop_back();
            characters.emplace_back("...");
        }
        SetText("a_" + name, fmt::format("{}", fmt::join(characters, "")));
    }

    static void leaveFor(const std::string& scene) {
        KQD::PlaySE(clickSound);
        engine::loadScene(scene);
    }

    // The category has to be set before the scene changes, because the detail page reads it in its
    // start().
    static void openDetail(const std::string& category) {
        KQGD::flagMailCategory = category;
        leaveFor("7_Report_2Detail");
    }

    // Counted in characters, not bytes, and without the dots.
    std::size_t maxCharacters = 40;
};

class KQ_7Report2Detail : public engine::Component {
    void wake() override { KQ_Debug::Log(" KQ_7Report2Detail Awake"); }

    void start() override {
        KQ_Debug::Log(" KQConfirmSendMail Start");
        // Any category but "NoHint" shows the advice on wrong answers, an empty one included.
        setUpAdvicePage(KQGD::flagMailCategory == "NoHint" ? noHint : wrongAnswer);
        SetText("textVersion", progressMark());
    }
};

// Adds the game's version, requests for more details and two links to the common advice page, for
// which the scene needs further text objects.
class KQ_7Report3Bug : public engine::Component {
    void wake() override { KQ_Debug::Log(" KQ_7Report3Bug Awake"); }

    void start() override {
        KQ_Debug::Log(" KQ7_Report3Bug Start");
        setUpAdvicePage(bug);
        SetText("textFlag", progressMark());
        SetText("textVersion",
                localizeText("現在のバージョン") + " " + platform::device::appVersion() + "\n");
        SetText("Reference", "◆ " + localizeText("参考") + " ◆");
        SetText("contents2", localizeTextFrKey("情報確認依頼"));
        SetText("contents3", localizeTextFrKey("画像添付依頼"));
        SetText("checkInfo", localizeText("最新情報確認"));
        SetText("checkNew", localizeText("最新バージョン確認"));
        setupDelayedButton("ButtonNewInfo", [] { platform::url::open(KQGD::TWITTER_URL()); });
        setupDelayedButton("ButtonVerCheck", [] { platform::url::open(KQGD::ThisAppUrl); });
    }
};

}  // namespace

void registerHelpPages() {
    engine::registerComponent<KQ_7Report1Top>("KQ_7Report1Top");
    engine::registerComponent<KQ_7Report2Detail>("KQ_7Report2Detail");
    engine::registerComponent<KQ_7Report3Bug>("KQ_7Report3Bug");
}

}  // namespace screens
