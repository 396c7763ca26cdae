/*
 * Steps a small smoke loop through its slots and checks which puffs are visible, what a restart
 * does and how a round ends without the loop. The machine's visibility starts and stops the
 * animation.
 */
#include "game/props/coffee_smoke_animator.h"

#include "tests/support/engine_test.h"

namespace od {
namespace {

/// Puffs "a" and "c" with an empty slot between them, on a machine that starts hidden.
class CoffeeSmoke : public EngineTest {
protected:
    CoffeeSmoke() {
        machine.hide();
        smoke = machine.add<CoffeeSmokeAnimator>();
        smoke->smokeObjects = {machine.addChild("a"), {}, machine.addChild("c")};
        for (SceneObject* puff : machine.children()) puff->hide();
    }

    // Joins the names of all visible puffs, so two at once would read "ac" and fail a comparison
    // with one name.
    std::string showing() const {
        std::string names;
        for (const SceneObject* puff : machine.children()) {
            if (puff->isShown()) names += puff->name;
        }
        return names;
    }

    SceneObject& machine = createObject("Machine");
    Handle<CoffeeSmokeAnimator> smoke;
};

TEST_F(CoffeeSmoke, ShowsOnePuffAtATimeAndBeginsAfreshEachTimeItIsShown) {
    for (int visit = 0; visit < 2; ++visit) {
        machine.show();
        // A slot lasts 0.25 seconds. Each is checked one frame before its end, and the extra frame
        // moves on to the next. The visit stops in mid-round, yet the second has to begin at "a".
        for (const char* puff : {"a", "", "c", "a", ""}) {
            runFor(0.25s - Duration(1 / framesPerSecond));
            EXPECT_EQ(showing(), puff);
            runFrames();
        }
        machine.hide();
    }
}

TEST_F(CoffeeSmoke, WithoutTheLoopTheRoundEndsOnItsLastPuffAndNoOtherBegins) {
    machine.show();
    smoke->loop = false;
    runFor(2s);
    EXPECT_EQ(showing(), "c");

    smoke->StopSmokeAnimation();
    smoke->StartSmokeAnimation();
    runFor(1s);
    EXPECT_EQ(showing(), "");
}

TEST_F(CoffeeSmoke, AnEmptyListEndsTheRoutineSoThatItCanStartLater) {
    // The machine is shown with no puffs at all. If the routine still counted as running
    // afterwards, the later start could not bring up "a" at once.
    const auto puffs = std::exchange(smoke->smokeObjects, {});
    machine.show();
    smoke->smokeObjects = puffs;
    smoke->StartSmokeAnimation();
    EXPECT_EQ(showing(), "a");
}

} // namespace
} // namespace od
