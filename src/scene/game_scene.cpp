/*
 * Starts the game scene: it sets up the screen and buttons, restores the saved position and asks
 * KQ_4Ga_Main for the first view. The order in `start` matters, since each step of the restore
 * uses what the one before it loaded. registerGameComponents ties the scene's component names to
 * their classes.
 */
#include "scene/game_scene.h"

#include "ads/ad_manager.h"
#include "core/buttons.h"
#include "core/flags.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/records.h"
#include "engine/registry.h"
#include "play/item_bar.h"
#include "play/pad_input.h"
#include "scene/main_view.h"
#include "scene/saved_position.h"
#include "scene/toolbar.h"

namespace {

/// The scene's entry: it puts the player back where the save says, and builds the first view.
class KQ_4Game : public engine::Component {
    void wake() override { KQ_AdManager::HideRectangleAd(); }

    void start() override {
        KQ_Debug::Log("【KQ_4Game 】= Start");
        KQ_AdManager::HideRectangleAd();
        KQ_AdManager::ShowBanner();
        placeButtonGroups();
        KQD::EnableTouch();
        // Global data outlives the scene, so a selection left from an earlier visit is dropped
        // here.
        KQGD::selectedParts.clear();
        KQD::SetupButton("BtnCoinCnt", OnTouchCoin);
        KQD::SetupButton("BtnHint", OnTouchHint);
        KQD::SetupButton("btnBug", OnTouchBug);

        KQGD::STAGE = KQD::itKey("STAGE");
        // Needs the stage from the line above. Defaults and recovery follow, so that the position
        // is settled before MakeMainView builds a view from it.
        KQ_4Ga::LOAD_RoomDirAtStage(KQGD::STAGE);
        KQ_4Ga::SetStageDefaultsIfFirstPlay();
        KQ_4Ga::RecoverLostPosition();
        KQ_4Ga::Debug();

        KQ_4Ga_Item::updatePartsIcons();
        // A balance of 12 reads "12+".
        KQD::Obj("TextCoinCnt").setText(std::to_string(KQ_CoinManager::Instance().CoinAmount()) + "+");
        // This tag is neither left nor right, so the picture appears in place without a slide.
        KQ_4Ga_Main::Instance->MakeMainView(btnTag::MakeMainFirst);
    }

    static void OnTouchCoin() { TouchTool::leaveFor("6_2IAP"); }
    static void OnTouchHint() { TouchTool::leaveFor("5_0HintAnsList"); }
    static void OnTouchBug() { TouchTool::leaveFor("7_Report_0"); }

    static void placeButtonGroups() {
        KQD::OptimizeBtnHeader("BtnGpHeader", KQGD::headerMargin);
        KQD::OptimizeBtnHeader("BtnGpHeaderItem", KQGD::headerMargin);
        KQD::OptimizeBtnFooter("BtnGpFooter", KQGD::footerMargin, true);
        KQD::OptimizeBtnFooter("FooterBtnGpForItemBack", KQGD::footerMargin, true);
    }
};

}  // namespace

void registerGameComponents() {
    // The strings are the names the scene asks for; changing one here means changing it there.
    engine::registerComponent<KQ_4Game>("KQ_4Game");
    engine::registerComponent<KQ_4Ga_Main>("KQ_4Ga_Main");
    engine::registerComponent<KQ_4Ga_Pass>("KQ_4Ga_Pass");
    engine::registerComponent<TouchTool>("TouchTool");
    engine::registerComponent<ItemBar>("ItemBar");
}
