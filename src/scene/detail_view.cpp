/*
 * Resolves a tag to what it stands for and builds or clears the close-up. makeDetailView tries
 * fixed tags first, then the script of the tag's view group, then its table row. Onstage it also
 * records the tag as "lastTag", which the delayed second build and the way back depend on.
 */
#include "scene/detail_view.h"

#include "core/flags.h"
#include "core/global_data.h"
#include "core/log.h"
#include "core/objects.h"
#include "play/progress.h"
#include "scene/detail_layer.h"
#include "scene/detail_table.h"
#include "scene/message_box.h"
#include "scene/navigation.h"
#include "scene/timeline.h"

namespace KQ_4Ga_Detail {
namespace {

bool DispatchDetail(const std::string& tag) {
    const ViewGroup* group = findViewGroup(getPrefix(tag));
    return group != nullptr && runScript(group->closeUps, tag);
}

}  // namespace

void makeDetailView(const std::string& tag) {
    KQ_Debug::Log("KQ_4Ga_Detail makeDetailView tagName ：" + tag);
    if (timeline::onStage()) {
        KQ_4Ga_Main::setBottomBtn({.back = true});
        // Marks that a close-up is showing; MakeMainView sets it back to 0.
        KQGD::hirID = 1;
        KQD::setStr("lastTag", tag);
    }
    if (tag.starts_with("move")) return z_KQGa_MoveRoom::MoveRoom(tag);
    if (tag.starts_with("mapM")) return;
    if (tag == "dontOpen") return timeline::sound("DontOpen03");

    // A group's script wins over a row. DetailSCRIPT updates progress itself when it handles a
    // row, so the call here serves the other outcomes.
    if (DispatchDetail(tag) || !KQ_4Ga_DetailSql::DetailSCRIPT(tag)) z_KQGa_Flag::SET_PROGRESS_FLAG();
}

void DestroyAndMakeDetailView(const std::string& tag) {
    constexpr double kSecondBuild = 0.1;
    timeline::discardChildren(timeline::stageObject("detailBack"));
    makeDetailView(tag);
    // A player who has tapped on in the meantime must not be pulled back.
    timeline::at(kSecondBuild, [tag, layer = currentLayer(), lastTag = KQD::strKey("lastTag")] {
        // Layer and tag were noted after the first build, so they include any view which that
        // build moved on to.
        if (layer.isActive() && KQD::strKey("lastTag") == lastTag) makeDetailView(tag);
    });
}

void RemoveDetailBack() {
    timeline::discardChildren(KQD::Obj("DetailBase"));
}

void showTextShortTime(const std::string& text) {
    KQ_4Ga::showText(text, KQGD::SHOW_DIALOG_TIME);
}

std::string_view getPrefix(std::string_view tag) {
    // Three digits are tried first: "163deskOn" gives "163", "80ladder" gives "80" and "2_bucket"
    // stays whole. The result points into the caller's tag and must not outlive it.
    for (const std::size_t length : {3, 2}) {
        if (tag.size() >= length && IsDigits(tag.substr(0, length))) return tag.substr(0, length);
    }
    return tag;
}

bool IsDigits(std::string_view text) {
    // True for an empty text too; getPrefix checks the length first.
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace KQ_4Ga_Detail
