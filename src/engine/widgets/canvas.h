#pragma once

#include "engine/component.h"

namespace engine {

/// Makes a root object as large as the canvas, and its tree visible and touchable.
class Canvas : public Component {
public:
    /// Canvases of this order and higher lie over a scene fade, and take touches during it.
    static constexpr int overFader = 100;

    /// Higher canvases lie over lower ones; equal ones lie in the order of their loading.
    int order = 0;

    void configure(Fields& fields) override;
    void wake() override;
};

/// Keeps its object filling the parent, less the screen's unsafe insets.
class SafeArea : public Component {
public:
    void wake() override { arrange(); }
    void arrange() override;
};

/// Clips the drawing and the touches of the object's children to its upright rectangle.
class Mask : public Component {
public:
    /// Whether the object's own image is drawn too.
    bool showsGraphic = false;

    void configure(Fields& fields) override;
};

}  // namespace engine
