#include "engine/widgets/audio_source.h"

#include <deque>

#include "engine/internal/asset_records.h"
#include "engine/internal/frame_work.h"
#include "platform/audio.h"

namespace engine {
namespace {

/// The sources of the last scene or two, kept so that the click which left a scene is heard to its end.
std::deque<std::unique_ptr<platform::audio::Source>> ringing;
constexpr std::size_t mostRinging = 4;

}  // namespace

AudioSource::AudioSource() : source_(std::make_unique<platform::audio::Source>()) {}

AudioSource::~AudioSource() {
    if (isLooping()) return;
    ringing.push_back(std::move(source_));
    if (ringing.size() > mostRinging) ringing.pop_front();
}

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

void dropRingingSounds() {
    ringing.clear();
}

}  // namespace engine
