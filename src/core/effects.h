#pragma once

#include <string>

#include "engine/tween.h"

namespace KQD {

void AddFireAt(float x, float y, float lifetime, float startSz, const std::string& place);

// However quickly these follow each other, the object ends at the scale it had before the first.

/// To `factor` times the object's scale and back, in a tenth of a second.
engine::TweenHandle Bounce(engine::Object object, float factor, engine::Ease ease = engine::Ease::OutQuad);
void ScalePulseEffect(engine::Object object);
void ShrinkObject(engine::Object object);

void Blink(engine::Object object);
/// Hides the named group at once, waits, and fades it in.
void DelayFadeIn(const std::string& objName, double fadeInTime, double delayTime);
void setOpacity(engine::Object object, float flOpacity);
void fadeTo(engine::Object object, double fadeTime, float flOpacity);
void SetFade0(engine::Object object);

}  // namespace KQD
