/*
 * Plays sounds through SDL_mixer on a fixed set of channels that all sources share. A sound passes
 * from decode(), which keeps the result for reuse, to start(), which takes a free channel and
 * marks it with the source's id. Stopping and volume changes find their channels again by that id.
 * The mixer record exists only between open() and close(), and its absence is what silences the
 * rest.
 */
#include "platform/audio.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "platform/console.h"

namespace platform::audio {
namespace {

constexpr int channelCount = 32;
constexpr int bufferFrames = 1024;
constexpr int forever = -1;
constexpr int everyChannel = -1;

using Chunk = std::shared_ptr<Mix_Chunk>;

struct Channel {
    int source = 0;  // The id of the source that last used it.
    bool loops = false;
    Chunk chunk;  // Kept alive while it may be sounding.
};

struct Mixer {
    std::map<std::string, Chunk> decoded;  // Null for a file that could not be read.
    std::array<Channel, channelCount> channels;
};

Mixer* mixer = nullptr;  // Null without a sound card. No destructor, since sources may be statics too.
// Ids count up from one, so the zero in a released channel matches no source.
int lastSourceId = 0;
std::function<void(const std::string&, float)> soundObserver;

Chunk decode(const std::string& path) {
    if (!mixer) return nullptr;
    // A new path gets a null entry first, so a file that fails to load is reported once and then
    // not tried again while this mixer lives.
    const auto [entry, isNew] = mixer->decoded.try_emplace(path);
    if (!isNew) return entry->second;
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
        entry->second.reset(chunk, Mix_FreeChunk);
    } else {
        console::error(fmt::format("{}: {}", path, Mix_GetError()));
    }
    return entry->second;
}

int mixerVolume(float volume) {
    // Full volume is 128 in SDL_mixer, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void start(const Channel& sound, float volume) {
    const int number = sound.chunk ? Mix_GroupAvailable(everyChannel) : -1;
    // A sound without a chunk or a free channel is dropped; those already sounding are not cut
    // short.
    if (number < 0) return;
    // The record must hold the chunk before playback begins. It also lets go of the chunk that the
    // channel played last.
    mixer->channels.at(number) = sound;
    // A channel keeps the volume of its last use, so it is set anew before each start.
    Mix_Volume(number, mixerVolume(volume));
    Mix_PlayChannel(number, sound.chunk.get(), sound.loops ? forever : 0);
}

// A channel keeps its source's id after the sound has ended, so the action may also meet idle
// channels.
template <typename Action>
void forChannelsOf(int source, Action action) {
    for (int number = 0; mixer && number < channelCount; ++number) {
        if (mixer->channels.at(number).source == source) action(number, mixer->channels.at(number));
    }
}

void release(int number, Channel& channel) {
    // Halting comes first, since clearing the record may free the chunk being played.
    Mix_HaltChannel(number);
    channel = {};
}

}  // namespace

void open() {
    if (mixer) return;
    // No change of format is allowed, so that playSamples() needs no conversion of its own.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        console::warning(fmt::format("Playing without sound: {}", Mix_GetError()));
        return;
    }
    Mix_AllocateChannels(channelCount);
    mixer = new Mixer;
}

void close() {
    if (!mixer) return;
    Mix_HaltChannel(everyChannel);
    // Frees the decoded chunks while the device is still open.
    delete mixer;
    mixer = nullptr;
    Mix_CloseAudio();
}

bool isOpen() {
    return mixer != nullptr;
}

void setPaused(bool paused) {
    if (mixer) (paused ? Mix_Pause : Mix_Resume)(everyChannel);
}

void preload(const std::string& path) {
    decode(path);
}

void observe(std::function<void(const std::string&, float)> observer) {
    soundObserver = std::move(observer);
}

int soundsPlaying() {
    return mixer ? Mix_Playing(everyChannel) : 0;
}

Source::Source() : id_(++lastSourceId) {}

Source::~Source() {
    stop();
}

void Source::playOnce(const std::string& path) {
    if (soundObserver) soundObserver(path, volume_);
    start({id_, false, decode(path)}, volume_);
}

void Source::playLoop(const std::string& path) {
    if (soundObserver) soundObserver(path, volume_);
    forChannelsOf(id_, [](int number, Channel& channel) {
        // One-shots of the same source play on; only its loop makes way.
        if (channel.loops) release(number, channel);
    });
    loop_ = path;
    start({id_, true, decode(path)}, volume_);
}

void Source::playSamples(const std::vector<std::int16_t>& samples) {
    if (!mixer || samples.empty()) return;
    auto copy = std::make_shared<std::vector<std::int16_t>>(samples);
    Mix_Chunk* chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy->data()), copy->size() * sizeof(std::int16_t));
    // The chunk only points at the samples, so its deleter owns them.
    if (chunk) start({id_, false, Chunk(chunk, [copy](Mix_Chunk* done) { Mix_FreeChunk(done); })}, volume_);
}

void Source::stop() {
    loop_.clear();
    forChannelsOf(id_, release);
}

void Source::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    forChannelsOf(id_, [this](int number, Channel&) { Mix_Volume(number, mixerVolume(volume_)); });
}

}  // namespace platform::audio
