/*
 * Plays a movie through separate decoders for picture and sound. Video::open() decodes the first
 * picture to prove that the file is readable, and MovieFile then holds the picture to show and the
 * one after it. frameAt() moves this pair to the caller's time and converts a picture only when it
 * is a new one. The sound runs on its own once playSound() has started it, so the caller must
 * start its clock at the same moment.
 */
#include "platform/video.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <utility>

#include "platform/audio.h"
#include "platform/backend/stream_decoder.h"
#include "platform/console.h"

namespace platform {
namespace {

using backend::MediaFrame;
using backend::StreamDecoder;

constexpr int stereo = 2;
// The game's frames and the movie's come at the same rate, so rounding alone must not skip a picture.
constexpr double timeTolerance = 0.001;

using Resampler = std::unique_ptr<SwrContext, backend::FfmpegDeleter<swr_free>>;

Resampler resamplerFor(AVFrame& frame) {
    AVChannelLayout layout;
    av_channel_layout_default(&layout, stereo);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &layout, AV_SAMPLE_FMT_S16, audio::sampleRate, &frame.ch_layout,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    // Ownership is taken before swr_init(), so a context that fails to start is still freed.
    Resampler resampler(context);
    return resampler && swr_init(context) >= 0 ? std::move(resampler) : nullptr;
}

// The movies are short, so the whole track is decoded at once and then needs no further attention.
std::vector<std::int16_t> soundTrack(const std::string& path) {
    const auto decoder = StreamDecoder::open(path, AVMEDIA_TYPE_AUDIO);
    // The first frame is needed before the resampler, as it tells the format to convert from.
    // Without a sound track or a usable frame the resampler is null, the loop is skipped and the
    // result is empty.
    MediaFrame frame = decoder ? decoder->next() : nullptr;
    const Resampler resampler = frame ? resamplerFor(*frame) : nullptr;
    std::vector<std::int16_t> samples;
    for (; resampler && frame; frame = decoder->next()) {
        // This is an upper bound for each channel, and the buffer is trimmed afterwards. With room
        // for 1100 and 1024 made, it grows by 2200 values and is cut back to 2048 new ones. A
        // negative result is an error and counts as 0.
        const int room = std::max(0, swr_get_out_samples(resampler.get(), frame->nb_samples));
        const std::size_t used = samples.size();
        samples.resize(used + static_cast<std::size_t>(room) * stereo);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + used);
        const int made =
            swr_convert(resampler.get(), &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                        frame->nb_samples);
        samples.resize(used + static_cast<std::size_t>(std::max(0, made)) * stereo);
    }
    return samples;
}

class MovieFile final : public Video {
public:
    // Members are initialised in the order of their declaration, so `pictures_` must stay declared
    // before `upcoming_`, which reads the second picture through it.
    MovieFile(std::string path, std::unique_ptr<StreamDecoder> pictures, MediaFrame first)
        : path_(std::move(path)),
          pictures_(std::move(pictures)),
          current_(std::move(first)),
          upcoming_(pictures_->next()) {}

    double duration() const override { return pictures_->duration(); }
    Vec2 size() const override {
        return {static_cast<float>(current_->width), static_cast<float>(current_->height)};
    }

    Texture frameAt(double seconds) override {
        // With a picture due at 0.04, a caller's clock at 0.03999 already gets it. Times before 0
        // count as the start.
        const double moment = std::max(0.0, seconds) + timeTolerance;
        if (moment < pictures_->timeOf(*current_)) {
            // The decoder only runs forward, so going back means starting over and letting the
            // loop below catch up.
            pictures_->rewind();
            upcoming_ = pictures_->next();
        }
        // With pictures at 0, 0.04, 0.08 and 0.12, asking for 0.1 passes over 0.04 and stops at
        // 0.08, the only one converted. At the end `upcoming_` is null and the last picture stays.
        while (upcoming_ && pictures_->timeOf(*upcoming_) <= moment) {
            current_ = std::exchange(upcoming_, pictures_->next());
            texture_ = nullptr;
        }
        if (!texture_) texture_ = makeTexture(converted(*current_));
        return texture_;
    }

    void playSound(float volume) override {
        speaker_.stop();
        speaker_.setVolume(volume);
        // Each call reads and decodes the track again, but not while audio is closed.
        if (audio::isOpen()) speaker_.playSamples(soundTrack(path_));
    }
    void stopSound() override { speaker_.stop(); }

private:
    Image converted(const AVFrame& frame) {
        // The converter writes whole vectors, and may run past the end of the last row.
        constexpr int spareRows = 2;
        // If no converter can be made, this opaque black is what is shown.
        Image image = Image::filled(frame.width, frame.height + spareRows, {0, 0, 0, 1});
        // sws_getCachedContext() either returns the context it is given or frees it, so the
        // pointer must give up ownership first or it would be freed twice.
        converter_.reset(sws_getCachedContext(
            converter_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND,
            nullptr, nullptr, nullptr));
        if (converter_) {
            const int* matrix = sws_getCoefficients(frame.colorspace);
            // Contrast and saturation are 16.16 fixed-point numbers, in which 1 << 16 is 1.0.
            constexpr int unchanged = 1 << 16;
            sws_setColorspaceDetails(converter_.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix,
                                     1, 0, unchanged, unchanged);
            const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(image.pixels.data())};
            const std::array<int, 4> strides{frame.width * static_cast<int>(sizeof(std::uint32_t))};
            sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
                      strides.data());
        }
        // The spare rows are cut off again: a 640 x 480 picture is allocated with 482 rows and
        // ends with 307200 pixels.
        image.height = frame.height;
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        return image;
    }

    // Kept because playSound() opens the file anew.
    std::string path_;
    std::unique_ptr<StreamDecoder> pictures_;
    MediaFrame current_;
    MediaFrame upcoming_;
    Texture texture_;  // `current_`, once someone has asked for it.
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter_{nullptr, sws_freeContext};
    audio::Source speaker_;
};

}  // namespace

std::unique_ptr<Video> Video::open(const std::string& path) {
    auto pictures = StreamDecoder::open(path, AVMEDIA_TYPE_VIDEO);
    MediaFrame first = pictures ? pictures->next() : nullptr;
    if (!first) {
        console::error(path + " cannot be read as a movie");
        return nullptr;
    }
    return std::make_unique<MovieFile>(path, std::move(pictures), std::move(first));
}

}  // namespace platform
