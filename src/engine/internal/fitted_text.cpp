#include "engine/internal/fitted_text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float shrinkStep = 0.94F;
/// A line is higher than its letters, so this much of an em may lie outside the box without any ink doing so.
constexpr float emptyLeading = 0.25F;
constexpr float outlineWidth = 0.07F;

}  // namespace

FittedText::FittedText(const TextRequest& request)
    : request_(request), size_(request.style.size), layout_(layOut()) {
    while (request_.leastSize > 0 && size_ > request_.leastSize && !fits()) {
        size_ = std::max(size_ * shrinkStep, request_.leastSize);
        layout_ = layOut();
    }
}

platform::TextLayout FittedText::layOut() const {
    platform::TextStyle style = request_.style;
    style.size = size_;
    return {request_.text, style, request_.wraps ? std::max(request_.box.x, 1.0F) : 0};
}

bool FittedText::fits() const {
    const Vec2 needed = layout_.size();
    return needed.x <= request_.box.x + 1 && needed.y <= request_.box.y + emptyLeading * size_ &&
           !layout_.splitsWord();
}

const platform::TextPicture& FittedText::letters(float scale) {
    if (letters_.scale != scale) letters_ = {scale, layout_.render(scale)};
    return letters_.picture;
}

const platform::TextPicture& FittedText::outline(float scale) {
    if (outline_.scale != scale) outline_ = {scale, layout_.render(scale, outlineWidth * size_)};
    return outline_.picture;
}

}  // namespace engine
