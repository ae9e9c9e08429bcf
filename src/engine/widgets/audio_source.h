#pragma once

#include <memory>

#include "engine/assets.h"
#include "engine/component.h"

namespace platform::audio {
class Source;
}

namespace engine {

/// Plays sounds at one shared volume. Whatever it plays falls silent with its object, so with its scene.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    float volume() const;
    /// Also changes what is sounding now.
    void setVolume(float volume);

    /// Plays over whatever is sounding.
    void playOnce(const Sound& sound);
    /// Replaces the loop, from its start.
    void playLoop(const Sound& sound);
    bool isLooping() const;
    /// Ends the loop and every one-shot.
    void stop();

private:
    std::unique_ptr<platform::audio::Source> source_;
};

}  // namespace engine
