#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/flags.h"
#include "play/events.h"
#include "play/items.h"
#include "play/pad_builders.h"
#include "scene/area.h"
#include "scene/detail_layer.h"
#include "scene/detail_view.h"
#include "scene/hot_spots.h"
#include "scene/main_view.h"
#include "scene/timeline.h"
#include "scene/view_groups.h"

/// The words that the rooms' views are written in.
namespace vocabulary {

using enum KQTag::tagkey;
using namespace KQ_4Ga_Detail;
using KQ_4Ga_Event::deleteUselessParts;
using KQ_4Ga_Event::playEvent;
using KQ_Button::addBtnPassAtDetail;
using KQD::No;
using KQD::set;
using KQD::Yes;
using timeline::loop;
using timeline::sound;

using Names = std::initializer_list<const char*>;

// Flags and the selected item.

bool allSet(Names flags);
/// `before` while the flag is 0, else `after`.
const char* byFlag(const std::string& flag, const char* before, const char* after);
/// Every question about the selected item goes through here, for the same reason as `KQD::itKey`.
bool isSelected(const std::string& item);
inline bool isAnySelected(Names items) {
    return std::ranges::any_of(items, isSelected);
}
/// Consumes the item if it is the selected one, and says whether it was.
inline bool use(const std::string& item) {
    if (!isSelected(item)) return false;
    KQ_4Ga_Item::deleteSelectPartsRoutine();
    return true;
}

// Main views. A hot spot without a rectangle takes the one that the room picture has under its name.

void mainSpots(Names tags);
/// A spot named `before`, which leads to `after` once the flag is set.
void mainSpot(const std::string& flag, const char* before, const char* after);
void mainSpot(Area area, const std::string& tag);
void mainOverlay(const std::string& picture);
/// The lens has done its work once both boxes that need it are open.
void dropSpentLens();

// Close-ups. A hot spot without a rectangle takes the one that the picture on show has under its name.

void layer(const std::string& picture);
void overlay(const std::string& picture);
void wholeView(const std::string& tag);
/// A picture that leads on to the tag wherever it is tapped.
void closeUp(const std::string& picture, const std::string& tag);
void spot(const std::string& tag);
void spots(Names tags);
void spot(const std::string& name, const std::string& tag);
void spot(Area area, const std::string& tag);
/// Shows the item with its pickup spot until it has been taken.
void lying(const std::string& pickupTag);
/// A box's close-up as its row lays it, shut or open (its flag is the tag followed by "Open"). Open, it shows
/// the item inside, in `picture`, with its pickup spot, until the item is taken, here or in the box's own
/// opened view: so that nobody takes a full box for an emptied one, nor a tap on the item for a lost one.
void holding(const std::string& tag, const std::string& pickupTag, const std::string& picture);
void twinkle(Point at);
void go(const std::string& tag);
void message(const std::string& text);

}  // namespace vocabulary
