#pragma once

#include "engine/component.h"

namespace engine {

/// Places the active children of its object in a row, a column or a grid. Children keep their own sizes,
/// and those that fill their parent both ways (backgrounds) are left alone.
class Layout : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    int columns = 1;  ///< Of a grid.
    Vec2 spacing;
    Insets padding;
    Vec2 align{0.5F, 0.5F};   ///< Where the children gather, as a fraction from the bottom left.
    bool fitsHeight = false;  ///< Whether the object takes the height of its content.

    void configure(Fields& fields) override;
    void arrange() override;
};

}  // namespace engine
