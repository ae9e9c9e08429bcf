/*
 * Plays tweens by working out their state from the time since they started. `play` builds a
 * Playback whose Track mirrors the tree of the plan, and `advanceTweens` gives it the elapsed
 * time. Each Track turns this into a round and a share, applies its own step or action, then
 * passes the time on to its parts, less their start. One `stopped` flag is handed down by
 * reference, so a call can halt the whole tree.
 */
#include <algorithm>
#include <cmath>

#include "engine/internal/frame_work.h"
#include "engine/internal/tween_plan.h"
#include "engine/timers.h"

namespace engine {
namespace {

/// How far one plan has been played. Time is always measured from the plan's start, so it cannot drift.
class Track {
public:
    Track(const TweenPlan& plan, Ease inherited) : plan_(&plan), ease_(plan.ease.value_or(inherited)) {
        for (const auto& part : plan.parts) parts_.emplace_back(part.tween.plan(), ease_);
    }

    // The count never reaches `forever`, which is negative.
    bool isDone() const { return roundsDone_ == plan_->times; }

    /// A call may stop the tween that makes it, which `stopped` then tells.
    void advance(double time, const bool& stopped) {
        // One long frame may cover several rounds: at 1.2 seconds with rounds of 0.5, two are
        // completed and the third stands at 0.2.
        while (!isDone() && !stopped) {
            // The first round skips the product because 0 times an infinite round is not a number.
            const double inRound = roundsDone_ == 0 ? time : time - roundsDone_ * plan_->round;
            const bool isOver = inRound >= plan_->round - timeTolerance;
            // A step without length is over at once, so the division by its round is not reached.
            if (plan_->begin) applyStep(isOver ? 1 : static_cast<float>(inRound / plan_->round));
            if (plan_->action) runStep(plan_->action);
            advanceParts(inRound, stopped);
            if (!isOver) return;
            ++roundsDone_;
            // There is no rewind after the last round, so the objects stay at their final values.
            if (!isDone() && !stopped) rewindParts();
        }
    }

    bool anyStep(const std::function<bool(Object)>& test) const {
        return (plan_->begin && test(plan_->target)) ||
               std::ranges::any_of(parts_, [&](const Track& part) { return part.anyStep(test); });
    }

    bool hasCallsLeft() const {
        return !isDone() && (plan_->action || std::ranges::any_of(parts_, &Track::hasCallsLeft));
    }

private:
    void applyStep(float share) {
        if (!plan_->target) return;
        // Begun once and kept through rewinds, so later rounds start from the first values.
        if (!apply_) apply_ = plan_->begin();
        // Yoyo folds the share: 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0.
        const float way = eased(ease_, plan_->yoyo ? 1 - std::abs(2 * share - 1) : share);
        runStep([&] { apply_(way); });
    }

    void advanceParts(double time, const bool& stopped) {
        // Goes in order, so when one frame covers several steps, each finishes before the next
        // reads its starting value.
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const double start = plan_->parts[i].start;
            if (time >= start - timeTolerance) parts_[i].advance(time - start, stopped);
        }
    }

    /// Undoes the steps from the last to the first, which leaves every object as the first one found it.
    void rewindParts() {
        // For moves from 0 to 10 to 20, undoing the second gives 10 and then the first gives 0;
        // the other order would end at 10.
        for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
            part->rewindParts();
            if (part->apply_) part->applyStep(0);
            part->roundsDone_ = 0;
        }
    }

    const TweenPlan* plan_;
    Ease ease_;
    std::vector<Track> parts_;
    TweenPlan::Apply apply_;
    int roundsDone_ = 0;
};

}  // namespace

struct Playback {
    // Must come before `track`, which is built from this plan and points into it.
    Tween tween;
    Track track{tween.plan(), Ease::OutQuad};
    double start = now();
    bool stopped = false;

    bool isEndless() const { return std::isinf(tween.plan().length()); }

    bool hasLostItsObjects() const {
        // A tween of pauses and calls alone has no objects to lose, so it is not counted here.
        return track.anyStep([](Object) { return true; }) &&
               !track.anyStep([](Object target) { return static_cast<bool>(target); });
    }

    bool isOver() const {
        return stopped || track.isDone() || (hasLostItsObjects() && (isEndless() || !track.hasCallsLeft()));
    }

    void advance() { track.advance(now() - start, stopped); }
};

namespace {
std::vector<std::shared_ptr<Playback>> playing;
}  // namespace

TweenHandle Tween::play() const {
    const auto playback = std::make_shared<Playback>(Playback{*this});
    // Listed before it advances, so that an action run at once can already reach it through
    // `stopTweens`.
    playing.push_back(playback);
    playback->advance();
    return TweenHandle(playback);
}

bool TweenHandle::isPlaying() const {
    const auto playback = playback_.lock();
    return playback && !playback->isOver();
}

void TweenHandle::stop() const {
    if (const auto playback = playback_.lock()) playback->stopped = true;
}

void stopTweens(Object object) {
    for (const auto& playback : playing) {
        if (playback->track.anyStep([object](Object target) { return target == object; })) {
            playback->stopped = true;
        }
    }
}

void advanceTweens() {
    std::erase_if(playing, [](const auto& playback) { return playback->isOver(); });
    // A call may play another tween and so change the list; `play` has already advanced the new
    // one.
    for (const auto& playback : std::vector(playing)) playback->advance();
}

bool hasFiniteTweens() {
    return std::ranges::any_of(
        playing, [](const auto& playback) { return !playback->isEndless() && !playback->isOver(); });
}

void dropTweens() {
    playing.clear();
}

}  // namespace engine
