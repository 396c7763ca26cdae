/*
 * Checks state machines, looping clips and timelines by sliding a door up one metre in a second
 * and reading its height. As the slide is linear, the height equals the seconds played in the
 * current round, so it shows where a clip stands, while the event at the end of the clip counts
 * the finished rounds.
 */
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

class Animation : public EngineTest {
protected:
    // Takes the clip by value, so that a test can pass a looping one and get the same slide on it.
    Clip slideUp(Clip clip = Clip(1)) {
        clip.move(door, {{0, Vec3(0)}, {1, kUp, Ease::Linear}}).event(1, tester, [&] { ++events; });
        return clip;
    }
    float height() const { return door.position().y; }

    SceneObject& door = createObject("door");
    int events = 0;
};

TEST_F(Animation, ATriggerThatNoTransitionTakesIsDropped) {
    auto& animator = door.add<Animator>();
    animator.addState("Shut");
    animator.addState("Opening", slideUp());
    animator.addTransition({.from = "Shut", .to = "Opening", .when = "open"});
    // With no condition, this transition is taken when the clip ends.
    animator.addTransition({.from = "Opening", .to = "Shut"});

    animator.setTrigger("open");
    runFor(0.5s);
    EXPECT_NEAR(height(), 0.5f, 1e-3f);
    // Opening has no transition for this trigger. Were it kept, Shut would take it on arrival and
    // the door would rise twice.
    animator.setTrigger("open");
    runFor(3s);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(animator.state(), "Shut");
}

TEST_F(Animation, ALoopRunsItsEventsEachRoundAndStartsOverWhenShown) {
    door.add<Animator>().addState("Rising", slideUp(Clip::looping(1)));
    runFor(2.5s);
    // The rounds end at 1 and 2 seconds; the third is half done.
    EXPECT_EQ(events, 2);

    door.hide();
    runFor(1s);
    door.show();
    runFor(0.25s);
    EXPECT_NEAR(height(), 0.25f, 1e-3f);
    EXPECT_EQ(events, 2);
}

TEST_F(Animation, ABoolSetWhileHiddenCrossFadesOnceShown) {
    auto& animator = door.add<Animator>();
    animator.addState("Low").move(door, {{0, Vec3(0)}});
    animator.addState("High").move(door, {{0, kUp}});
    // Without a `from`, the transition applies whatever the current state is.
    animator.addTransition({.to = "High", .when = "isHigh", .fade = 1});
    door.hide();
    animator.setBool("isHigh", true);
    door.show();

    runFor(0.5s);
    EXPECT_NEAR(height(), 0.5f, 1e-3f);
    runFor(0.6s);
    EXPECT_EQ(height(), 1);
}

TEST_F(Animation, APartThatIsGoneIsLeftOutAndTheRestPlaysOn) {
    SceneObject& handle = door.addChild("handle");
    door.add<Animator>()
        .addState("Rising", slideUp(Clip::looping(1)))
        .turn(handle, {{0, Vec3(0)}, {1, {0, 90, 0}}});
    runFor(0.25s);
    handle.destroy();
    runFor(0.5s);
    EXPECT_NEAR(height(), 0.75f, 1e-3f);
}

TEST_F(Animation, ATimelineStopsOnceAndNotWhenTornDown) {
    int stops = 0;
    auto& timeline = door.add<Timeline>();
    timeline.clip = slideUp();
    timeline.stopped.add(tester, [&] { ++stops; });

    timeline.play();
    runFor(0.5s);
    // A restart here would leave the clip half played below, with no stop yet counted.
    timeline.play();
    runFor(0.5s);
    EXPECT_EQ(stops, 1);
    runFor(2s);

    timeline.play();
    runFor(0.5s);
    door.destroy();
    runFor(2s);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(events, 1);
}

} // namespace
} // namespace od
