/*
 * Looks up pictures, sounds and fonts by key and preloads them by label. A lookup that fails is
 * logged and then yields either a fallback or an empty asset, so callers still have to expect
 * nothing. The preloaders share one coroutine, which a Preload record adapts to the kind of asset,
 * and which spreads the work over several frames.
 */
#include "core/assets.h"

#include <set>

#include "core/log.h"

namespace {

namespace KQ_CatalogMissingKeyLogger {

void LogMissingKey(const std::string& key) {
    // The set lives as long as the process, so a key that is asked for again and again gives a
    // single warning. The error in reportedIfMissing has no such limit and is logged at each miss.
    static std::set<std::string> missingKeys;
    if (missingKeys.insert(key).second)
        KQ_Debug::LogWarning("Catalogに不足しているキーを記録しました：" + key);
}

}  // namespace KQ_CatalogMissingKeyLogger

template <class Asset>
Asset reportedIfMissing(Asset asset, const std::string& line, const std::string& key) {
    if (!asset) {
        KQ_Debug::LogError(line + key);
        KQ_CatalogMissingKeyLogger::LogMissingKey(key);
    }
    return asset;
}

struct Preload {
    engine::AssetKind kind;
    bool (*load)(const std::string& key);
    const char* report;
    const char* failure;
};

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first suspension.
engine::Routine preload(Preload how, std::string label, KQ_CatalogManager::Report updateText) {
    constexpr int kAssetsPerFrame = 24;
    // Shared by every preload of the run. The kind is part of the entry because a picture and a
    // sound may have the same key.
    static std::set<std::pair<engine::AssetKind, std::string>> resident;

    const std::vector<std::string> keys = engine::keysWithLabel(how.kind, label);
    // A label without any keys counts as a failure and is logged as one.
    bool complete = !keys.empty();
    int loaded = 0;
    for (const std::string& key : keys) {
        if (!how.load(key)) {
            complete = false;
        } else if (resident.emplace(how.kind, key).second) {
            if (updateText) updateText(how.report + key);
            // Only newly loaded assets count towards the pause: 50 new ones suspend twice, after
            // the 24th and the 48th, while ones already resident pass without a break.
            if (++loaded % kAssetsPerFrame == 0) co_await engine::nextFrame();
        }
    }
    if (!complete) KQ_Debug::LogError(how.failure + label);
}

// Gives finders with different return types the one signature that Preload::load can point to. The
// asset found is dropped here; only success is passed on.
template <auto find>
bool load(const std::string& key) {
    return find(key) != nullptr;
}

}  // namespace

namespace KQD {

engine::Picture GetSpriteSync(const std::string& imageName) {
    if (engine::Picture picture = engine::findPicture(imageName)) return picture;
    KQ_Debug::Log("Catalog画像のロード失敗: " + imageName +
                  "、Catalogのフォールバック画像(itemBack)を使用します。");
    engine::Picture fallback = engine::findPicture("itemBack");
    if (!fallback) KQ_Debug::LogError("Catalogのフォールバック画像(itemBack)のロードにも失敗しました。");
    return fallback;
}

engine::Picture GetTextureSync(const std::string& textureName) {
    return reportedIfMissing(engine::findPicture(textureName),
                             "Catalog画像のロードに失敗しました: ", textureName);
}

engine::Sound GetAudioClipSync(const std::string& seName) {
    return reportedIfMissing(engine::findSound(seName), "Catalog SEのロードに失敗しました: ", seName);
}

engine::BitmapFont GetFontSync(const std::string& fontName, const std::string& fallbackFontName) {
    if (engine::BitmapFont font = engine::findFont(fontName)) return font;
    const std::string fallbackName = "フォールバックフォント(" + fallbackFontName + ")";
    KQ_Debug::Log("Catalogフォントのロード失敗: " + fontName + "、" + fallbackName + "を使用します。");
    engine::BitmapFont fallback = engine::findFont(fallbackFontName);
    if (!fallback) KQ_Debug::LogError(fallbackName + "のロードにも失敗しました。");
    return fallback;
}

}  // namespace KQD

engine::Sound KQ_ResourceManager::GetSound(const std::string& soundName) {
    engine::Sound sound = engine::findSound(soundName);
    if (!sound) KQ_Debug::LogError("サウンドが見つかりません = " + soundName);
    return sound;
}

namespace KQ_CatalogManager {

using enum engine::AssetKind;

engine::Routine PreloadSpritesByLabelStepper(std::string label, Report updateText) {
    return preload({Picture, load<engine::findPicture>, "Loaded: ", "Sprites preload failed. Label = "},
                   std::move(label), std::move(updateText));
}

engine::Routine PreloadAudioByLabelStepper(std::string label, Report updateText) {
    return preload({Sound, load<engine::findSound>, "Loaded Audio: ", "Audio preload failed. Label = "},
                   std::move(label), std::move(updateText));
}

engine::Routine PreloadFontsByLabelStepper(std::string label, Report updateText) {
    return preload({Font, load<engine::findFont>, "Loaded Font: ", "Fonts preload failed. Label = "},
                   std::move(label), std::move(updateText));
}

}  // namespace KQ_CatalogManager
