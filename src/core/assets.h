#pragma once

#include <functional>
#include <string>

#include "engine/assets.h"
#include "engine/routine.h"

// Loads by key. Each logs its own miss.
namespace KQD {

/// Falls back to the picture "itemBack".
engine::Picture GetSpriteSync(const std::string& imageName);
engine::Picture GetTextureSync(const std::string& textureName);
engine::Sound GetAudioClipSync(const std::string& seName);
engine::BitmapFont GetFontSync(const std::string& fontName, const std::string& fallbackFontName);

}  // namespace KQD

namespace KQ_ResourceManager {

/// Looks up a piece of music.
engine::Sound GetSound(const std::string& soundName);

}  // namespace KQ_ResourceManager

/// Makes the assets of a label resident, some in each frame. An asset is reported once in a run.
namespace KQ_CatalogManager {

using Report = std::function<void(const std::string& text)>;

engine::Routine PreloadSpritesByLabelStepper(std::string label, Report updateText);
engine::Routine PreloadAudioByLabelStepper(std::string label, Report updateText);
engine::Routine PreloadFontsByLabelStepper(std::string label, Report updateText);

}  // namespace KQ_CatalogManager
