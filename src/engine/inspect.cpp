/*
 * Reports what a user could touch or read on the screen at this moment. Each query takes a fresh
 * placement of the objects, so its answer holds only until something moves. Reachable targets and
 * points to tap are proved by asking the hit map what a touch there would find, whereas placed
 * targets need only be wired up and may be covered by something else. Texts are judged by their
 * content, opacity and size.
 */
#include "engine/inspect.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/internal/placement.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

/// The edges of the graphics cut an area into cells that are each touched alike. These are their middles
/// along one axis, those of the widest cells first.
std::vector<float> cellMiddles(const HitMap& hits, const Rect& area, float Rect::*start,
                               float Rect::*length) {
    // With an area from 0 to 100 and a graphic from 30 to 50, the edges are 0, 30, 50 and 100. The
    // cells are 30, 20 and 50 wide, so the middles come out as 75, 15 and 40.
    std::vector<float> edges{area.*start, area.*start + area.*length};
    for (const Placed& graphic : hits.graphics()) {
        const Rect overlap = platform::intersection(graphic.bounds(), area);
        if (!overlap.empty()) edges.insert(edges.end(), {overlap.*start, overlap.*start + overlap.*length});
    }
    std::ranges::sort(edges);
    std::vector<std::pair<float, float>> cells;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const float width = edges[i] - edges[i - 1];
        // Drops the empty cells between equal edges, and slivers narrower than one unit.
        if (width >= 1) cells.emplace_back(width, edges[i] - width / 2);
    }
    std::ranges::sort(cells, std::greater());
    std::vector<float> middles;
    std::ranges::transform(cells, std::back_inserter(middles), &std::pair<float, float>::second);
    return middles;
}

std::optional<Vec2> pointReaching(const HitMap& hits, const Placed& placed) {
    const Rect area = placed.bounds();
    if (area.empty() || !placed.object.get<PointerTarget>()) return {};
    // The centre is the cheap and natural guess; the grid of cells is searched only when something
    // else answers there.
    if (hits.targetAt(area.center()) == placed.object) return area.center();
    const auto columns = cellMiddles(hits, area, &Rect::x, &Rect::width);
    // Each row is tried with every column, wide cells first, so the point found tends to lie well
    // away from an edge.
    for (const float y : cellMiddles(hits, area, &Rect::y, &Rect::height)) {
        for (const float x : columns) {
            if (hits.targetAt({x, y}) == placed.object) return Vec2{x, y};
        }
    }
    return {};
}

}  // namespace

std::vector<ReachableTarget> reachableTargets() {
    const HitMap hits;
    std::vector<ReachableTarget> targets;
    for (const Placed& placed : hits.objects()) {
        // Objects without a pointer target yield no point, so all placed objects can be passed in.
        if (const auto point = pointReaching(hits, placed)) {
            targets.push_back({placed.object.name(), placed.bounds(), *point, placed.object});
        }
    }
    return targets;
}

std::vector<PlacedTarget> placedTargets() {
    const HitMap hits;
    // The targets that a touch on some graphic would climb to.
    std::vector<Object> touched;
    for (const Placed& graphic : hits.graphics()) {
        for (Object object = graphic.object; object; object = object.parent()) {
            if (object.get<PointerTarget>()) {
                touched.push_back(object);
                // A touch climbs no further than the nearest target, so those above it are not
                // counted for this graphic.
                break;
            }
        }
    }
    std::vector<PlacedTarget> targets;
    for (const Placed& placed : hits.objects()) {
        const auto* target = placed.object.get<PointerTarget>();
        // A target must also be enabled by its surroundings and by itself, have a size, and own
        // some graphic that leads to it.
        if (!target || !placed.interactable || !target->isInteractable() || placed.bounds().empty() ||
            std::ranges::find(touched, placed.object) == touched.end())
            continue;
        targets.push_back({placed.object.name(), placed.bounds(), placed.object});
    }
    return targets;
}

std::optional<Vec2> pointToTap(std::string_view name) {
    const HitMap hits;
    for (const Placed& placed : hits.objects()) {
        if (placed.object.name() != name) continue;
        // Several objects may share a name; one that cannot be reached is passed over for the
        // next.
        if (const auto point = pointReaching(hits, placed)) return point;
    }
    return {};
}

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> texts;
    for (const Placed& placed : placeObjects()) {
        const auto* text = placed.object.get<Text>();
        // Opacities multiply, so a text is left out when either its own colour or the tint it is
        // placed with is fully transparent.
        if (!text || text->text().empty() || placed.tint.a * text->color().a <= 0 || placed.bounds().empty())
            continue;
        texts.push_back({placed.object.name(), text->text(), text->fits(), text->missingGlyphs()});
    }
    return texts;
}

}  // namespace engine
