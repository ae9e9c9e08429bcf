/*
 * Sorts an object's children into lines, measures these and places them from the top down, each
 * from left to right. linesOf builds the lines with their sizes; arrange adds up the heights, may
 * resize the object to them, and hands each child's bottom left corner to moveCorner. A row is one
 * line, a column has one child in each line, and a grid starts a new line after the set number of
 * columns.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/internal/tree.h"

namespace engine {
namespace {

bool stretches(Object object, float Vec2::*axis) {
    return object.node()->anchorMin.*axis != object.node()->anchorMax.*axis;
}

struct Line {
    std::vector<Object> members;
    Vec2 size;
};

std::vector<Line> linesOf(const Layout& layout) {
    std::vector<Line> lines;
    const auto isFull = [&](const Line& line) {
        if (layout.kind == Layout::Kind::Row) return false;
        return layout.kind == Layout::Kind::Column || std::ssize(line.members) >= layout.columns;
    };
    for (const Object child : layout.object().children()) {
        if (!child.isActiveSelf() || (stretches(child, &Vec2::x) && stretches(child, &Vec2::y))) continue;
        // The width starts at minus one spacing because each child adds a spacing before its own
        // width: two children of 30 with a spacing of 10 give -10 + 40 + 40 = 70.
        if (lines.empty() || isFull(lines.back())) lines.push_back({.size = {-layout.spacing.x, 0}});
        Line& line = lines.back();
        line.members.push_back(child);
        line.size = {line.size.x + layout.spacing.x + child.size().x, std::max(line.size.y, child.size().y)};
    }
    return lines;
}

/// Puts the child's bottom left at that distance from its parent's, on each axis along which it is free.
void moveCorner(Object child, Vec2 corner) {
    // A position runs from the anchor to the pivot. A child 40 wide with its pivot at 0.5,
    // anchored at the middle of a parent 200 wide, reaches corner 10 with 10 + 20 - 100 = -70.
    const Vec2 anchor = child.node()->anchorMin * child.parent().size();
    const Vec2 wanted = corner + child.size() * child.pivot() - anchor;
    child.setPosition({stretches(child, &Vec2::x) ? child.position().x : wanted.x,
                       stretches(child, &Vec2::y) ? child.position().y : wanted.y});
}

}  // namespace

void Layout::configure(Fields& fields) {
    kind = static_cast<Kind>(fields.choice("kind", {"row", "column", "grid"}, static_cast<int>(kind)));
    columns = static_cast<int>(fields.number("columns", 1));
    spacing = fields.pair("spacing", spacing);
    padding = fields.insets("padding", padding);
    align = fields.pair("align", align);
    fitsHeight = fields.flag("fitHeight", false);
}

void Layout::arrange() {
    const std::vector<Line> lines = linesOf(*this);
    float height = lines.empty() ? 0 : -spacing.y;
    for (const Line& line : lines) height += line.size.y + spacing.y;
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    // Comes before the room is measured, so that a fitted object has no spare height left for
    // align.y to share out.
    if (fitsHeight) object().setSize({object().size().x, height + margins.y});

    const Vec2 room = object().size() - margins;
    // Here y grows upwards. With a padding of 10, a room of 100, a height of 60 and an align of
    // 0.5, the first line's top is at 10 + 20 + 60 = 90.
    float top = padding.bottom + (room.y - height) * align.y + height;
    for (const Line& line : lines) {
        float left = padding.left + (room.x - line.size.x) * align.x;
        for (const Object child : line.members) {
            // Centres the child within its line: one 20 tall in a line of 40 has its bottom 30
            // below the line's top.
            moveCorner(child, {left, top - (line.size.y + child.size().y) / 2});
            left += child.size().x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

}  // namespace engine
