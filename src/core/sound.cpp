#include "core/sound.h"

#include <algorithm>

#include "core/assets.h"
#include "core/flags.h"
#include "core/global_data.h"
#include "core/log.h"
#include "core/stash.h"
#include "engine/widgets/audio_source.h"

namespace KQ_Sound {
namespace {

using engine::AudioSource;

constexpr float kIndoorMusic = 0.1F;

AudioSource* effectSource() {
    return engine::find("Canvas").get<AudioSource>();
}

/// The music ends with its source, so a new source starts with nothing playing.
AudioSource* musicSource() {
    static engine::Handle<AudioSource> source;
    if (!source) {
        source = engine::find("Main Camera").get<AudioSource>();
        KQD::setStr("playingBGM", "");
    }
    return source.get();
}

void rememberUse(const std::string& seName) {
    std::vector<std::string> used = StashUtility::LoadList("useSound");
    if (std::ranges::find(used, seName) == used.end()) used.insert(used.begin(), seName);
    StashUtility::SaveList("useSound", used);
}

bool playEffect(const std::string& seName, void (AudioSource::*play)(const engine::Sound&)) {
    AudioSource* source = effectSource();
    if (source == nullptr) return false;
    const engine::Sound clip = KQD::GetAudioClipSync(seName);
    if (!clip) {
        KQ_Debug::LogError("SEロード失敗: " + seName);
        return false;
    }
    source->setVolume(KQD::floatKey("SeVol"));
    (source->*play)(clip);
    rememberUse(seName);
    return true;
}

}  // namespace

bool PlaySE(const std::string& seName) {
    return playEffect(seName, &AudioSource::playOnce);
}

bool PlaySELoop(const std::string& seName) {
    return playEffect(seName, &AudioSource::playLoop);
}

bool stopSE() {
    AudioSource* source = effectSource();
    if (source != nullptr) source->stop();
    return source != nullptr;
}

void SetBgmAndVolume() {
    const bool outdoors = KQGD::roomID == 0 || KQGD::roomID == 10;
    setBGMVolume((outdoors ? 1 : kIndoorMusic) * KQD::floatKey("BgmVol"));
    playBGM("BirdsSing");
}

void setBGMVolume(float volume) {
    if (AudioSource* source = musicSource()) source->setVolume(volume);
}

void playBGM(const std::string& bgmName) {
    AudioSource* source = musicSource();
    if (source == nullptr || KQD::strKey("playingBGM") == bgmName) return;
    const engine::Sound clip = KQ_ResourceManager::GetSound(bgmName);
    if (!clip) return KQ_Debug::Log("BGMが見つかりません = " + bgmName);
    source->playLoop(clip);
    KQD::setStr("playingBGM", bgmName);
}

}  // namespace KQ_Sound
