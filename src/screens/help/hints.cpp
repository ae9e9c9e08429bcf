/*
 * Offers two hints and an answer for the puzzle at hand, and shows the one chosen. The list passes
 * its choice on through KQGD::itHint and the scene it loads: the first hint is free, while the
 * second hint and the answer go through openForACoin(). Both pages read the stage and KQGD::itFlag
 * in start() and fetch their texts and pictures from the database cell by cell. They share their
 * frame and the way back through HelpPage, whose open() each of them calls.
 */
#include "screens/help/hints.h"

#include <fmt/core.h>

#include <array>

#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "core/buttons.h"
#include "core/content.h"
#include "core/flags.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/records.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scenes.h"
#include "platform/console.h"
#include "screens/help/coins.h"
#include "screens/help/one_choice_screen.h"

namespace {

using engine::Object;

constexpr float pictureWidth = 400;
constexpr int hintOverlays = 3;
constexpr int answerOverlays = 6;

/// Shows where the player is, in the form that a report quotes, and counts the visit.
void showPosition(Object textVersion, const std::string& position) {
    textVersion.setText(position);
    KQ_Analytics::PostLog(position);
}

// An empty cell counts like a missing one. The object is never switched on here, so it must be
// active in the scene or template for its picture to appear.
void showPictureOrHide(Object object, const KQ_DB::Cell& key) {
    if (!key || key->empty()) return object.setActive(false);
    KQD::SetImageWithResizeSync(object, *key, pictureWidth);
}

class KQHintAnsList : public OneChoiceScreen {
    // These serve both as keys for the translation and as tags for OnTouchBtn(). Rewording one
    // means changing the comparisons there too, or a tap on the answer would be taken for the
    // second hint.
    static constexpr std::array labels{"ヒント 1", "ヒント 2", "答え"};

    void configure(engine::Fields& fields) override {
        modalPlaque = fields.object("modalPlaque");
        heightWithAds = fields.number("heightWithAds", heightWithAds);
        if (fields.has("adsObject")) adsObject = fields.object("adsObject");
        textVersion = fields.object("textVersion");
    }

    void start() override {
        KQ_AdManager::HideFooterBannerAd();
        KQD::SetBackgroundImages();
        UpdateModalHeight();
        KQD::SetText("TextTitle", KQ_DB::localizeText("ヒントと答え"));
        showPosition(textVersion, screens::progressMark());
        KQD::SetText("TextCoinCount", coinBalanceText());
        KQD::SetText("TextFree", KQ_DB::localizeTextFrKey("Free"));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            KQD::SetText(fmt::format("btnHintListText{}", i), KQ_DB::localizeText(labels.at(i)));
            KQD::SetupButton(fmt::format("btnHintList{}", i), [this, i] { OnTouchBtn(labels.at(i)); });
        }
        KQD::SetupButton("BtnBack", [this] { OnTouchBtn("Back"); });
    }

    void UpdateModalHeight() const {
        if (adsObject) adsObject.setActive(true);
        modalPlaque.setSize({modalPlaque.size().x, heightWithAds});
    }

    void OnTouchBtn(const std::string& tagName) {
        KQ_Debug::Log(" OnTouchBtn = " + tagName);
        // KQGD::itHint is set before any scene is loaded, because the hint page reads it in
        // start(), also when the confirmation comes in between.
        choose([tagName] {
            if (tagName == "Back") return engine::loadScene("4_Game");
            if (tagName == "答え") return openForACoin("5_2Answer");
            KQGD::itHint = tagName == "ヒント 1" ? 1 : 2;
            if (KQGD::itHint == 1) return engine::loadScene("5_1Hint");
            openForACoin("5_1Hint");
        });
    }

    // In DebugMode, or without AdFixed, the page opens for free. Otherwise the offer and its
    // target are noted first, since the confirmation reads both.
    static void openForACoin(const std::string& scene) {
        if (KQD::Yes("DebugMode") || !KQD::Yes("AdFixed")) return engine::loadScene(scene);
        KQGD::ConfirmCoinFlag = "Explain";
        KQGD::showHintAns = scene;
        CheckCoinsAndLoadScene(scene);
    }

    // Without CheckboxState the confirmation takes the coin. With it the coin is taken here, and
    // if UseCoins fails the player lands on the earning screen instead of the page.
    static void CheckCoinsAndLoadScene(const std::string& targetScene) {
        if (!KQD::Yes("CheckboxState")) return engine::loadScene("5_3ConfirmUseCoin");
        engine::loadScene(KQ_CoinManager::Instance().UseCoins(1) ? targetScene : "6_2IAP");
    }

    Object modalPlaque;
    /// The list's scene sets 660: this game shows no ad in the hint list (the footer banner is hidden here),
    /// and the full 1100 would leave some 440 units of empty paper around its three rows.
    float heightWithAds = 1100;
    Object adsObject;  ///< Room kept for an ad; a scene may do without.
    Object textVersion;
};

/// What the hint and the answer share: the ads, the backdrop, the title and the way back.
class HelpPage : public OneChoiceScreen {
protected:
    void open(const std::string& title) {
        KQ_AdManager::HideRectangleAd();
        KQ_AdManager::ShowFooterBannerAd();
        KQD::SetBackgroundImages();
        KQD::SetText("TextTitle", KQ_DB::localizeText(title));
        // Calls through the object, so a page that overrides OnTouchBack() gets its own version.
        KQD::SetupButton("BtnBack", [this] { OnTouchBack(); });
    }

    virtual void OnTouchBack() {
        choose([] { engine::loadScene("4_Game"); });
    }
};

class KQHint : public HelpPage {
    void configure(engine::Fields& fields) override {
        textTitle = fields.object("textTitle");
        textVersion = fields.object("textVersion");
        textExplain = fields.object("textExplain");
        ImageContents = fields.object("ImageContents");
        // The scene counts the overlays from 1 and the array from 0: ImagePng1 lies in slot 0.
        for (int k = 1; k <= hintOverlays; ++k)
            ImagePng.at(k - 1) = fields.object(fmt::format("ImagePng{}", k));
    }

    void start() override {
        const int stage = KQD::itKey("STAGE");
        const int n = KQGD::itHint;
        open("ヒント");
        textTitle.setText(fmt::format("Hint {}", n));
        platform::console::log(
            fmt::format("KQD.itKey: {}, KQGD.itFlag: {}, hNum: {}", stage, KQGD::itFlag, n));
        // For stage 2, flag 14 and the first hint this reads "hint #2-14-1".
        showPosition(textVersion, fmt::format("hint #{}-{}-{}", stage, KQGD::itFlag, n));
        // No value for "flag" means that there is no hint to show. The title, the position and the
        // back button are set by then, so the page can still be left.
        if (!SQL("flag")) return KQD::Obj("PictureMat").setActive(false);

        // The column depends on the hint and the language: hint 2 with the locale "ja" reads
        // hint2_ja. A missing translation leaves the text empty.
        textExplain.setText(SQL(fmt::format("hint{}_{}", n, KQD::strKey("loc"))).value_or(""));
        showPictureOrHide(ImageContents, SQL(fmt::format("hint{}", n)));
        // For hint 2 the overlays come from hint2_p1 to hint2_p3, and each is hidden on its own if
        // its cell is empty.
        for (int k = 1; k <= hintOverlays; ++k)
            showPictureOrHide(ImagePng.at(k - 1), SQL(fmt::format("hint{}_p{}", n, k)));
    }

    void OnTouchBack() override {
        KQ_Debug::Log("OnTouchBack");
        HelpPage::OnTouchBack();
    }

    static KQ_DB::Cell SQL(const std::string& selectName) {
        KQ_DB::Cell value = KQ_DB::GetStringFromHint(selectName, KQGD::itFlag);
        KQ_Debug::Log("【GetStringFromHelp】= " + value.value_or(""));
        return value;
    }

    Object textTitle;
    Object textVersion;
    Object textExplain;
    Object ImageContents;
    std::array<Object, hintOverlays> ImagePng;
};

class KQAnswer : public HelpPage {
    void configure(engine::Fields& fields) override {
        textVersion = fields.object("textVersion");
        Content = fields.object("Content");
        scrollViewRect = fields.object("scrollViewRect");
        ModalHeaderAerea = fields.object("ModalHeaderAerea");
        ModalInfo = fields.object("ModalInfo");
        verticalPadding = fields.number("verticalPadding", verticalPadding);
    }

    void start() override {
        const int stage = KQD::itKey("STAGE");
        open("答え");
        showPosition(textVersion, fmt::format("answer #{}-{}", stage, KQGD::itFlag));
        ShowAnswerContents(stage);
        AdjustScrollView();
    }

    void ShowAnswerContents(int STAGE) const {
        // Only the number of rows is taken from this result; the cells are fetched one at a time
        // by row number as the units are filled.
        const int count = static_cast<int>(KQ_DB::GetAnswers(STAGE, KQGD::itFlag).size());
        KQ_Debug::Log(fmt::format("KQAnswer results num = {}", count));
        for (int row = 0; row < count; ++row) {
            const Object unit = KQD::GetFromTemplate("AnswerUnit");
            KQD::SetChildAndParent(unit, Content);
            fillText(unit, row);
            fillPictures(unit, row);
            // The arrow points on to the next unit, so the last has none: of three rows, 0 and 1
            // show it.
            numbered(unit, "ImageArrow", "ImageArrow", row).setActive(row + 1 < count);
        }
    }

    /// A part of the unit, renamed so that it can be told from the same part of the other units.
    static Object numbered(Object unit, const std::string& name, const std::string& newName, int row) {
        // The search uses the template's name, which the part then loses: "textExplain" in row 2
        // becomes "textExplain2". Each part can therefore be fetched this way only once per unit.
        const Object part = unit.descendant(name);
        part.setName(newName + std::to_string(row));
        return part;
    }

    static void fillText(Object unit, int row) {
        const Object text = numbered(unit, "textExplain", "textExplain", row);
        // The Japanese text decides whether the row has any text. If only the translation is
        // missing, the object stays visible but empty.
        if (!SQL("text_ja", row)) return text.setActive(false);
        text.setText(SQL("text_" + KQD::strKey("loc"), row).value_or(""));
    }

    static void fillPictures(Object unit, int row) {
        const Object picture = numbered(unit, "ImageContents", "ImagePic", row);
        showPictureOrHide(picture, SQL("pic", row));
        // Asks for the picture's own switch, which showPictureOrHide() has just left on or turned
        // off, and not for that of its parents.
        bool anyShown = picture.isActiveSelf();
        for (int k = 1; k <= answerOverlays; ++k) {
            const Object overlay =
                numbered(unit, fmt::format("ImagePng{}", k), fmt::format("ImagePic{}", k), row);
            showPictureOrHide(overlay, SQL(fmt::format("pic_p{}", k), row));
            anyShown = anyShown || overlay.isActiveSelf();
        }
        // The mat goes only if the picture and all six overlays are hidden; a single overlay is
        // enough to keep it.
        unit.descendant("PictureMat").setActive(anyShown);
    }

    void AdjustScrollView() const {
        // Keeps the list clear of the header and the info box. With heights of 100 and 60 and a
        // padding of 20, the two values passed are 180 and 20. The number of units plays no part.
        scrollViewRect.fillHeight(verticalPadding + ModalHeaderAerea.size().y + ModalInfo.size().y,
                                  verticalPadding);
    }

    static KQ_DB::Cell SQL(const std::string& selectName, int subNumber) {
        return KQ_DB::GetStringFromAnswer(selectName, KQGD::itFlag, subNumber);
    }

    Object textVersion;
    Object Content;
    Object scrollViewRect;
    Object ModalHeaderAerea;
    Object ModalInfo;
    float verticalPadding = 20;
};

}  // namespace

void registerHintScreens() {
    engine::registerComponent<KQHintAnsList>("KQHintAnsList");
    engine::registerComponent<KQHint>("KQHint");
    engine::registerComponent<KQAnswer>("KQAnswer");
}
