#pragma once

#include <string>

#include "engine/geometry.h"
#include "platform/text.h"

namespace engine {

/// Everything that decides how a text is broken into lines.
struct TextRequest {
    std::string text;
    platform::TextStyle style;
    float leastSize = 0;  ///< Zero forbids shrinking.
    bool wraps = true;
    Vec2 box;

    bool operator==(const TextRequest&) const = default;
};

/// A text laid out at the largest size at which it fits its box, or else at the least that it is allowed.
class FittedText {
public:
    explicit FittedText(const TextRequest& request);

    const TextRequest& request() const { return request_; }
    const platform::TextLayout& layout() const { return layout_; }
    float size() const { return size_; }
    bool fits() const;
    /// The width of the box that the layout's coordinates refer to.
    float width() const { return request_.wraps ? request_.box.x : layout_.size().x; }

    /// The letters as pixels, kept until another scale is asked for.
    const platform::TextPicture& letters(float scale);
    const platform::TextPicture& outline(float scale);

private:
    struct Rendering {
        float scale = 0;
        platform::TextPicture picture;
    };

    platform::TextLayout layOut() const;

    TextRequest request_;
    float size_;
    platform::TextLayout layout_;
    Rendering letters_;
    Rendering outline_;
};

}  // namespace engine
