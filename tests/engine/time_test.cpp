/*
 * Checks delayed calls, tweens and routines against exact frame counts, at 30 frames for a second
 * of game time. SetUp() opens a scene with one object, "thing", and the tests let marks gather in
 * notes, whose order shows what ran when.
 */
#include "engine/timers.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"
#include "platform/prefs.h"
#include "stage.h"

using namespace engine;

namespace {

class Time : public Stage {
protected:
    void SetUp() override {
        open(R"({"name": "thing", "Image": {}, "Text": {}})");
        thing = find("thing");
    }

    std::function<void()> note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Routine inner() {
        notes += 'b';
        co_await seconds(0.1);
        notes += 'c';
    }

    // Goes through each kind of waiting in turn: another routine, a tween, the end of this frame
    // and the next frame.
    Routine outer() {
        notes += 'a';
        co_await inner();
        co_await moveXTo(thing, 1, 0.1).play();
        notes += 'd';
        co_await endOfFrame();
        notes += 'e';
        co_await nextFrame();
        notes += 'f';
    }

    Object thing;
    std::string notes;
};

}  // namespace

TEST_F(Time, ATenthOfASecondIsAlwaysThreeFrames) {
    for (int round = 0; round < 2000; ++round) {
        notes.clear();
        // Neither the float, which is slightly more than 0.1, nor rounding that adds up over 6000
        // frames may turn three frames into four.
        delayedCall(0.1F, note('x'));
        frames(2);
        ASSERT_EQ(notes, "");
        frames(1);
        ASSERT_EQ(notes, "x");
    }
}

TEST_F(Time, CallsKeepTheirOrderAndOutliveTheirSceneHarmlessly) {
    // In double arithmetic this sum is slightly more than 0.3, yet "b" was asked for first and
    // must come before "c".
    delayedCall(0.1 + 0.2, note('b'));
    delayedCall(0.3, note('c'));
    delayedCall(0.29, note('a'));
    // A free call outlives the scene and finds its handle empty, which does no harm. The call made
    // through after() goes with its component, so "!" is never noted.
    delayedCall(0.1, [text = Handle(thing.get<Text>())] { text->setText("late"); });
    thing.get<Text>()->after(0.1, note('!'));
    loadScene("main");
    frames(9);
    EXPECT_EQ(notes, "abc");
    EXPECT_TRUE(isSettled());
}

TEST_F(Time, NothingIsSavedInTheMiddleOfATimeline) {
    const auto savedAfter = [](int count) {
        // Opening again drops what has not been saved, so only values on disk are found
        // afterwards. The run of two frames has to come first, as the run of three leaves "taken"
        // on disk.
        platform::prefs::open();
        platform::prefs::setInt("taken", 1);
        delayedCall(0.1, [] {});
        frames(count);
        platform::prefs::open();
        return platform::prefs::has("taken");
    };
    EXPECT_FALSE(savedAfter(2));
    EXPECT_TRUE(savedAfter(3));
}

TEST_F(Time, StepsOfASequenceStartWhereTheLastOneEnded) {
    sequence({fadeTo(thing, 0, 0), pause(0.1), moveXTo(thing, 30, 0.1),
              together({moveXTo(thing, 0, 0.2), fadeTo(thing, 1, 0.1)}), call(note('x'))})
        .ease(Ease::Linear)
        .play();
    EXPECT_EQ(thing.opacity(), 0);
    // Three frames of pause, three out to 30 and six back. The way back starts from the 30 reached
    // by then, not from where the object was when the sequence was built.
    for (const float x : {0, 0, 0, 10, 20, 30, 25, 20, 15, 10, 5, 0}) {
        EXPECT_EQ(notes, "");
        frames(1);
        EXPECT_NEAR(thing.position().x, x, 0.01);
    }
    EXPECT_EQ(notes, "x");
    EXPECT_EQ(thing.opacity(), 1);
}

TEST_F(Time, LoopsStartOverWithoutDriftAndEndWithTheirObject) {
    // A round is a frame and a half.
    const TweenHandle loop = moveXTo(thing, 30, 0.05).ease(Ease::Linear).repeat(Tween::forever).play();
    frames(3001);
    // 3001 frames are 2000 rounds and two thirds, and two thirds of 30 is 20.
    EXPECT_NEAR(thing.position().x, 20, 0.01);
    // A tween without end does not keep the game from counting as settled.
    EXPECT_TRUE(isSettled());

    moveYTo(thing, 5, 0.1).then(note('x')).play();
    thing.destroy();
    frames(3);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_EQ(notes, "x") << "a finite timeline still makes its calls";
}

TEST_F(Time, AYoyoComesBackAndAStoppedTweenStays) {
    thing.setScale(0.9F);
    scaleTo(thing, 1.1F, 0.1).yoyo().play();
    frames(3);
    EXPECT_NEAR(thing.scale().x, 1.1, 0.001);
    frames(3);
    EXPECT_EQ(thing.scale().x, 0.9F);

    moveXTo(thing, 100, 0.2).play();
    frames(3);
    stopTweens(thing);
    frames(3);
    // Half the time has passed, in which the default ease covers three quarters of the way.
    EXPECT_NEAR(thing.position().x, 75, 0.01);
}

TEST_F(Time, RoutinesWaitForTimesTweensAndEachOther) {
    run(thing, outer());
    // Three frames for the pause in inner(), three for the tween, whose last frame also brings "d"
    // and "e", and one more for "f".
    for (const char* expected : {"ab", "ab", "ab", "abc", "abc", "abc", "abcde", "abcdef"}) {
        EXPECT_EQ(notes, expected);
        frames(1);
    }
    EXPECT_TRUE(isSettled());
}

TEST_F(Time, RoutinesEndWithTheirObjectOrWhenStopped) {
    run(thing, outer());
    run(find("Canvas"), outer()).stop();
    thing.destroy();
    frames(10);
    // Both routines run up to their first wait at once, and neither goes on from there.
    EXPECT_EQ(notes, "abab");
}

TEST_F(Time, StandsStillInTheBackground) {
    delayedCall(0.1, note('x'));
    send({Kind::Paused});
    frames(30);
    EXPECT_EQ(notes, "");
    send({Kind::Resumed});
    // send() steps a frame of its own, so two more are enough for the three that the call needs.
    frames(2);
    EXPECT_EQ(notes, "x");
}
