/*
 * Tests the coroutines that a component runs: when their steps happen, which time their waits
 * count and what ends them. The fixture's routines leave their traces in count and in the log,
 * which the tests read after running some frames or seconds. All are started on one shared runner,
 * so hiding its object reaches each of them.
 */
#include "tests/support/engine_test.h"

namespace od {
namespace {

using ::testing::ElementsAre;

class Routines : public EngineTest {
protected:
    Routine countEvery(float interval) {
        while (true) {
            ++count;
            // Even a wait of 0 must give way for a frame; if it went on at once, this loop would
            // never return.
            co_await seconds(interval);
        }
    }

    Routine stopItself() {
        co_await nextFrame();
        // The first step ends at nextFrame(), so startRoutine() has returned and handle is set by
        // now. Stopping does not cut this step short: count becomes 1, and the wait after it is
        // never resumed.
        runner.stopRoutine(handle);
        ++count;
        co_await nextFrame();
        ++count;
    }

    Routine tourOfWaits() {
        co_await endOfFrame();
        logInfo("end of frame {}", clocks().frameCount());
        co_await nextPhysicsStep();
        logInfo("step of {}", deltaTime());
        co_await waitForCount(3);
        logInfo("counted");
        throw std::runtime_error("out of paper");
    }

    Routine waitForCount(int goal) {
        co_await until([&] { return count == goal; });
    }

    Component& runner = createObject("runner").add<Component>();
    RoutineHandle handle;
    int count = 0;
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndAWaitLastsAtLeastAFrame) {
    runner.startRoutine(countEvery(0));
    EXPECT_EQ(count, 1);
    runFrames(4);
    EXPECT_EQ(count, 5);
}

TEST_F(Routines, TimedWaitsCountScaledTime) {
    clocks().setTimeScale(0.1f);
    runner.startRoutine(countEvery(0.2f));
    // At a scale of 0.1 the wait of 0.2 s takes 2 s; 1.95 s give only 0.195.
    runFor(1.95s);
    EXPECT_EQ(count, 1);
    runFor(0.05s);
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, OneMayStopItself) {
    handle = runner.startRoutine(stopItself());
    runFrames(5);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(handle);
}

TEST_F(Routines, HidingEndsThemButNotTheCallsByName) {
    int calls = 0;
    handle = runner.startRoutine(countEvery(0));
    runner.callRepeatedly("Tick", 0, 0.5f, [&] { ++calls; });
    runner.object().hide();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(runner.startRoutine(countEvery(0)));

    runFor(1.1s);
    runner.object().show();
    runner.cancelCalls("Tick");
    runFor(1s);
    EXPECT_EQ(count, 1);
    // The calls fall at 0, 0.5 and 1 s, all while the object is hidden.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(runner.isCalling("Tick"));
}

TEST_F(Routines, EachKindOfWaitResumesInItsPhaseAndAThrowEndsOnlyThatRoutine) {
    runner.startRoutine(countEvery(1));
    handle = runner.startRoutine(tourOfWaits());
    runFor(1.5s);
    EXPECT_THAT(logLines(), ElementsAre("end of frame 1", "step of 0.02"));

    runFor(2s);
    EXPECT_EQ(logged("counted"), 1);
    EXPECT_THAT(takeErrors(), ElementsAre(R"(Component on "runner": out of paper)"));
    EXPECT_FALSE(handle);
    // Counted at 0, 1, 2 and 3 s, so the other routine outlived the throw that followed the third
    // count.
    EXPECT_EQ(count, 4);
}

} // namespace
} // namespace od
