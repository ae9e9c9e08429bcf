/*
 * Reads packets from a media file with FFmpeg and feeds those of one stream to its codec until a
 * frame comes out. Both the file position and the codec hold state between calls, so next()
 * continues where the last call stopped and rewind() has to reset the two together.
 */
#include "platform/backend/stream_decoder.h"

namespace platform::backend {

std::unique_ptr<StreamDecoder> StreamDecoder::open(const std::string& path, AVMediaType type) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* file = nullptr;
    // The prefix keeps a colon in the path from being taken for a protocol name.
    if (avformat_open_input(&file, ("file:" + path).c_str(), nullptr, nullptr) < 0) return nullptr;
    auto decoder = std::make_unique<StreamDecoder>();
    // From here on the decoder closes the file on every early return.
    decoder->file_.reset(file);
    if (avformat_find_stream_info(file, nullptr) < 0) return nullptr;

    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(file, type, -1, -1, &codec, 0);
    if (index < 0) return nullptr;
    // The stream belongs to the file, so it lives as long as file_ does.
    decoder->stream_ = file->streams[index];
    decoder->codec_.reset(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(decoder->codec_.get(), decoder->stream_->codecpar) < 0) return nullptr;
    if (avcodec_open2(decoder->codec_.get(), codec, nullptr) < 0) return nullptr;
    return decoder;
}

MediaFrame StreamDecoder::next() {
    MediaFrame frame(av_frame_alloc());
    const std::unique_ptr<AVPacket, FfmpegDeleter<av_packet_free>> packet(av_packet_alloc());
    int result = 0;
    // EAGAIN means that the codec needs more input before it can give a frame.
    while ((result = avcodec_receive_frame(codec_.get(), frame.get())) == AVERROR(EAGAIN)) {
        if (av_read_frame(file_.get(), packet.get()) < 0) {
            // An empty packet asks the codec for the frames it still holds.
            if (avcodec_send_packet(codec_.get(), nullptr) < 0) return nullptr;
        } else if (packet->stream_index == stream_->index) {
            avcodec_send_packet(codec_.get(), packet.get());
        }
        av_packet_unref(packet.get());
    }
    return result == 0 ? std::move(frame) : nullptr;
}

void StreamDecoder::rewind() {
    av_seek_frame(file_.get(), stream_->index, 0, AVSEEK_FLAG_BACKWARD);
    // Drops frames from the old position, and lets a codec that was drained at the end accept
    // packets again.
    avcodec_flush_buffers(codec_.get());
}

double StreamDecoder::duration() const {
    return file_->duration > 0 ? static_cast<double>(file_->duration) / AV_TIME_BASE : 0;
}

double StreamDecoder::timeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    const std::int64_t start = stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time;
    // Timestamps count units of the time base from the stream's start: with a base of 1/90000,
    // 180000 less a start of 90000 is one second.
    return static_cast<double>(frame.best_effort_timestamp - start) * av_q2d(stream_->time_base);
}

}  // namespace platform::backend
