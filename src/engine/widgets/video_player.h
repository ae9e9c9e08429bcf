#pragma once

#include <memory>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/signal.h"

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
    void setVolume(float volume);
    /// Opens the movie and reports onPrepared in the next frame. One that cannot be opened never does.
    void prepare();
    void play();
    /// Shows nothing until it is played again.
    void stop();
    bool isPlaying() const;
    /// Seconds into the movie.
    double time() const;

    void configure(Fields& fields) override;
    void update(double seconds) override;
    void draw(Painter& painter) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
