#pragma once

#include "engine/assets.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// A picture over the object's rectangle, tinted by the colour; without a picture, the plain colour. The
/// picture may come from the catalogue or be a raw one, captured or read from a file.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,  ///< Fills the rectangle; a picture's border keeps its size.
        Contain,  ///< Keeps its shape inside the rectangle.
        Cover,    ///< Keeps its shape and is cut to the rectangle.
    };

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    /// Gives the object the picture's own size.
    void setNativeSize() const;

    void configure(Fields& fields) override;
    void draw(Painter& painter) override;

private:
    Picture picture_;
    Fit fit_ = Fit::Stretch;
    bool lacksPicture_ = false;  ///< Its picture is not in the catalogue, and a plain block would be worse.
};

}  // namespace engine
