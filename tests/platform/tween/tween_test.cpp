/*
 * Checks tweens by running the game clock for set times and comparing the object's position, scale
 * or rotation with values worked out by hand. The movements are mostly linear, so half the time
 * means half the way. A shared counter records completions, which tells a tween that finished from
 * one that was killed.
 */
#include "platform/tween/object_tweens.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

class Tweening : public EngineTest {
protected:
    Tween& slide(float to, float duration) {
        return tweenPosition(box, Axis::X, to, duration).ease(Ease::Linear);
    }
    float x() const { return box.position().x; }

    SceneObject& box = createObject("box");
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST(Eases, MatchTheStandardEquations) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InSine, 0.0761f},     {Ease::OutQuad, 0.4375f},  {Ease::InOutCubic, 0.0625f},
        {Ease::OutQuart, 0.6836f},   {Ease::InQuint, 0.0010f},  {Ease::OutExpo, 0.8232f},
        {Ease::InOutCirc, 0.0670f},  {Ease::InBack, -0.0641f},  {Ease::OutBack, 0.8174f},
        {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, expected] : atAQuarter) {
        // For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
        EXPECT_NEAR(eased(ease, 0.25f), expected, 1e-3f) << static_cast<int>(ease);
    }
}

TEST_F(Tweening, TheStartIsReadWhenTheMoveBeginsEvenOnAHiddenObject) {
    box.hide();
    slide(20, 1).delay(1).onComplete(tester, count);
    runFor(0.5s);
    box.setPosition({10, 0, 0});
    runFor(1s);
    // Half a second into the move, the box is midway between 10 and 20. A start read at creation
    // would have been 0, and the result 10.
    EXPECT_NEAR(x(), 15, 1e-3f);
    runFor(0.5s);
    EXPECT_EQ(x(), 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, APopStartedByADelayedCallIsNeverSeenAtFullSize) {
    delayedCall(tester, 0, [&] {
        tweenScale(box, Vec3(0), 0.01f);
        tweenScale(box, Vec3(1), 0.5f).ease(Ease::Linear);
    });
    runFrames();
    // The shrinking takes 0.01 s, less than a frame of 1/60 s, so it is over within the frame. The
    // growth has then had 1/60 of its 0.5 s, which is 1/30.
    EXPECT_NEAR(box.localScale().x, 1 / 30.0f, 1e-4f);
}

TEST_F(Tweening, LoopsGoBackAndForthAndCompleteAfterTheLast) {
    slide(10, 1).loops(2, LoopType::BackAndForth).onComplete(tester, count);
    runFor(1.25s);
    // A quarter of the way back from 10.
    EXPECT_NEAR(x(), 7.5f, 1e-3f);
    EXPECT_EQ(completions, 0);
    runFor(1s);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, KillingCompletesOnlyWhenAskedAndDestroyingNever) {
    slide(10, 1).onComplete(tester, count);
    runFor(0.5s);
    tweens().kill(box);
    runFor(1s);
    EXPECT_NEAR(x(), 5, 1e-3f);

    slide(10, 1).onComplete(tester, count);
    // Asked to complete, the kill jumps to the end value and counts; this is the one completion
    // expected at the end.
    tweens().kill(box, true);
    EXPECT_EQ(x(), 10);

    slide(0, 1).onComplete(tester, count);
    box.destroy();
    runFor(2s);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, OnlyUnscaledOnesAndDelayedCallsRunWhileTimeStands) {
    clocks().setTimeScale(0);
    slide(10, 1);
    tweenScale(box, Vec3(2), 1).unscaled();
    delayedCall(tester, 1, count);
    runFor(1s);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(box.localScale(), Vec3(2));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ASequenceWaitsForTheLongestOfAStep) {
    Sequence().append(slide(10, 1)).join(tweenScale(box, Vec3(2), 2)).append(slide(0, 1));
    runFor(2s);
    // The move ended after 1 s, but the joined scaling takes 2 s, so the way back has not begun.
    EXPECT_NEAR(x(), 10, 1e-3f);
    runFor(0.5s);
    EXPECT_NEAR(x(), 5, 1e-3f);
}

TEST_F(Tweening, ATurnTakesTheShortWayUnlessItMayGoBeyond) {
    // From 0 to 270 the short way is -90, with -45, read as 315, at its middle. The long way
    // passes 135.
    for (const auto& [mode, midway] :
         {std::pair(RotateMode::Shortest, 315.0f), std::pair(RotateMode::Beyond360, 135.0f)}) {
        box.setRotation(kNoRotation);
        tweenEuler(box, {0, 270, 0}, 1, Space::World, mode).ease(Ease::Linear);
        runFor(0.5s);
        EXPECT_NEAR(box.euler().y, midway, 0.01f);
        runFor(0.5s);
    }
}

} // namespace
} // namespace od
