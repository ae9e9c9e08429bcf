/*
 * Passes each request on to a platform source that the component owns, and ignores a sound that is
 * absent.
 */
#include "engine/widgets/audio_source.h"

#include "engine/internal/asset_records.h"
#include "platform/audio.h"

namespace engine {

AudioSource::AudioSource() : source_(std::make_unique<platform::audio::Source>()) {}

// Defined here because the owning pointer needs the complete Source to delete it, and the header
// only declares that class.
AudioSource::~AudioSource() = default;

float AudioSource::volume() const {
    return source_->volume();
}

void AudioSource::setVolume(float volume) {
    source_->setVolume(volume);
}

void AudioSource::playOnce(const Sound& sound) {
    if (sound) source_->playOnce(sound->path);
}

void AudioSource::playLoop(const Sound& sound) {
    if (sound) source_->playLoop(sound->path);
}

bool AudioSource::isLooping() const {
    return !source_->loop().empty();
}

void AudioSource::stop() {
    source_->stop();
}

}  // namespace engine
