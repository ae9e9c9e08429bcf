#pragma once

#include "engine/component.h"

namespace engine {

/// The opacity of an object together with its children, and whether they take touches.
class Group : public Component {
public:
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);

    /// When false the controls inside do not react, though they still stop touches.
    bool interactable = true;
    /// When false touches pass through. They also do while the opacity is 0: nobody presses a button
    /// that cannot be seen.
    bool blocksTouches = true;

    void configure(Fields& fields) override;

private:
    float opacity_ = 1;
};

}  // namespace engine
