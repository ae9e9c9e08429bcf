#pragma once

#include "engine/input.h"

namespace engine {

/// Moves a tall child, hung from the top edge, up and down. Give the object a Mask and an Image too.
class ScrollView : public PointerTarget {
public:
    Object content() const { return content_; }
    /// How far the content has moved up, in canvas units.
    float offset() const { return offset_; }
    void scrollTo(float offset);

    void configure(Fields& fields) override;
    void update(double seconds) override;
    void arrange() override;
    void pressed(Vec2 point) override;
    void released() override;
    bool takesDrags() const override { return range() > 0; }
    void dragged(Vec2 point, Vec2 movement) override;

private:
    float range() const;

    Object content_;
    Object thumb_;
    float offset_ = 0;
    float lastOffset_ = 0;  ///< The offset a frame ago.
    float speed_ = 0;       ///< Units a second; the content glides on after a flick.
    bool held_ = false;
};

}  // namespace engine
