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

/// Held from one call to the next; it goes with its scene.
engine::Handle<AudioSource> musicSource;

/// Takes up the scene's music source once the one held has gone. Music ends with its source, so nothing is
/// noted as playing any more, and the next scene's music starts afresh.
void followMusicSource() {
    if (musicSource) return;
    musicSource = engine::find("Main Camera").get<AudioSource>();
    KQD::setStr("playingBGM", "");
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
    followMusicSource();
    if (AudioSource* source = musicSource.get()) source->setVolume(volume);
}

void playBGM(const std::string& bgmName) {
    followMusicSource();
    AudioSource* source = musicSource.get();
    if (source == nullptr || KQD::strKey("playingBGM") == bgmName) return;
    const engine::Sound clip = KQ_ResourceManager::GetSound(bgmName);
    if (!clip) return KQ_Debug::Log("BGMが見つかりません = " + bgmName);
    source->playLoop(clip);
    KQD::setStr("playingBGM", bgmName);
}

}  // namespace KQ_Sound
