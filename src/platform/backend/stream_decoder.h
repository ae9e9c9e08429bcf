#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

namespace platform::backend {

// FFmpeg frees its objects through a pointer to the pointer.
template <auto release>
struct FfmpegDeleter {
    template <typename Object>
    void operator()(Object* object) const {
        release(&object);
    }
};

using MediaFrame = std::unique_ptr<AVFrame, FfmpegDeleter<av_frame_free>>;

// Decodes the picture stream or the sound stream of a movie file, frame by frame.
class StreamDecoder {
public:
    // Null when the file has no such stream that can be decoded.
    static std::unique_ptr<StreamDecoder> open(const std::string& path, AVMediaType type);

    // Null at the end, or where the file is damaged.
    MediaFrame next();
    void rewind();

    double duration() const;
    double timeOf(const AVFrame& frame) const;

private:
    std::unique_ptr<AVFormatContext, FfmpegDeleter<avformat_close_input>> file_;
    std::unique_ptr<AVCodecContext, FfmpegDeleter<avcodec_free_context>> codec_;
    const AVStream* stream_ = nullptr;
};

}  // namespace platform::backend
