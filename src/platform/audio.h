#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Sounds are named by the path of their Ogg file. Until open() has found a sound card, all is silent.
namespace platform::audio {

void open();
void close();
bool isOpen();
// Holds every sound where it is while the app is in the background.
void setPaused(bool paused);
// Decodes a sound now, so that its first playing starts without delay.
void preload(const std::string& path);

// Hears of every sound that starts, with or without a sound card.
void observe(std::function<void(const std::string& path, float volume)> observer);
// How many sounds, loops among them, are sounding now; none without a sound card.
int soundsPlaying();

inline constexpr int sampleRate = 44100;

// Plays any number of one-shots over at most one loop, all at one volume. Falls silent when destroyed.
class Source {
public:
    Source();
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    void playOnce(const std::string& path);
    // Replaces the loop that was playing.
    void playLoop(const std::string& path);
    // Plays interleaved stereo at `sampleRate` once.
    void playSamples(const std::vector<std::int16_t>& samples);
    void stop();

    // From 0 to 1; it applies to what is already sounding too.
    void setVolume(float volume);
    float volume() const { return volume_; }
    // The path of the loop, or empty.
    const std::string& loop() const { return loop_; }

private:
    int id_;
    float volume_ = 1;
    std::string loop_;
};

}  // namespace platform::audio
