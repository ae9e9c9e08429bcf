/*
 * Draws a picture in one of three fits, or a plain block of colour when no picture was asked for.
 * One that was asked for but not found draws nothing, until setPicture replaces it.
 */
#include "engine/widgets/image.h"

#include "engine/fields.h"
#include "engine/internal/frame_work.h"
#include "engine/painter.h"

namespace engine {

void Image::setPicture(Picture picture) {
    changeVisible(picture_, picture);
    // Without this, draw would go on returning early after a failed lookup.
    changeVisible(lacksPicture_, false);
}

void Image::setNativeSize() const {
    if (picture_) object().setSize(nativeSize(picture_));
}

void Image::configure(Fields& fields) {
    Graphic::configure(fields);
    // The names stand in the order of Fit, because the index is cast straight to it.
    fit_ = static_cast<Fit>(fields.choice("fit", {"stretch", "contain", "cover"}, 0));
    picture_ = fields.asset("picture", findPicture);
    lacksPicture_ = fields.has("picture") && !picture_;
}

void Image::draw(Painter& painter) {
    const Rect area = object().rect();
    if (lacksPicture_) return;
    if (!picture_) return painter.fill(area, color());
    switch (fit_) {
        case Fit::Stretch:
            return painter.picture(*picture_, area, color());
        case Fit::Contain:
            return painter.picture(*picture_, containedIn(area, nativeSize(picture_)), color());
        case Fit::Cover:
            return painter.clippedTo(area).picture(*picture_, covering(area, nativeSize(picture_)), color());
    }
}

}  // namespace engine
