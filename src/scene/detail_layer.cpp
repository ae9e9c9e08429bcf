/*
 * Builds the layer that shows one close-up and puts parts, labels and button images on it. The
 * layer must be built by addOrUpdateDetailView first: it stores the layer's name in
 * KQGD::detailImageTag, and currentLayer finds the layer again through that name. Parts can be
 * fetched later with partOf, which relies on the name given to them when they were added.
 */
#include "scene/detail_layer.h"

#include <fmt/core.h>

#include "core/assets.h"
#include "core/global_data.h"
#include "core/objects.h"
#include "core/rectangles.h"
#include "engine/widgets/canvas.h"
#include "platform/random.h"
#include "scene/detail_view.h"
#include "scene/timeline.h"

namespace KQ_4Ga_Detail {
namespace {

using engine::Object;
using timeline::put;
using timeline::stageObject;

// Written only when a layer is built, so it keeps the last key when addOrUpdateDetailView returns
// early off stage.
std::string layerPicture;

// Uses the centre as a local position unchanged, whereas createLabel shifts it.
Object placed(Object part, const std::string& key, Point centre, float scale) {
    KQD::SetLocalPosition(part, centre.x, centre.y);
    KQD::SetScale(part, scale);
    part.setName(partName(key));
    return part;
}

// Returns null if the template has no text component, though the object stays on the layer. A size
// of 0 or less keeps the template's font size.
engine::Text* createLabel(const std::string& templateName, const std::string& text, Point centre,
                          KQTag::tagkey tag, float size) {
    const Object object = put(templateName, currentLayer());
    object.setName(KQTag::nameOf(tag));
    object.setText(text);
    // Label points count from the bottom-left corner, so half the side comes off: (375, 375)
    // becomes (0, 0).
    KQD::SetLocalPosition(object, centre.x - kDetailCentre, centre.y - kDetailCentre);
    auto* label = object.get<engine::Text>();
    if (label != nullptr && size > 0) label->setFontSize(size);
    return label;
}

void CreateBMLabel(const std::string& templateName, const std::string& text, Point centre, KQTag::tagkey tag,
                   const std::string& font, float size) {
    if (auto* label = createLabel(templateName, text, centre, tag, size)) {
        label->setBitmapFont(KQD::GetFontSync(font, "DefaultFont"));
    }
}

}  // namespace

void addOrUpdateDetailView(const std::string& key) {
    constexpr int kSuffixes = 0x100000;
    if (!timeline::onStage()) return;
    Object back = stageObject("detailBack");
    if (!back) {
        RemoveDetailBack();
        back = put("detailBack", stageObject("DetailBase"));
    }
    // The old layer has to go before the tag changes, since currentLayer searches by that tag.
    timeline::discard(currentLayer());

    layerPicture = key;
    // With key 101box and a draw of 42 the name is d_101box_0002a, so layers rebuilt for one key
    // rarely share a name.
    KQGD::detailImageTag = fmt::format("d_{}_{:05x}", key, platform::random::integer(0, kSuffixes));
    const Object layer = put("detailImage", key, back);
    layer.setName(KQGD::detailImageTag);
    if (auto* mask = layer.add<engine::Mask>()) mask->showsGraphic = true;
}

Object currentLayer() {
    return stageObject(KQGD::detailImageTag);
}

const std::string& currentPicture() {
    return layerPicture;
}

// Searches direct, active children only and returns the first match.
Object onLayer(const std::string& name) {
    for (const Object child : currentLayer().children()) {
        if (child.isActiveSelf() && child.name() == name) return child;
    }
    // An empty Object tests as false, which callers use to skip a missing part.
    return {};
}

std::string partName(const std::string& key) {
    return "parts " + key;
}

Object partOf(const std::string& key) {
    return onLayer(partName(key));
}

Object addPartsAtDetail(const std::string& key) {
    return addPartsAtDetail(key, partName(key));
}

Object addPartsAtDetail(const std::string& key, const std::string& name) {
    const Object part = put("detailImageParts", key, currentLayer());
    part.setName(name);
    return part;
}

Object addPartsAtDetail(const std::string& key, Point centre, float scale) {
    return placed(put("detailParts", key, currentLayer()), key, centre, scale);
}

// The part takes the picture's native size first, and the scale then applies to that.
Object addPartsAtDetailCenter(const std::string& key, Point centre, float scale) {
    const Object part = put("detailParts", currentLayer());
    KQD::SetImageAndNativeSizeSync(part, key);
    return placed(part, key, centre, scale);
}

Object addPartsAtDetailCenter(const std::string& key, Point centre, float scale, float degrees, int index) {
    const Object part = addPartsAtDetailCenter(key, centre, scale);
    KQD::SetRotate(part, degrees);
    // The index goes into the name, not the picture: key orb with index 2 is found as orb2.
    part.setName(partName(key + std::to_string(index)));
    return part;
}

// The new name replaces the one from partName, so partOf does not find these images.
void addBtnImgAtDetailCenter(const std::string& key, int number, Point centre, float scale) {
    addPartsAtDetailCenter(key, centre, scale).setName("btnImg_" + std::to_string(number));
}

void addBMLabelPassAtDetail(const std::string& text, Point centre, KQTag::tagkey tag, const std::string& font,
                            float size) {
    CreateBMLabel("00Ft", text, centre, tag, font, size);
}

// Here the font chooses the template, while bitmap labels share one template and receive their
// font afterwards.
void addLabelPassAtDetail(const std::string& text, Point centre, KQTag::tagkey tag, const std::string& font,
                          float size, engine::Color colour) {
    if (auto* label = createLabel("ft_" + font, text, centre, tag, size)) label->setColor(colour);
}

void PlayDontOpen(const std::string& key, const std::string& sound) {
    constexpr double kFlashTime = 0.1;
    timeline::sound(sound);
    // The flash hangs on detailBack, beside the layer, and the captured handle removes exactly
    // this object.
    timeline::at(kFlashTime,
                 [flash = put("detailImage", key, stageObject("detailBack"))] { flash.destroy(); });
}

}  // namespace KQ_4Ga_Detail
