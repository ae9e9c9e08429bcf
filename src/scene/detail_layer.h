#pragma once

#include <string>

#include "engine/object.h"
#include "play/tags.h"
#include "scene/area.h"

// A close-up is one picture layer. Everything added to it lies above what came before, and dies with it.
// Offstage there is no layer, and all of these do nothing.
namespace KQ_4Ga_Detail {

/// Replaces the current layer with a new one.
void addOrUpdateDetailView(const std::string& key);
engine::Object currentLayer();
/// The key that the current layer was made from.
const std::string& currentPicture();
/// The object of that name on the current layer.
engine::Object onLayer(const std::string& name);
/// The object name of an overlay of that picture.
std::string partName(const std::string& key);
/// The overlay of that picture on the current layer.
engine::Object partOf(const std::string& key);

/// A full-size overlay.
engine::Object addPartsAtDetail(const std::string& key);
engine::Object addPartsAtDetail(const std::string& key, const std::string& name);
/// An overlay of the template's size times `scale`.
engine::Object addPartsAtDetail(const std::string& key, Point centre, float scale);
/// An overlay of the picture's own size times `scale`.
engine::Object addPartsAtDetailCenter(const std::string& key, Point centre, float scale);
/// One of several such overlays of the same picture: turned anticlockwise, with `index` after its name.
engine::Object addPartsAtDetailCenter(const std::string& key, Point centre, float scale, float degrees,
                                      int index);
void addBtnImgAtDetailCenter(const std::string& key, int number, Point centre, float scale);

/// A label in a bitmap font, named after the tag. A size of 0 keeps the template's.
void addBMLabelPassAtDetail(const std::string& text, Point centre, KQTag::tagkey tag, const std::string& font,
                            float size = 0);
/// A label from the template "ft_" + font, named after the tag.
void addLabelPassAtDetail(const std::string& text, Point centre, KQTag::tagkey tag, const std::string& font,
                          float size, engine::Color colour);

/// Rattles a locked thing: the sound, and its jolted picture for a moment.
void PlayDontOpen(const std::string& key, const std::string& sound);

}  // namespace KQ_4Ga_Detail
