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
    /// A round one takes only the touches inside the ellipse that fits its rectangle, so that round things
    /// laid one in another, the smaller above, each take the touches on what shows of them.
    bool hitsRound() const { return hitsRound_; }
    void setHitsRound(bool round) { hitsRound_ = round; }
    /// Whether a touch at this point of its object's own space lands on it.
    bool covers(Vec2 local) const;

    void configure(Fields& fields) override;

private:
    Color color_ = white;
    bool takesHits_ = true;
    bool hitsRound_ = false;
};

}  // namespace engine
