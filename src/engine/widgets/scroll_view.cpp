/*
 * Slides the content up by an offset between 0 and the height that does not fit. Drags change the
 * offset, update measures its speed while held and lets it glide on after the release, and arrange
 * puts the content and the thumb where the offset says.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/internal/frame_work.h"

namespace engine {
namespace {

constexpr float speedLeftAfterASecond = 0.02F;
constexpr float slowestGlide = 20;  // Units a second.

}  // namespace

float ScrollView::range() const {
    return std::max(0.0F, content_.size().y - object().size().y);
}

void ScrollView::scrollTo(float offset) {
    changeVisible(offset_, std::clamp(offset, 0.0F, range()));
}

void ScrollView::configure(Fields& fields) {
    content_ = fields.object("content");
    if (fields.has("thumb")) thumb_ = fields.object("thumb");
}

void ScrollView::update(double seconds) {
    const auto elapsed = static_cast<float>(seconds);
    if (held_ && elapsed > 0) {
        speed_ = (offset_ - lastOffset_) / elapsed;
    } else if (std::abs(speed_) > slowestGlide) {
        scrollTo(offset_ + speed_ * elapsed);
        // Decays alike at any frame rate: 1000 units a second fall to 20 within a second, where
        // the glide stops.
        speed_ *= std::pow(speedLeftAfterASecond, elapsed);
    }
    lastOffset_ = offset_;
}

void ScrollView::arrange() {
    // Clamps again, since the content or the view may have changed size.
    scrollTo(offset_);
    content_.setPosition({content_.position().x, offset_});
    thumb_.setActive(range() > 0);
    if (range() <= 0) return;
    const float shownShare = object().size().y / content_.size().y;
    // A view of 400 over a content of 1000 at offset 300 leaves 120 free at both ends of the
    // thumb.
    thumb_.fillHeight(offset_ * shownShare, (range() - offset_) * shownShare);
}

void ScrollView::pressed(Vec2 /*point*/) {
    held_ = true;
    speed_ = 0;
}

void ScrollView::released() {
    held_ = false;
}

void ScrollView::dragged(Vec2 /*point*/, Vec2 movement) {
    scrollTo(offset_ + movement.y);
}

}  // namespace engine
