// Where an object is: its rectangle, and the maps between its space, its parent's and the world's.

#include "engine/internal/frame_work.h"
#include "engine/internal/tree.h"
#include "engine/screen.h"

namespace engine {
namespace {

/// A root is placed as if the canvas were its parent.
Rect parentRect(const Node& node) {
    // A stretched parent needs its own parent's rectangle to know its size, so this may climb as
    // far as the canvas.
    return node.parent ? node.parent.rect() : rectAround({}, canvasSize());
}

// What the anchors add to the size: from 0.25 to 0.75 in a parent 400 wide gives 200. Equal
// anchors give nothing, and the parent is not asked.
Vec2 anchorSpan(const Node& node) {
    if (node.anchorMin == node.anchorMax) return {};
    return (node.anchorMax - node.anchorMin) * parentRect(node).size();
}

// Between two anchors the point lies at the pivot's fraction. In a parent reaching from -200 to
// 200, anchors 0.25 and 0.75 give -100 for pivot 0 and 0 for pivot 0.5.
Vec2 anchorPoint(const Node& node) {
    const Rect parent = parentRect(node);
    return cornerOf(parent) +
           parent.size() * (node.anchorMin + (node.anchorMax - node.anchorMin) * node.pivot);
}

// Works on one axis. In a parent 400 wide, insets 10 and 30 with pivot 0.5 give extent -40 and
// position -10: the size is 360 and the edges lie at -190 and 170. The position depends on the
// pivot, so set the pivot first.
void fill(Node* node, float Vec2::*axis, float lowInset, float highInset) {
    if (!node) return;
    changeVisible(node->anchorMin.*axis, 0.0F);
    changeVisible(node->anchorMax.*axis, 1.0F);
    changeVisible(node->extent.*axis, -(lowInset + highInset));
    changeVisible(node->position.*axis, lowInset - node->pivot.*axis * (lowInset + highInset));
}

}  // namespace

// Needs a live object; toWorld tests for one. Points are scaled first, then turned, then moved, so
// both scale and rotation work about the pivot.
Transform toParent(Object object) {
    const Node& node = *object.node();
    const Transform moved = Transform::translation(anchorPoint(node) + node.position);
    const Transform turned = node.rotation == 0 ? moved : moved * Transform::rotation(node.rotation);
    return turned * Transform::scaling(node.scale);
}

Transform toWorld(Object object) {
    return object ? toWorld(object.parent()) * toParent(object) : Transform();
}

Vec2 localPoint(Object object, Vec2 world) {
    const Transform map = toWorld(object);
    // A scale of zero on the object or an ancestor flattens the map, which then has no inverse.
    return map.determinant() == 0 ? Vec2() : map.inverse().apply(world);
}

Vec2 Object::position() const {
    return *this ? node()->position : Vec2();
}

void Object::setPosition(Vec2 position) const {
    if (*this) changeVisible(node()->position, position);
}

Vec2 Object::worldPosition() const {
    return toWorld(*this).origin;
}

void Object::setWorldPosition(Vec2 position) const {
    // Undoes toParent's translation: the point is brought into the parent's space, and what the
    // anchor already gives is taken off. For a root the parent's map is the identity.
    if (*this) setPosition(localPoint(parent(), position) - anchorPoint(*node()));
}

Vec2 Object::size() const {
    const Node* found = node();
    return found ? found->extent + anchorSpan(*found) : Vec2();
}

void Object::setSize(Vec2 size) const {
    // Stores only the difference from the anchors' span. Size 300 in a span of 400 is kept as
    // -100, so the object becomes 400 wide if the span grows to 500.
    if (*this) changeVisible(node()->extent, size - anchorSpan(*node()));
}

Rect Object::rect() const {
    const Vec2 whole = size();
    const Vec2 belowPivot = whole * pivot();
    return {-belowPivot.x, -belowPivot.y, whole.x, whole.y};
}

Vec2 Object::scale() const {
    return *this ? node()->scale : Vec2();
}

void Object::setScale(Vec2 scale) const {
    if (*this) changeVisible(node()->scale, scale);
}

float Object::rotation() const {
    return *this ? node()->rotation : 0;
}

void Object::setRotation(float degrees) const {
    if (*this) changeVisible(node()->rotation, degrees);
}

Vec2 Object::pivot() const {
    return *this ? node()->pivot : Vec2();
}

void Object::setPivot(Vec2 pivot) const {
    // The position stays, so the rectangle shifts: with equal anchors, going from pivot 0.5 to 0
    // moves one 100 wide by 50 to the right.
    if (*this) changeVisible(node()->pivot, pivot);
}

void Object::setAnchor(Vec2 anchor) const {
    if (!*this) return;
    changeVisible(node()->anchorMin, anchor);
    changeVisible(node()->anchorMax, anchor);
}

void Object::fillWidth(float left, float right) const {
    fill(node(), &Vec2::x, left, right);
}

void Object::fillHeight(float top, float bottom) const {
    // The low edge goes first, and y points up, so that is the bottom.
    fill(node(), &Vec2::y, bottom, top);
}

}  // namespace engine
