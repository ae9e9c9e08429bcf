/*
 * Builds a room's main view, slides between neighbouring views and handles taps on its spots.
 * MakeMainView clears the old buttons and close-up, puts up the new picture, and lets the view
 * group add its parts and spots. `NewRoomMainTP` holds the current picture, and the overlays are
 * its children, so they slide and vanish with it. The flags "pastRoom" and "newRoom" and the value
 * `hirID` tell the rest of the game where the player is.
 */
#include "scene/main_view.h"

#include <utility>

#include "core/flags.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/rectangles.h"
#include "core/sound.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "play/progress.h"
#include "scene/detail_view.h"
#include "scene/hot_spots.h"
#include "scene/navigation.h"
#include "scene/saved_position.h"
#include "scene/timeline.h"

using engine::Object;

namespace {

/// The hot spots' band begins this far above the room picture's bottom edge.
constexpr float kBandBottom = 400;

struct Arrival {
    const char* container;
    float distance;  ///< How far the pictures slide to the right.
};

// Going left brings the new view in from the left, so the pictures move right by one width; going
// right is the mirror image. Other tags do not slide.
Arrival arrivalOf(btnTag tag) {
    if (tag == btnTag::LeftBtnTag) return {"MainRoomBackL", KQD::MainWidth()};
    if (tag == btnTag::RightBtnTag) return {"MainRoomBackR", -KQD::MainWidth()};
    return {"MainRoomBack", 0};
}

Object roomSizedPicture(const std::string& key, Object parent) {
    const Object picture = timeline::put("RoomMain", key, parent);
    KQD::SetSize(picture, KQD::MainWidth(), KQD::kMainHeight);
    return picture;
}

}  // namespace

void KQ_4Ga_Main::configure(engine::Fields& fields) {
    MainButtonBack = fields.object("MainButtonBack");
    BtnLeft = fields.object("BtnLeft");
    BtnBack = fields.object("BtnBack");
    BtnRight = fields.object("BtnRight");
    TouchGuard = fields.object("TouchGuard");
}

void KQ_4Ga_Main::MakeMainView(btnTag footerBtnTag) {
    timeline::discardChildren(MainButtonBack);
    KQ_4Ga_Detail::RemoveDetailBack();

    const std::string key = KQD::ViewNameAtRoomDir();
    const Arrival arrival = arrivalOf(footerBtnTag);
    const Object container = KQD::Obj(arrival.container);
    KQD::SetSize(container, KQD::MainWidth(), KQD::kMainHeight);
    // The container starts one slide away from its resting place. With a width of 1000 and a move
    // to the left it stands at -1000, and the slide of +1000 brings its picture to the middle.
    KQD::SetLocalPosition(container, -arrival.distance, container.position().y);

    const Object picture = roomSizedPicture(key, container);
    picture.setName(key);
    KQ_Debug::Log("KQ_4Ga_Main>MakeMainView> ViewNameAtRoomDir : " + key);
    // The new picture has to be in place before the next call, which hangs the view's overlays on
    // it.
    const Object previous = std::exchange(KQGD::NewRoomMainTP, picture);
    MakeOrUpdateMainViewBtnAndParts();

    // On the first view there is no previous picture, and so nothing to slide out.
    if (previous && arrival.distance != 0) {
        run(slide(previous, picture, arrival.distance));
    } else {
        timeline::discard(previous);
    }
    // Runs before "newRoom" is overwritten, or the room just left would be lost.
    KQD::setStr("pastRoom", KQD::strKey("newRoom"));
    KQD::setStr("newRoom", key);
    KQGD::hirID = 0;
    if (KQD::No("DebugMode")) KQ_Sound::SetBgmAndVolume();
    z_KQGa_Flag::SET_PROGRESS_FLAG();
}

void KQ_4Ga_Main::refreshShownView() {
    // Leaves a close-up alone, and also a moment when touches are off.
    if (!Instance || KQGD::hirID != 0 || KQD::IsTouchDisabled()) return;
    // A room move changes the position at once and shows the new room only behind its curtain.
    if (KQD::strKey("newRoom") != KQD::ViewNameAtRoomDir()) return;
    Instance->MakeMainView(btnTag::MakeMainNoTag);
}

void KQ_4Ga_Main::MakeOrUpdateMainViewBtnAndParts() {
    // Every build of a main view saves the position.
    KQ_4Ga::SAVE_StageAndRoomDir(KQGD::STAGE, KQGD::roomID, KQGD::dirID);
    const ViewGroup* view = findViewGroup(KQD::ViewNameAtRoomDir());
    // A view without a group of its own can still be left by turning to either side.
    setBottomBtn(view != nullptr ? view->exits : Exits{.left = true, .right = true});
    if (view != nullptr) view->mainView();
}

engine::Routine KQ_4Ga_Main::slide(Object previous, Object next, float distance) {
    constexpr double kWithMargin = 1.1;
    // Keeps taps away while both pictures move.
    guardTouches(true);
    for (const Object picture : {previous, next}) {
        // Each picture moves from its own place by the same distance, so the two stay edge to
        // edge.
        engine::moveXTo(picture, picture.position().x + distance, KQGD::RoomMoveTime)
            .ease(engine::Ease::Linear)
            .play();
    }
    // Waits a tenth longer than the slide, 0.55 for a move of 0.5, so the old picture is not
    // destroyed while its tween still runs.
    co_await engine::seconds(KQGD::RoomMoveTime * kWithMargin);
    previous.destroy();
    guardTouches(false);
}

void KQ_4Ga_Main::guardTouches(bool guarding) const {
    if (auto* guard = TouchGuard.get<engine::Image>()) guard->setTakesHits(guarding);
}

void KQ_4Ga_Main::setBottomBtn(Exits exits) {
    // Close-ups call this too, and there may be no main view yet.
    if (!Instance) return;
    Instance->BtnLeft.setActive(exits.left);
    Instance->BtnBack.setActive(exits.back);
    Instance->BtnRight.setActive(exits.right);
}

void KQ_4Ga_Main::AddBtnAtMain(Area area, const std::string& tag) {
    if (!Instance) return;
    // The caller's heights count from the band's lower edge: 0 to 100 becomes 400 to 500. The area
    // is a copy, so the caller's stays as it was.
    area.y0 += kBandBottom;
    area.y1 += kBandBottom;
    KQ_Button::addHitBox("ButtonFlex2", Instance->MainButtonBack, area, tag, [tag] { TouchEventMain(tag); });
}

Object KQ_4Ga_Main::addPartsAtMain(const std::string& imageFileName) {
    return roomSizedPicture(imageFileName, KQGD::NewRoomMainTP);
}

Object KQ_4Ga_Main::addPartsAtMainCenter(const std::string& imageFileName, Point centre, float scale) {
    const Object picture = timeline::put("RoomMain", KQGD::NewRoomMainTP);
    // Takes the picture's own size first; the scale below then multiplies it, so 0.5 shows it at
    // half size.
    KQD::SetImageAndNativeSizeSync(picture, imageFileName);
    KQD::SetLocalPosition(picture, centre.x, centre.y);
    KQD::SetScale(picture, scale);
    picture.setName(imageFileName);
    return picture;
}

void KQ_4Ga_Main::TouchEventMain(const std::string& tagName) {
    if (KQD::IsTouchDisabled()) return KQ_Debug::Log("TouchUpEventDetail : DisableTouch " + tagName);
    KQD::Destroy("ParticleFlyMain");
    KQD::PlaySE(footstep("bootsWalk_04"));
    // The tag may be a close-up or a room move; makeDetailView tells them apart.
    KQ_4Ga_Detail::makeDetailView(tagName);
}
