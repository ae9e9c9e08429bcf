/*
 * Moves a movie through its phases: update() adds each frame's seconds to the clock, and draw()
 * asks the opened video for the picture at that time. The sound is started once by each play() and
 * is not consulted for the time.
 */
#include "engine/widgets/video_player.h"

#include "engine/fields.h"
#include "engine/internal/asset_records.h"
#include "engine/internal/frame_work.h"
#include "engine/painter.h"
#include "platform/video.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setMovie(Movie movie) {
    stop();
    movie_ = std::move(movie);
    // Without an open video, the next play() opens the new movie.
    video_.reset();
}

void VideoPlayer::prepare() {
    stop();
    video_ = movie_ ? platform::Video::open(movie_->path) : nullptr;
    if (video_) phase_ = Phase::Preparing;
}

void VideoPlayer::play() {
    if (!video_) prepare();
    if (!video_) return;
    phase_ = Phase::Playing;
    time_ = 0;
    video_->stopSound();
    video_->playSound(volume_);
    requestDraw();
}

void VideoPlayer::stop() {
    if (video_) video_->stopSound();
    changeVisible(phase_, Phase::Stopped);
    time_ = 0;
}

double VideoPlayer::duration() const {
    return video_ ? video_->duration() : 0;
}

void VideoPlayer::configure(Fields& fields) {
    movie_ = fields.asset("movie", findMovie);
    loops_ = fields.flag("loop", false);
}

void VideoPlayer::update(double seconds) {
    if (phase_ == Phase::Preparing) {
        // The phase changes before the signal, so a listener may call play() and have it last.
        phase_ = Phase::Stopped;
        return onPrepared.emit();
    }
    if (!isPlaying()) return;
    time_ += seconds;
    requestDraw();
    if (time_ < video_->duration() - timeTolerance) return;
    phase_ = Phase::Ended;
    if (loops_) play();
    onEnded.emit();
}

void VideoPlayer::draw(Painter& painter) {
    // Playing and Ended are reached only with an open video, so the pointer needs no check below.
    if (!isPlaying() && phase_ != Phase::Ended) return;
    const Rect area = object().rect();
    if (const auto picture = video_->frameAt(time_)) {
        painter.clippedTo(area).texture(picture, Painter::whole, covering(area, video_->size()), white);
    }
}

}  // namespace engine
