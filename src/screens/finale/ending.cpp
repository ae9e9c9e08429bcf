/*
 * Plays one of two endings, chosen in start() by KQGD::ClearSTAGE; for other values it only hides
 * the typed ending's closing text and buttons. The true ending is a fixed timetable of letters,
 * sounds, confetti and sparkles that leaves for the review scene by itself. The typed ending
 * writes three texts letter by letter and then waits for a button. Both schedule everything at
 * once, with times counted from the start, so a changed duration has to be weighed against the
 * steps that follow it.
 */
#include <fmt/core.h>

#include <array>

#include "ads/ad_manager.h"
#include "engine/utf8.h"
#include "platform/random.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

using namespace engine;

constexpr int trueEnding = 31;
constexpr int typedEnding = 30;

// Seconds from the start of the true ending.
constexpr double fanfareAt = 0.15;
constexpr double thanksAt = 5;
constexpr double secondSparkleAt = thanksAt + 1.95;
// Fixed, whatever the length of the texts. With a stagger of 0.15 and an arrival of 0.4, a thanks
// of 31 letters is complete at 5 + 30 * 0.15 + 0.4 = 9.9 s; a longer one would still be arriving
// when the fade begins.
constexpr double leaveAt = 10;

constexpr float congratulationStagger = 0.15F;
constexpr float congratulationFirstScale = 6;
constexpr double confettiLead = 6;
constexpr int confettiPieces = 30;
constexpr double confettiInterval = 0.1;

// The typed ending.
constexpr double firstLineAt = 0.9;
constexpr double laterLinesFrom = 1.8;
constexpr double readingTimePerLetter = 0.07;
constexpr double buttonsFadeTime = 6;

float randomWhole(int low, int high) {
    return static_cast<float>(platform::random::integer(low, high));
}

void throwConfetti() {
    const Object piece = KQD::GetFromTemplate_Parents("紙吹雪白", "AllDialogBase");
    piece.setScale(randomWhole(90, 110));
    piece.setPosition({randomWhole(-400, 400), randomWhole(200, 600)});
}

void sendSparkle(const std::string& templateName, Vec2 to, double seconds) {
    moveTo(KQD::GetFromTemplate_Parents(templateName, "AllDialogBase"), to, seconds).play();
    KQD::PlaySE("Sparkle01_s_1_5");
}

class KQ_9_0End : public Component {
    void configure(Fields& fields) override {
        BtnGroupNomal = fields.object("BtnGroupNomal");
        txNomalEnd = fields.object("txNomalEnd");
        trueEndingTexts = fields.object("trueEndingTexts");
        TextCongrat = fields.component<Text>("TextCongrat");
        txThank = fields.component<Text>("txThank");
        BgNomalEnd = fields.text("BgNomalEnd");
        // The scene numbers these fields from 0, while the keys of their texts count from 1:
        // textNomalExplain0 shows ノーマルエンド文章1.
        for (std::size_t i = 0; i < textNomalExplain.size(); ++i) {
            textNomalExplain[i] = fields.object(fmt::format("textNomalExplain{}", i));
        }
        fadeInDuration = fields.number("fadeInDuration", fadeInDuration);
        dur = fields.number("dur", dur);
        duration = fields.number("duration", duration);
        delay = fields.number("delay", delay);
        fields.offer("OnTouchBtn", [this](const std::string& tag) { OnTouchBtn(tag); });
    }

    void start() override {
        KQ_Debug::Log("【KQ_9_0End】= Start");
        txNomalEnd.setActive(false);
        BtnGroupNomal.setOpacity(0);
        if (KQGD::ClearSTAGE == trueEnding) playTrueEnding();
        if (KQGD::ClearSTAGE == typedEnding) playTypedEnding();
    }

    void playTrueEnding() {
        // Set before anything is scheduled, so the flag stands even if the scene is left halfway.
        KQD::set("ShowComplete");
        revealLetters(TextCongrat, 0, congratulationStagger, congratulationFirstScale);
        revealLetters(txThank, thanksAt, dur, 1);
        after(fanfareAt, [] { KQD::PlaySE("Shortbridge22-1"); });

        // The confetti starts later for a longer congratulation. At 0.4 per letter, 20 letters
        // give 8 - 6 = 2 s; 15 letters or fewer would give zero or less and start it at once. The
        // last of the 30 pieces follows 2.9 s after the first.
        const double confettiAt =
            std::max(0.0, static_cast<double>(duration) * TextCongrat->letterCount() - confettiLead);
        for (int i = 0; i < confettiPieces; ++i) after(confettiAt + i * confettiInterval, throwConfetti);
        after(thanksAt, [this] { sendSparkle("キラキラエフェクト", {100, 160}, 8 * dur); });
        after(secondSparkleAt, [this] { sendSparkle("キラキラエフェクト2", {294, 75}, 10 * dur); });
        after(leaveAt, [] { fadeToScene("9_1AskReview", white); });
    }

    // Gives each letter a tween of its own, begun `stagger` after that of the letter before. The
    // letters are counted now, so the text must already be in place. A firstScale of 1 leaves the
    // size alone, as for the thanks.
    void revealLetters(Handle<Text> text, double from, double stagger, float firstScale) const {
        for (int i = 0; i < text->letterCount(); ++i) {
            // Copies what it uses, because the tweens run long after this loop and its variables
            // are gone.
            const auto reveal = [=](float share) {
                text->setLetter(i, share, between(firstScale, 1.0F, share));
            };
            // Puts the letter in its first state right away; otherwise it would stand there
            // finished until its delayed tween began.
            reveal(0);
            animate(text.object(), duration, reveal).delayed(from + i * stagger).play();
        }
    }

    void playTypedEnding() {
        KQD::SetImageFromObjNameSync("BackImage", BgNomalEnd);
        trueEndingTexts.setActive(false);
        KQD::set("ShowNomalEnd");
        // When the next line may start. Each letter adds its typing time and 0.07 s for reading:
        // after a first line of 20 letters that is 1.8 + 20 * 0.17 = 5.2 s. The first line itself
        // starts at 0.9 and is typed by about 2.9, which leaves a pause before the second.
        double elapsed = laterLinesFrom;
        for (std::size_t i = 0; i < textNomalExplain.size(); ++i) {
            const auto letters =
                charactersOf(KQ_DB::localizeTextFrKey(fmt::format("ノーマルエンド文章{}", i + 1)));
            run(typeLine(textNomalExplain[i], letters, i == 0 ? firstLineAt : elapsed));
            elapsed += (delay + readingTimePerLetter) * static_cast<double>(letters.size());
        }
        // By now elapsed also covers the last line, so the closing text waits until that has been
        // typed and read.
        after(elapsed, [this] {
            txNomalEnd.setActive(true);
            txNomalEnd.setOpacity(0);
            fadeTo(txNomalEnd, 1, fadeInDuration).play();
        });
        after(elapsed + 1, [this] { showTypedEndingButtons(); });
    }

    // The line and its letters are taken by value: the coroutine outlives the loop pass that
    // started it, and references would dangle after the first wait.
    Routine typeLine(Object line, std::vector<std::string> letters, double wait) const {
        co_await seconds(wait);
        std::string typed;
        for (const std::string& letter : letters) {
            line.setText(typed += letter);
            co_await seconds(delay);
        }
    }

    void showTypedEndingButtons() {
        fadeTo(BtnGroupNomal, 1, buttonsFadeTime).play();
        // Wired only now, so that a tap while the texts are still being typed does not reach these
        // handlers.
        KQD::SetupButton("btnTitleNomal", [this] { OnTouchBtn("BtnTitle"); });
        KQD::SetupButton("btnBack", [this] { OnTouchBtn("BtnBack"); });
        KQD::SetText("TextBtnTitle", KQ_DB::localizeText("タイトル"));
        KQD::SetText("TextBtnBack", KQ_DB::localizeText("戻る"));
    }

    // Serves the buttons wired here and those that the scene connects through the offered name. An
    // unknown tag only clicks. For the title, the fade follows after half a second whatever
    // showInterstitialBefore returned.
    void OnTouchBtn(const std::string& tag) const {
        KQD::PlaySE(clickSound);
        if (tag == "BtnReset") askToReset();
        if (tag == "BtnBack") fadeToScene("4_Game");
        if (tag != "BtnTitle") return;
        if (KQD::Yes("AdFixed")) {
            KQ_AdManager::HideBannerAd();
            showInterstitialBefore("1_Title");
        }
        after(0.5, [] { fadeToScene("1_Title"); });
    }

    Object BtnGroupNomal, txNomalEnd, trueEndingTexts;
    Handle<Text> TextCongrat, txThank;
    std::array<Object, 3> textNomalExplain;
    std::string BgNomalEnd;
    float fadeInDuration = 1;
    float dur = 0.15F;      ///< From one letter of the thanks to the next.
    float duration = 0.4F;  ///< Of one letter's arrival.
    float delay = 0.1F;     ///< From one typed letter to the next.
};

}  // namespace

void registerEnding() {
    registerComponent<KQ_9_0End>("KQ_9_0End");
}

}  // namespace screens
