#pragma once

#include "engine/assets.h"
#include "platform/frame.h"

namespace engine {

class Pixels;

/// Adds one object's rectangles to the frame. Areas are in the object's own space, y up; the parts of
/// textures are fractions of them, from the top left.
class Painter {
public:
    static constexpr Rect whole{0, 0, 1, 1};

    Painter(platform::Frame& frame, const Transform& toScreen, const Rect& clip, Color tint)
        : frame_(&frame), toScreen_(toScreen), clip_(clip), tint_(tint) {}

    /// A painter for a space inside this one.
    Painter within(const Transform& inner) const;
    Painter clippedTo(const Rect& area) const;
    /// A painter that adds light instead of covering.
    Painter glowing() const;
    /// A painter that moves upright edges onto whole pixels, which keeps text sharp and joints closed.
    Painter snapped() const;

    /// Pixels for each unit along x and along y.
    Vec2 scale() const;
    bool wouldShow(const Rect& area, Color color) const;

    void fill(const Rect& area, Color color) const;
    void texture(const platform::Texture& texture, const Rect& part, const Rect& area, Color color) const;
    /// Decodes the pixels only if something of them will be seen.
    void pixels(Pixels& pixels, const Rect& part, const Rect& area, Color color) const;
    /// Stretches the picture over the area, minding its crop and its border.
    void picture(const PictureAsset& picture, const Rect& area, Color color) const;

private:
    void sliced(const PictureAsset& picture, const Insets& border, const Rect& area, Color color) const;

    platform::Frame* frame_;
    Transform toScreen_;
    Rect clip_;
    Color tint_;
    bool glows_ = false;
    bool snaps_ = false;
};

/// The largest area of that shape inside `area`, and the smallest that covers it.
Rect containedIn(const Rect& area, Vec2 shape);
Rect covering(const Rect& area, Vec2 shape);

}  // namespace engine
