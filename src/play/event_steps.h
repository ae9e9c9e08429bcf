#pragma once

#include <string>

#include "core/flags.h"
#include "scene/area.h"
#include "scene/timeline.h"

// The steps that events are written in. `t` is in seconds from the start of the event.
namespace KQ_4Ga_Event {

using KQD::delayEnableTouch;
using KQD::set;
using timeline::at;
using timeline::sound;

/// The letterbox bars slide in now, and out from `t`; touch is unlocked once they have gone.
void barsIn();
void barsOut(double t);

void delaySE(double t, const std::string& key);
void delaySE_Stop(double t);

/// An overlay of the layer that is current now. If the view is rebuilt before `t`, it never shows.
void delayView(double t, const std::string& picture, double fade);
void delayViewAndSE(double t, const std::string& picture, double fade, const std::string& se);
/// An overlay of the layer that is current at `t`.
void delayViewAndSE_New(double t, const std::string& picture, double fade, const std::string& se = "");
void delayAddPartView(double t, const std::string& picture);
/// An overlay of the room picture.
void delayMainViewAndSE(double t, const std::string& picture, const std::string& se);
/// A picture over the zoomed item.
void delayViewForItem(double t, const std::string& picture, double fade);

void delayMakeDetail(double t, const std::string& tag);
void delayMoveRoom(double t, const std::string& roomDir);
void delayGetParts(double t, const std::string& name);
/// Hands out the collectible piece of that pickup tag.
void delayGetParts_MultiItem(double t, const std::string& tag);
/// Fades to the ending movie.
void delay_GO_END(double t);

/// A candle flame, measured from the centre of the close-up.
void addFire(Point wick);
void delayAddFire(double t, Point wick);
inline constexpr Point kCandleWicks[] = {{-170, 215}, {-40, 150}, {60, 230}, {165, 175}};

}  // namespace KQ_4Ga_Event
