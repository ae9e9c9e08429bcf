/*
 * Takes items into the player's possession and out of it. A pick-up passes through a fixed
 * sequence: flags, removal from the close-up, entry in the list, bar, zoom, sound, progress. The
 * bar and the zoom come after the list and flags because they show the result of those steps. The
 * tag passed along chooses the sound, whether the item is zoomed, and whether it is listed as a
 * photo.
 */
#include "play/items.h"

#include "core/flags.h"
#include "core/log.h"
#include "core/text.h"
#include "play/inventory.h"
#include "play/item_bar.h"
#include "play/item_zoom.h"
#include "play/progress.h"
#include "scene/detail_layer.h"
#include "scene/timeline.h"

namespace {

using KQGD::FlagTag;

// Found by position, so a new FlagTag needs a row at the same place here.
struct Presentation {
    const char* name;
    const char* sound;
};

/// In the order of FlagTag.
constexpr Presentation kPresentations[] = {{"Nom", ""},
                                           {"Pass", ""},
                                           {"ShowModalParts", "button16"},
                                           {"ShowModalPartsSpecial", "decision4"},
                                           {"ShowModalPartsNoSound", ""},
                                           {"ShowModalCamera", "camera"},
                                           {"ShowModalCameraQR", "ButtonFlutterBrightHigh"},
                                           {"NoModalParts", ""}};

}  // namespace

namespace KQ_4Ga_Item {

void GetPartsRoutine(const std::string& strPartsName, FlagTag flagTag) {
    // Counted from Nom, so the enum need not begin at zero, but its values must be consecutive.
    const Presentation& presentation =
        kPresentations[static_cast<int>(flagTag) - static_cast<int>(FlagTag::Nom)];
    KQ_Debug::Log("GetPartsRoutine strPartsName=" + strPartsName + ",flagTag=" + presentation.name);

    const bool isPhoto = flagTag == FlagTag::ShowModalCamera;
    // For an ordinary item, "mug" and "p_mug" both lead to id "p_mug", taken "_mug" and entry
    // "p_mug". A photo tagged "abc" stays "abc" throughout. ShowModalCameraQR counts as an
    // ordinary item here.
    const std::string id = isPhoto ? strPartsName : KQD::AddPrefixIfNeeded(strPartsName);
    const std::string taken = id.starts_with("p_") ? KQD::ReplaceAll(id, "p_", "_") : id;
    // Both spellings are set, "p_mug" and "_mug", so a check of either finds the item obtained.
    KQD::set(id);
    KQD::set(taken);
    DeleteItemWithButtons(taken);

    const std::string entry = isPhoto ? taken : 'p' + taken;
    isPhoto ? KQ_GaData::AddScShotToItemList(entry) : KQ_GaData::AddItemToItemList(entry);
    updatePartsIcons();
    // NoModalParts still adds the item to the list and the bar; it only leaves out the zoom.
    if (flagTag != FlagTag::NoModalParts) ShowModalPartsView(entry);
    timeline::sound(presentation.sound);
    z_KQGa_Flag::SET_PROGRESS_FLAG();
}

// Redraws the bar but leaves the zoomed view as it is.
void deleteSelectPartsRoutine() {
    KQ_GaData::RemoveItem(std::string(KQGD::selectedParts));
    updatePartsIcons();
}

void DeleteItemWithButtons(const std::string& strPartsName) {
    for (const char* prefix : {"btnDetail_", "parts ", "p"}) {
        // Repeats because several objects may bear one name. It ends only when the lookup finds
        // none, so discard() must hide the object from onLayer() at once.
        while (const engine::Object object = KQ_4Ga_Detail::onLayer(prefix + strPartsName)) {
            timeline::discard(object);
        }
    }
}

}  // namespace KQ_4Ga_Item
