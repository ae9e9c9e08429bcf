/*
 * Flattens the canvases into one list of placed objects, from back to front, and finds what lies
 * under a pixel. The walk goes from parent to child, after the layouts have settled, and passes
 * transform, clip, tint and touch rules down. The hit map is a snapshot that turns this list
 * round, keeps the graphics that take hits, and climbs from the one hit to its control.
 */
#include "engine/internal/placement.h"

#include <algorithm>

#include "engine/internal/frame_work.h"
#include "engine/internal/tree.h"
#include "engine/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/group.h"

namespace engine {
namespace {

constexpr Color heldButtonTint{0.84F, 0.84F, 0.84F, 1};

// Taking placed by value lets each child start from its parent's state without affecting its
// siblings.
void place(Object object, Placed placed, std::vector<Placed>& all) {
    if (!object.isActiveSelf()) return;
    placed.object = object;
    placed.toScreen = placed.toScreen * toParent(object);
    // A scale of zero drops the whole branch. Hit testing relies on this, as it inverts toScreen.
    if (placed.toScreen.determinant() == 0) return;

    if (const auto* group = object.get<Group>()) {
        // Opacities multiply, so 0.5 inside 0.5 gives 0.25. A child cannot regain touches that an
        // ancestor gave up.
        placed.tint.a *= group->opacity();
        placed.takesTouches = placed.takesTouches && group->blocksTouches && group->opacity() > 0;
        placed.interactable = placed.interactable && group->interactable;
    }
    const auto* button = object.get<Button>();
    if (button && button->isHeld()) placed.tint = multiplied(placed.tint, heldButtonTint);
    all.push_back(placed);

    // The mask's own entry is already stored, so the new clip affects only its descendants, and
    // hiding its graphic leaves their tint alone. The clip is an upright box, even for a turned
    // mask.
    if (const auto* mask = object.get<Mask>()) {
        if (!mask->showsGraphic) all.back().tint = transparent;
        placed.clip = placed.bounds();
    }
    for (const Object child : object.node()->children) place(child, placed, all);
}

}  // namespace

std::vector<Placed> placeObjects() {
    arrangeObjects();
    std::vector<Object> canvases = Tree::instance().roots();
    std::erase_if(canvases, [](Object root) { return !root.get<Canvas>(); });
    // Stable, so canvases of equal order keep the order of the roots.
    std::ranges::stable_sort(canvases, {}, [](Object root) { return root.get<Canvas>()->order; });

    std::vector<Placed> all;
    for (const Object canvas : canvases) {
        const bool isOverFader = canvas.get<Canvas>()->order >= Canvas::overFader;
        place(canvas, {.toScreen = worldOnScreen(), .clip = canvasOnScreen(), .isOverFader = isOverFader},
              all);
    }
    return all;
}

HitMap::HitMap() : objects_(placeObjects()) {
    std::copy_if(objects_.rbegin(), objects_.rend(), std::back_inserter(graphics_), [](const Placed& placed) {
        if (faderBlocksTouches() && !placed.isOverFader) return false;
        const auto* graphic = placed.object.get<Graphic>();
        return placed.takesTouches && graphic && graphic->takesHits();
    });
}

Object HitMap::graphicAt(Vec2 pixel) const {
    const auto found = std::ranges::find_if(graphics_, [pixel](const Placed& placed) {
        return placed.clip.contains(pixel) &&
               placed.object.get<Graphic>()->covers(placed.toScreen.inverse().apply(pixel));
    });
    return found == graphics_.end() ? Object() : found->object;
}

Object HitMap::targetAt(Vec2 pixel) const {
    // The nearest target decides: if it does not react, the touch ends there and reaches no target
    // further up or behind.
    for (Object object = graphicAt(pixel); object; object = object.parent()) {
        if (const auto* target = object.get<PointerTarget>()) {
            // A target above every canvas is not placed, and takes no touch.
            const auto placed = std::ranges::find(objects_, object, &Placed::object);
            const bool reacts = placed != objects_.end() && placed->interactable;
            return reacts && target->isInteractable() ? object : Object();
        }
    }
    return {};
}

}  // namespace engine
