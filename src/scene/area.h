#pragma once

/// A close-up is a square of this side, measured from its bottom-left corner with y upwards.
inline constexpr float kDetailSide = 750;
inline constexpr float kDetailCentre = kDetailSide / 2;

struct Point {
    float x = 0;
    float y = 0;
};

/// A rectangle given by its left, bottom, right and top edges.
struct Area {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    static constexpr Area sized(float x, float y, float width, float height) {
        return {x, y, x + width, y + height};
    }

    static constexpr Area around(Point centre, float side) {
        return sized(centre.x - side / 2, centre.y - side / 2, side, side);
    }
};

inline constexpr Area kWholeView{0, 0, kDetailSide, kDetailSide};
