#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

namespace platform {

// A movie file. The caller keeps the time, and pictures are decoded only when asked for.
class Video {
public:
    // Null, with a line on the console, when the file cannot be read as a movie.
    static std::unique_ptr<Video> open(const std::string& path);
    virtual ~Video() = default;

    virtual double duration() const = 0;
    virtual Vec2 size() const = 0;
    // The same texture for as long as the picture stays the same. Past the end it is the last picture.
    virtual Texture frameAt(double seconds) = 0;

    // Plays the sound track, if there is one, from its start. It stops with the object at the latest.
    virtual void playSound(float volume) = 0;
    virtual void stopSound() = 0;
};

}  // namespace platform
