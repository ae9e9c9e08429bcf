#pragma once

#include <memory>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace platform {
class Video;
}

namespace engine {

/// Shows a movie, with its sound, covering the object's rectangle.
class VideoPlayer : public Component {
public:
    Signal<> onPrepared;
    /// The end of the movie; a looping one reports it each time round.
    Signal<> onEnded;

    VideoPlayer();
    ~VideoPlayer() override;

    void setMovie(Movie movie);
    void setVolume(float volume) { volume_ = volume; }
    /// Opens the movie and reports onPrepared in the next frame. One that cannot be opened never does.
    void prepare();
    void play();
    /// Shows nothing until it is played again.
    void stop();
    bool isPlaying() const { return phase_ == Phase::Playing; }
    /// Seconds into the movie.
    double time() const { return time_; }

    /// Zero until a movie has been opened.
    double duration() const;

    void configure(Fields& fields) override;
    void update(double seconds) override;
    void draw(Painter& painter) override;

private:
    enum class Phase { Stopped, Preparing, Playing, Ended };

    Movie movie_;
    std::unique_ptr<platform::Video> video_;
    Phase phase_ = Phase::Stopped;
    double time_ = 0;
    float volume_ = 1;
    bool loops_ = false;
};

}  // namespace engine
