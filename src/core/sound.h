#pragma once

#include <string>

/// Effects play on the scene's "Canvas" and music on its "Main Camera". Without that object, nothing sounds.
namespace KQ_Sound {

/// The factor that the settings apply to the music volume.
inline constexpr float BGM_Vol_Control = 1;

bool PlaySE(const std::string& seName);
bool PlaySELoop(const std::string& seName);
/// Ends the loop and every effect that is still sounding.
bool stopSE();

/// The birds sing at full volume outdoors, and faintly indoors.
void SetBgmAndVolume();
void setBGMVolume(float volume);
/// Music that is playing already is not restarted.
void playBGM(const std::string& bgmName);

}  // namespace KQ_Sound

namespace KQD {

inline void PlaySE(const std::string& seName) {
    KQ_Sound::PlaySE(seName);
}

inline void StopSE() {
    KQ_Sound::stopSE();
}

}  // namespace KQD
