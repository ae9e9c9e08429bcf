/*
 * Runs the screens where coins are spent and earned. Whoever opens the confirmation first sets
 * KQGD::ConfirmCoinFlag; currentOffer() finds the matching row of the offers table, which holds
 * the question, the price and the function that hands over the goods. buy() checks the balance,
 * delivers and only then takes the coins, or sends the player to the earning screen. That screen
 * offers a rewarded ad and follows the number still allowed today.
 */
#include "screens/help/coins.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "ads/ad_manager.h"
#include "ads/full_screen_controllers.h"
#include "ads/reward_limiter.h"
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
#include "engine/widgets/toggle.h"
#include "platform/prefs.h"
#include "screens/help/one_choice_screen.h"

namespace {

using engine::Object;

/// Something that coins buy.
struct Offer {
    std::string_view flag;  ///< The KQGD::ConfirmCoinFlag that asks for it.
    const char* question;   ///< The key of a screen text.
    int price;
    /// Gives it and goes on. False when what it gave lasts only until the game quits.
    bool (*deliver)();
};

// Like the other deliveries it loads the next scene itself, and still returns, so that buy() can
// settle the payment afterwards.
bool deliverCamera() {
    const bool kept = KQ_CameraSaveManager::UnlockCamera();
    engine::loadScene("4_Game");
    return kept;
}

bool deliverCameraSlot() {
    const bool kept = KQ_CameraSaveManager::UnlockCameraSlot(KQGD::itScreenshotLockNumber);
    // Each slot has a key of its own: number 3 sets scLockOff3.
    KQD::setIt(fmt::format("scLockOff{}", KQGD::itScreenshotLockNumber), 1);
    engine::loadScene("4_Game");
    return kept;
}

// A new kind of purchase needs only a row here and a caller that sets its flag. The price of
// "Explain" is also written out in the hint list, which takes one coin itself when the
// confirmation is skipped; the two have to agree.
constexpr std::array offers{
    Offer{"Explain", "ヒントコイン必要", 1,
          [] {
              // Reads the target when the coin is spent, so KQGD::showHintAns must be set before
              // the confirmation opens. A page to look at leaves nothing to be kept, hence always
              // true.
              engine::loadScene(KQGD::showHintAns);
              return true;
          }},
    Offer{"NewCamera", "カメラ新規使用可", 2, deliverCamera},
    Offer{"AddCamera", "カメラ枠追加", 1, deliverCameraSlot},
};

// Null when the flag names no offer, which both callers check. The result points into the constant
// table and stays valid. start() and buy() each look it up anew, so the flag must not change while
// the screen is open.
const Offer* currentOffer() {
    const auto* found = std::ranges::find(offers, KQGD::ConfirmCoinFlag, &Offer::flag);
    return found == offers.end() ? nullptr : found;
}

class KQ_5_3ConfirmUseCoin : public OneChoiceScreen {
    void configure(engine::Fields& fields) override {
        modalPlaque = fields.object("modalPlaque");
        heightWithAds = fields.number("heightWithAds", heightWithAds);
    }

    void start() override {
        KQ_AdManager::ShowRectangleAd();
        KQ_AdManager::HideFooterBannerAd();
        KQD::SetBackgroundImages();
        UpdateModalHeight();
        KQD::SetText("TextNow", KQ_DB::localizeText("現在"));
        KQD::SetText("TextCoinCount", coinBalanceText());
        KQD::SetText("TextTitle", KQ_DB::localizeText("確認"));
        if (const Offer* offer = currentOffer())
            KQD::SetText("TextModal", KQ_DB::localizeTextFrKey(offer->question));
        KQD::SetText("TextExplain", KQ_DB::localizeText("次回から表示しない"));
        // The hint list is what reads the toggle's preference, under its default key, to skip this
        // screen; for the camera offers the toggle is hidden.
        KQD::Obj("Toggle").setActive(KQGD::ConfirmCoinFlag == "Explain");
        KQD::SetText("TextBtnCansel", KQ_DB::localizeText("キャンセル"));
        KQD::SetText("TextBtnYes", KQ_DB::localizeText("はい"));
        for (const char* name : {"BtnCansel", "BtnYes"})
            KQD::SetupButton(name, [this, name] { OnTouchBtn(name); });
    }

    void UpdateModalHeight() const { modalPlaque.setSize({modalPlaque.size().x, heightWithAds}); }

    void OnTouchBtn(const std::string& tagName) {
        KQ_AdManager::HideRectangleAd();
        KQ_Debug::Log(" OnTouchBtn : " + tagName);
        choose([tagName] { tagName == "BtnYes" ? buy() : engine::loadScene("4_Game"); });
    }

    static void buy() {
        const Offer* offer = currentOffer();
        if (!offer) return;
        KQ_CoinManager& wallet = KQ_CoinManager::Instance();
        // Comes before the delivery, so nothing is handed over that the wallet cannot cover. With
        // 1 coin a price of 2 leads to the earning screen; with exactly 2 the purchase goes
        // through and leaves 0.
        if (wallet.CoinAmount() < offer->price) return engine::loadScene("6_2IAP");
        // An unlock that the camera's file cannot keep would be gone at the next start: the player has it
        // for this run, as every change to that file is kept then, and pays nothing for it.
        if (offer->deliver()) {
            wallet.UseCoins(offer->price);
        } else {
            KQ_Debug::LogWarning(
                "The camera's unlock lasts until the game quits; no coins are taken for it.");
        }
    }

    Object modalPlaque;
    float heightWithAds = 1100;
};

/// Keeps its toggle in a preference, whether or not the player goes on to confirm.
class KQ_5_4CheckboxToggle : public engine::Component {
    void configure(engine::Fields& fields) override { prefsKey = fields.text("prefsKey", prefsKey); }

    void wake() override {
        auto* toggle = object().get<engine::Toggle>();
        if (!toggle) return;
        // The stored state is restored before the listener is added, so that showing it does not
        // count as a change and write it back.
        toggle->setOn(KQD::Yes(prefsKey));
        toggle->onChanged.add([this](bool isChecked) { OnToggleValueChanged(isChecked); });
    }

    void OnToggleValueChanged(bool isChecked) const {
        platform::prefs::setInt(prefsKey, isChecked ? 1 : 0);
        platform::prefs::saveNow({prefsKey});
    }

    std::string prefsKey = "CheckboxState";
};

class KQ_6_2IAPView : public OneChoiceScreen {
    void configure(engine::Fields& fields) override {
        objWatchAd = fields.object("objWatchAd");
        btnWatchAd = fields.component<engine::Button>("btnWatchAd");
        remainingCountText = fields.object("remainingCountText");
    }

    void wake() override {
        // There is one listener slot, and the screen that wakes last takes it. It lets the count
        // and the button follow a reward while this screen is open.
        KQ_RewardedAdController::rewardListener = guarded([this] { UpdateRewardVideoUI(); });
    }

    void start() override {
        KQD::SetBackgroundImages();
        KQ_AdManager::HideRectangleAd();
        UpdateRewardVideoUI();
        KQD::SetupButton("BtnWatchAd", [this] { OnTouchBtn("WatchAd"); });
        KQD::SetupButton("BtnBack", [this] { OnTouchBtn("Back"); });
        KQD::SetText("TextNow", KQ_DB::localizeText("現在"));
        KQD::SetText("TextCoinExplain", KQ_DB::localizeText("ヒントや答え、カメラ解放に使えます"));
        KQD::SetText("TextWatchAd", KQ_DB::localizeText("広告を見る"));
        for (const auto& text : KQD::GetAllTextComponents("TextCoin"))
            text->setText(KQ_DB::localizeText("コイン"));
        KQD::SetText("TextCoinCnt", coinBalanceText());
        // Hides the whole offer when there are no ads to show. UpdateRewardVideoUI() checks the
        // same condition and then leaves the count and button alone.
        if (KQ_AdManager::IsInterstitialAdsUnavailable()) objWatchAd.setActive(false);
    }

    void UpdateRewardVideoUI() const {
        using namespace KQ_RewardVideoLimiter;
        constexpr float disabledOpacity = 0.45F;
        if (!objWatchAd.isActive() || KQ_AdManager::IsInterstitialAdsUnavailable()) return;
        const int remaining = GetRemainingRewardVideoCount();
        remainingCountText.setText(
            fmt::format("{}：{}/{}", KQ_DB::localizeText("本日"), remaining, MAX_DAILY_REWARDS));
        // Both values are set on each call, in either direction: at 0 the button is dimmed to 0.45
        // and dead, and with a new allowance it comes back.
        btnWatchAd->interactable = remaining > 0;
        btnWatchAd.object().setOpacity(remaining > 0 ? 1 : disabledOpacity);
    }

    void OnTouchBtn(const std::string& tagName) {
        KQ_AdManager::HideRectangleAd();
        KQ_AdManager::ShowFooterBannerAd();
        KQ_Debug::Log(" OnTouchBtn : " + tagName);
        // The choice is made from a copy of the tag, so it does not depend on the caller's string.
        choose([tagName] {
            tagName == "WatchAd" ? KQ_AdManager::ShowRewardedAd(1) : engine::loadScene("4_Game");
        });
    }

    Object objWatchAd;
    engine::Handle<engine::Button> btnWatchAd;
    Object remainingCountText;
};

}  // namespace

void registerCoinScreens() {
    engine::registerComponent<KQ_5_3ConfirmUseCoin>("KQ_5_3ConfirmUseCoin");
    engine::registerComponent<KQ_5_4CheckboxToggle>("KQ_5_4CheckboxToggle");
    engine::registerComponent<KQ_6_2IAPView>("KQ_6_2IAPView");
}

// Reads the wallet at the moment of the call; a text already on the screen does not follow later
// changes.
std::string coinBalanceText() {
    return fmt::format("x{}", KQ_CoinManager::Instance().CoinAmount());
}
