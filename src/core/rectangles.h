#pragma once

#include "engine/object.h"

// The rectangle of an object, in canvas units.
namespace KQD {

/// Places it in the world, whatever its parent.
inline void SetPosition(engine::Object object, float x, float y) {
    object.setWorldPosition({x, y});
}

inline void SetLocalPosition(engine::Object object, float x, float y) {
    object.setPosition({x, y});
}

inline void SetSize(engine::Object object, float width, float height) {
    object.setSize({width, height});
}

inline void SetSizeAndPosition(engine::Object object, float x, float y, float width, float height) {
    SetSize(object, width, height);
    SetPosition(object, x, y);
}

inline void SetScale(engine::Object object, float scale) {
    object.setScale(scale);
}

inline void SetScaleOne(engine::Object object) {
    SetScale(object, 1);
}

inline void SetRotate(engine::Object object, float degrees) {
    object.setRotation(degrees);
}

}  // namespace KQD
