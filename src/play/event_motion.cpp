/*
 * Moves pictures of items and tools over the close-up with tweens. A step builds its pictures as
 * soon as the script calls it, queues their motion and later destruction, and returns a length
 * worked out from its arguments, so the script can go on before anything has moved. The item
 * flights are put together from fly and mostly visit, while the two strokes lay out a list of
 * points and leave the rest to makePasses. Sounds go through the timeline beside the tweens, so
 * both have to be given matching times.
 */
#include "play/event_motion.h"

#include <vector>

#include "core/log.h"
#include "core/objects.h"
#include "engine/tween.h"
#include "play/event_steps.h"

namespace KQ_4Ga_Event {
namespace {

using engine::fadeTo;
using engine::Object;
using engine::pause;
using engine::sequence;
using engine::together;
using engine::Tween;
using engine::Vec2;
using timeline::put;
using timeline::stageObject;

constexpr double kFadeOut = 0.3;
// An action is spent flying, and then lingering at the goal.
constexpr double kFlying = 0.8;
// Adds up to 1 with kFlying, so flight and stay fill `act` exactly. The fade-out comes on top of
// it.
constexpr double kLingering = 0.2;

Vec2 fromCentre(Point point) {
    return {point.x - kDetailCentre, point.y - kDetailCentre};
}

Object posed(Object picture, Vec2 position, float angle, float scale) {
    picture.setPosition(position);
    picture.setRotation(angle);
    picture.setScale(scale);
    return picture;
}

/// An invisible picture of the item over the close-up, `size` times its native size before it is scaled.
Object Item(const std::string& item, Vec2 position, float angle, float scale, float size = 1) {
    const Object picture = put("detailImageTransp", stageObject("DetailBase"));
    KQD::SetImageWithScaleSync(picture, item, size);
    return posed(picture, position, angle, scale);
}

// The start scale goes in twice, as the size factor and as the scale. With scale.from 0.5 and
// scale.to 1, the picture starts at a quarter of its native size and ends at half.
Object GetMoveParts(const std::string& item, const Flight& flight) {
    return Item(item, fromCentre(flight.from), flight.angle.from, flight.scale.from, flight.scale.from);
}

Tween fly(Object picture, const Flight& flight, double seconds) {
    return together({engine::rotateTo(picture, flight.angle.to, seconds),
                     engine::moveTo(picture, fromCentre(flight.to), seconds),
                     engine::scaleTo(picture, flight.scale.to, seconds)});
}

/// Waits, arrives, lingers and fades.
void visit(Object picture, double dt, const Tween& arrival, double act) {
    sequence({pause(dt), arrival, pause(kLingering * act), fadeTo(picture, 0, kFadeOut)}).play();
}

/// Tidying up is no part of the event, so it is a tween, which does not hold back the save.
void destroyAt(double t, Object picture) {
    engine::animate(picture, t,
                    [picture](float share) {
                        // With the linear ease the share reaches 1 at the end of `t`; an ease that
                        // overshoots could destroy the picture early.
                        if (share >= 1) picture.destroy();
                    })
        .ease(engine::Ease::Linear)
        .play();
}

Object revealedPicture(const Strokes& strokes) {
    const Object picture = put("detailImage", strokes.picture, stageObject("detailBack"));
    picture.setOpacity(0);
    return picture;
}

/// Shows the tool at `start`, and takes it along the path once for each playing of the sound.
double makePasses(Object tool, const Strokes& strokes, const std::vector<Vec2>& path, double start,
                  int passes) {
    // One pass over all the points takes as long as the sound: 6 points and a sound of 1.2 s give
    // 0.2 s a point.
    const double stepTime = strokes.seTime / static_cast<double>(path.size());
    std::vector<Tween> steps{pause(start), fadeTo(tool, 1, 0)};
    for (int pass = 0; pass < passes; ++pass) {
        delaySE(start + pass * strokes.seTime, strokes.se);
        for (const Vec2 point : path) steps.push_back(engine::moveTo(tool, point, stepTime));
    }
    // The fade-out takes as long as the wait before the first pass, which is why `start` counts
    // twice in the duration. With a start of 0.5, two passes and a sound of 1 s, that is 0.5 + 2 +
    // 0.5 = 3 s.
    steps.push_back(fadeTo(tool, 0, start));
    sequence(steps).play();
    const double duration = 2 * start + passes * strokes.seTime;
    destroyAt(duration, tool);
    return duration;
}

}  // namespace

double delayMoveItem2(double dt, double act, const std::string& item, const Flight& flight) {
    const Object picture = GetMoveParts(item, flight);
    // A missing picture is an error only on stage. Off stage the step carries on and still returns
    // its length, so the times of a script stay the same.
    if (!picture && timeline::onStage()) {
        KQ_Debug::LogError("movePartsがnullです。useItem:" + item);
        return 0;
    }
    visit(picture, dt, together({fly(picture, flight, kFlying * act), fadeTo(picture, 1, flight.fadeIn)}),
          act);
    // An upper bound, as the fade-in runs alongside the flight. With act 1 and fadeIn 0.2 the
    // picture has faded at 1.3 s, and the result is 1.5 s.
    const double duration = act + flight.fadeIn + kFadeOut;
    destroyAt(dt + duration, picture);
    return duration;
}

double delayMoveItem2ForItem(double dt, double act, const std::string& item, const Flight& flight) {
    const Object picture = posed(put("detailImageTransp", item, stageObject("ItemBase")),
                                 fromCentre(flight.from), flight.angle.from, flight.scale.from);
    // Here the picture fades in first and flies afterwards, so the fade-in really adds to the
    // length.
    visit(picture, dt, sequence({fadeTo(picture, 1, flight.fadeIn), fly(picture, flight, kFlying * act)}),
          act);
    const double duration = act + flight.fadeIn + kFadeOut;
    destroyAt(dt + duration, picture);
    return duration;
}

double delayMoveAndChangeItem(double dt, double act, const std::string& item0, const std::string& item1,
                              const Flight& flight) {
    constexpr double kAppearing = 0.08;
    const Object before = Item(item0, fromCentre(flight.from), flight.angle.from, flight.scale.from);
    const Object after = Item(item1, fromCentre(flight.to), flight.angle.to, flight.scale.to);
    visit(before, dt, together({fadeTo(before, 1, kAppearing * act), fly(before, flight, kFlying * act)}),
          act);
    // The second picture waits at the goal and appears while the first one lingers there. With act
    // 1 the first arrives at 0.8 s, the second is opaque at 1 s, and only then does the first
    // begin to fade.
    visit(after, dt + kFlying * act, fadeTo(after, 1, kLingering * act), act);
    for (const Object picture : {before, after}) destroyAt(dt + act + kFadeOut, picture);
    return act + kFadeOut;
}

double delayMoveItemFadeOut(double dt, double act, const std::string& item, const Flight& flight,
                            double fadeOutStart) {
    constexpr double kQuickFade = 0.15;
    constexpr double kKeptFor = 20;
    const Object picture = GetMoveParts(item, flight);
    together({fly(picture, flight, act), fadeTo(picture, 1, flight.fadeIn)}).delayed(dt).play();
    // Counted from `dt` and independent of the flight, so it may start before the goal is reached.
    // It should not start before fadeIn is over, or two tweens drive the opacity at once.
    fadeTo(picture, 0, kQuickFade).delayed(dt + fadeOutStart).play();
    // The long margin lets the fade-out start well after the arrival and still find its picture.
    destroyAt(dt + act + kKeptFor, picture);
    return act;
}

double playEventSwipe(const Strokes& strokes) {
    constexpr double kStart = 0.5;
    // The new picture starts to appear half a pass into the wiping. With a sound of 1 s its fade
    // runs from 1 s to 4 s.
    fadeTo(revealedPicture(strokes), 1, 3 * strokes.seTime).delayed(strokes.seTime / 2 + kStart).play();

    const auto [x0, y0] = strokes.from;
    // A zigzag starts one advance after the last and reaches 1.5 advances to the side, so the
    // extra half makes the last one end on to.x. For a width of 350 and 3 zigzags the advance is
    // 100, and they span 0 to 150, 100 to 250 and 200 to 350.
    const float advance = (strokes.to.x - x0) / (static_cast<float>(strokes.count) + 0.5F);
    std::vector<Vec2> path;
    for (int zigzag = 0; zigzag < strokes.count; ++zigzag) {
        const float x = x0 + advance * static_cast<float>(zigzag);
        path.insert(path.end(), {{x, y0}, {x + 1.5F * advance, strokes.to.y}});
    }
    const Object tool = Item(strokes.item, {x0, y0}, strokes.angle, strokes.scale, strokes.scale);
    return makePasses(tool, strokes, path, kStart, 2);
}

double playSwipeLRChangeImg(double dt, const Strokes& strokes, int repCnt) {
    // The steep ease holds the picture back until late: halfway through the passes it has only a
    // sixteenth of its opacity.
    fadeTo(revealedPicture(strokes), 1, repCnt * strokes.seTime)
        .ease(engine::Ease::InQuart)
        .delayed(dt)
        .play();

    const Vec2 from = fromCentre(strokes.from);
    const Vec2 to = fromCentre(strokes.to);
    std::vector<Vec2> path;
    for (int line = 0; line < strokes.count; ++line) {
        // Stays below 1, so the last line ends short of to.y: 4 lines lie at 0, 1/4, 1/2 and 3/4
        // of the height.
        const float share = static_cast<float>(line) / static_cast<float>(strokes.count);
        path.push_back({line % 2 == 0 ? from.x : to.x, engine::between(from.y, to.y, share)});
    }
    return makePasses(Item(strokes.item, from, strokes.angle, strokes.scale), strokes, path, dt, repCnt);
}

}  // namespace KQ_4Ga_Event
