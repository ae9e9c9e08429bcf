/*
 * Leads the player through a short dialogue on a single panel, whose texts and buttons are changed
 * for each step. A dislike goes on to the request for advice, a like to the stars; fewer than five
 * stars also lead to advice, and five open the app's page. Every path ends in the thanks, whose
 * button fades to the closing scene. Taps arrive as tags in OnTouchBtn() or as star numbers in
 * OnTouchBtnStar(), and both move on through blinkTo().
 */
#include <fmt/core.h>

#include "platform/url.h"
#include "screens/controllers.h"
#include "screens/report/mail.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

constexpr int starCount = 5;
constexpr double blinkTime = 1;

/// Asks whether the player liked the game, and then for stars or for advice. Nothing of it is stored.
class KQAskReview : public engine::Component {
    void configure(engine::Fields& fields) override {
        StarBtnBack = fields.object("StarBtnBack");
        Horizontal = fields.object("Horizontal");
        btnNo = fields.object("btnNo");
        btnYes = fields.object("btnYes");
        ImageBack = fields.object("ImageBack");
    }

    void start() override {
        KQ_Debug::Log("【KQAskReview】= Start");
        KQD::SetText("TextBtnNo", KQ_DB::locTextFrEn("No"));
        KQD::SetText("TextBtnYes", KQ_DB::locTextFrEn("Yes"));
        askYesOrNo("このアプリは¥お気に召しましたか？", "Like");
    }

    void say(const std::string& japanese, bool withStars) const {
        KQD::SetText("TextModal0", KQ_DB::localizeText(japanese));
        StarBtnBack.setActive(withStars);
        Horizontal.setActive(!withStars);
    }

    /// The action replaces whatever the button did before.
    static void rewire(const std::string& name, std::function<void()> action) {
        // The same buttons serve one question after another; an action left over from the last one
        // could otherwise run beside the new.
        if (const auto button = KQD::Btn(name)) button->onClick.clear();
        KQD::SetupButton(name, std::move(action));
    }

    // The topic becomes the end of the tag: "Like" makes the buttons send "NoLike" and "YesLike",
    // which OnTouchBtn() must know.
    void askYesOrNo(const std::string& question, const std::string& topic) {
        say(question, false);
        btnNo.setActive(true);
        rewire(btnNo.name(), [this, topic] { OnTouchBtn("No" + topic); });
        rewire(btnYes.name(), [this, topic] { OnTouchBtn("Yes" + topic); });
    }

    void ShowStars() {
        say("ご評価をお願いします！", true);
        for (int i = 0; i < starCount; ++i)
            rewire(fmt::format("btnStar_{}", i), [this, i] { OnTouchBtnStar(i); });
    }

    void ShowAdvice() { askYesOrNo("ご要望などご意見¥をいただけますか？", "Advice"); }

    void ShowThankYou() {
        KQ_Debug::Log(" ShowThankYou");
        say("ありがとう¥ございました！", false);
        // Nothing is left to decline, so the remaining button becomes the one that closes.
        btnNo.setActive(false);
        if (const auto button = KQD::Btn(btnYes.name())) {
            button->onClick.clear();
            button->onClick.add([this] { OnTouchBtn("close"); });
        }
        KQD::SetText("TextBtnYes", KQ_DB::localizeText("閉じる"));
    }

    /// The panel fades out and in again, and changes while it cannot be seen.
    void blinkTo(void (KQAskReview::*step)()) {
        // A second tap can come during a blink; two of them would fight over the same opacity. The
        // step itself runs after one second, at the darkest point.
        engine::stopTweens(ImageBack);
        engine::sequence({engine::fadeTo(ImageBack, 0, blinkTime),
                          engine::call(guarded([this, step] { (this->*step)(); })),
                          engine::fadeTo(ImageBack, 1, blinkTime)})
            .play();
    }

    void OnTouchBtn(const std::string& tag) {
        KQ_Debug::Log(" OnTouchBtn = " + tag);
        KQD::PlaySE(clickSound);
        after(reactionTime, [this, tag] {
            if (tag == "NoLike") blinkTo(&KQAskReview::ShowAdvice);
            if (tag == "YesLike") blinkTo(&KQAskReview::ShowStars);
            // Both answers about advice end in the thanks. "YesAdvice" matches the next line too,
            // so the mail opens while the panel is changing.
            if (tag.ends_with("Advice")) blinkTo(&KQAskReview::ShowThankYou);
            if (tag == "YesAdvice") openQuestionnaire();
            if (tag == "close") engine::fadeToScene("9_1EndLine");
        });
    }

    static void openQuestionnaire() {
        // The scene and the category are noted before the mail is opened, so that they are already
        // set for whatever follows from it.
        KQGD::pastScene = engine::activeScene();
        KQGD::flagMailCategory = "Questionnaire";
        KQD::OpenMail(KQD::questionnaire);
    }

    // Star numbers count from 0. A tap on number 2 lights 0, 1 and 2, and as 3 < 5 it leads to
    // advice; only number 4 opens the app's page. The children of StarBtnBack must stand in the
    // same order as the btnStar_ names.
    void OnTouchBtnStar(int tagNum) {
        KQ_Debug::Log(fmt::format(" OnTouchBtnStar = {}", tagNum));
        KQD::PlaySE(clickSound);
        for (int i = 0; i < starCount; ++i)
            KQD::SetImageSync(StarBtnBack.childAt(i), i <= tagNum ? "uiStarOn" : "uiStarOff");
        after(reactionTime, [this, tagNum] {
            if (tagNum + 1 < starCount) return blinkTo(&KQAskReview::ShowAdvice);
            platform::url::open(KQGD::ThisAppUrl);
            blinkTo(&KQAskReview::ShowThankYou);
        });
    }

    engine::Object StarBtnBack, Horizontal, btnNo, btnYes, ImageBack;
};

}  // namespace

void registerReview() {
    engine::registerComponent<KQAskReview>("KQAskReview");
}

}  // namespace screens
