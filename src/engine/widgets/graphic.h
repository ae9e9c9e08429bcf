#pragma once

#include "engine/component.h"

namespace engine {

/// What images and texts share: a colour, and whether a touch on their rectangle stops there.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color);
    void setOpacity(float opacity);

    /// Opacity plays no part in hits, so a transparent image makes an invisible hot spot.
    bool takesHits() const { return takesHits_; }
    void setTakesHits(bool takesHits) { takesHits_ = takesHits; }

    void configure(Fields& fields) override;

private:
    Color color_ = white;
    bool takesHits_ = true;
};

}  // namespace engine
