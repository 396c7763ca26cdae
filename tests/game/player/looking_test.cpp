/*
 * Checks how the view turns by finger, by look axes and by an automatic turn to a target, and how
 * walking, strafing and landing move the eyes. Angles are read from the rig's eyes, since these
 * carry the final view. The automatic turn can take the manual control away through CANROTATE, so
 * several tests end with a fresh drag that must turn the view by its exact amount, proving that
 * control came back.
 */
#include "platform/animation/animator.h"
#include "platform/ui/elements.h"
#include "platform/ui/touch_controls.h"
#include "tests/game/player/player_test.h"

namespace od {
namespace {

class Looking : public PlayerTest {
protected:
    // Signed difference from 0, so a view 30 degrees to the left reads as -30 and not as 330.
    float yaw() const { return deltaAngle(0, eyes->euler().y); }
    float pitch() const { return deltaAngle(0, eyes->euler().x); }
    float roll() const { return deltaAngle(0, eyes->euler().z); }

    SceneObject& turnTo(Vec3 point, bool suspendManual = true) {
        SceneObject& target = createObject("target");
        target.setPosition(point);
        look->playerAutoRotateandFaceTargetobject(target, 170, suspendManual);
        return target;
    }

    float aimError(Vec3 point) const {
        return angleBetween(eyes->forward(), point - eyes->position());
    }

    /// Whether a drag turns the view by its own amount, with no jump.
    bool followsTheFinger() {
        // The look axes turn the view by 3 degrees per unit, so a drag of 5 must give 15. A view
        // that is still locked gives 0, and an automatic turn still under way adds its own share.
        const Vec2 before(yaw(), pitch());
        dragLook({5, 0});
        runFor(0.3s);
        return std::abs(deltaAngle(before.x + 15, yaw())) < 0.1f &&
               std::abs(pitch() - before.y) < 0.1f;
    }
};

TEST_F(Looking, TheViewFollowsAFingerAtOnceAndWithoutOvershoot) {
    for (const double rate : kFrameRates) {
        SCOPED_TRACE(rate);
        restartAt(rate);
        addArea(addCanvas("controls", 0), "pad", filling()).add<LookPad>();
        pointer(Phase::Down, {400, 400});
        pointer(Phase::Move, {760, 220});
        EXPECT_GT(yaw(), 2);
        float last = yaw();
        // The exchange stores the new yaw and returns the previous one, so each frame is held
        // against the one before; a single step backwards would mean an overshoot.
        watchFor(0.1s, [&] { ASSERT_GE(yaw(), std::exchange(last, yaw())); });
        EXPECT_NEAR(yaw(), 60, 2.5f);
        runFor(0.3s);
        EXPECT_NEAR(yaw(), 60, 0.01f);
        EXPECT_NEAR(pitch(), -30, 0.01f);
        EXPECT_NEAR(body->euler().y, 60, 0.01f);
    }
}

TEST_F(Looking, ThePitchIsClampedAndALockedOrPausedViewStandsStill) {
    look->useSlerpCam = true;
    // Asks for 300 degrees of pitch, far past the stop at 80.
    dragLook({0, -100});
    runFor(1s);
    EXPECT_NEAR(pitch(), 80, 0.01f);

    look->CANROTATE = false;
    // Dragged while locked, and below while paused. Both drags must be dropped, not saved up: the
    // yaw is still 0 half a second after control and time are back.
    dragLook({10, 0});
    look->CANROTATE = true;
    clocks().setTimeScale(0);
    dragLook({10, 0});
    clocks().setTimeScale(1);
    runFor(0.5s);
    EXPECT_NEAR(yaw(), 0, 0.01f);
}

TEST_F(Looking, AnAutoLookTurnsAtItsSpeedIgnoresDragsAndHandsOverWithoutAJump) {
    const Vec3 target(-3, 3, -3);
    turnTo(target);
    EXPECT_FALSE(look->CANROTATE);
    look->CANROTATE = true; // As when the controls are given back meanwhile.
    // The target lies at yaw -135. At 170 degrees a second, half a second covers 85 of them, so
    // the turn is still running at the check below. The drags push the other way and must leave no
    // trace.
    for (int frame = 1; frame < 30; ++frame) dragLook({10, -10});
    EXPECT_NEAR(yaw(), -85, 4);
    runFor(0.5s);
    EXPECT_LT(aimError(target), 0.5f);
    EXPECT_TRUE(followsTheFinger());
}

TEST_F(Looking, AnAutoLookEndsHoweverThePlayerWalks) {
    for (const double rate : {20.0, 144.0}) {
        for (const Vec2& push : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1)}) {
            for (const Vec3& ahead : {Vec3(0.8f, -0.1f, 0), Vec3(2, 0, -2)}) {
                restartAt(rate);
                pushStick(push);
                runFor(0.5s);
                // The stick steers by the view, so a turning view bends the walk and the bearing
                // of the target keeps changing. The target 0.8 away is the harder one to settle on
                // and gets the longer limit.
                turnTo(body->position() + ahead);
                const Duration limit = ahead.x > 1 ? 1.3s : 2.3s;
                EXPECT_TRUE(runUntil([&] { return look->CANROTATE; }, limit))
                    << rate << " fps, push " << push.x << " " << push.y << ", " << ahead.x;
            }
        }
    }
}

TEST_F(Looking, ANewAutoLookReplacesTheRunningOne) {
    for (const bool suspendManual : {true, false}) {
        restartAt(60);
        turnTo({5, 1, -1});
        runFor(0.3s);
        turnTo({-5, 1, 1}, suspendManual);
        // The first turn has covered about 50 degrees to the right and the new target lies near
        // yaw -79, some 130 degrees back. That takes about 0.76 s, so the new turn is still
        // running after 0.5 s, when its own suspendManual has to decide the lock, and is done
        // after 1 s.
        runFor(0.5s);
        EXPECT_EQ(look->CANROTATE, !suspendManual);
        runFor(0.5s);
        EXPECT_LT(aimError({-5, 1, 1}), 0.5f);
        EXPECT_TRUE(followsTheFinger());
    }
}

TEST_F(Looking, NoInterruptionLeavesTheViewLocked) {
    const Vec3 behind(0, 1, -5);
    const std::vector<Action> stories{
        [&] {
            turnTo({0, 9, 0});
        },
        [&] { turnTo(behind).destroy(); },
        [&] { look->playerAutoRotateandFaceTargetobject({}, 170, true); },
        [&] { look->playerAutoRotateandFaceTargetobject(floor, 0, true); },
        [&] {
            // One turn is cut off by hiding the body and another is asked for while it is hidden.
            // Neither may keep the lock once the body shows again.
            turnTo(behind);
            runFor(0.2s);
            body->hide();
            turnTo(behind);
            runFor(0.2s);
            body->show();
        },
        [&] {
            look->CANROTATE = false;
            turnTo({1, 1, 5}, false);
            look->CANROTATE = true;
        },
    };
    for (std::size_t i = 0; i < stories.size(); ++i) {
        restartAt(60);
        runFrames();
        stories[i]();
        runFor(0.2s);
        EXPECT_TRUE(followsTheFinger()) << "story " << i;
    }
}

TEST_F(Looking, TheHeadBobsGentlyAndOnlyWhileWalking) {
    watchFor(0.5s, [&] { ASSERT_NEAR(eyes->position().y, kEyeHeight, 1e-3f); });
    pushStick({0, 1});
    Vec3 reach(0);
    // The walk runs along +Z, so x and y hold nothing but the bob. The z part grows with the
    // distance walked and is not checked.
    watchFor(2s, [&] { reach = glm::max(reach, glm::abs(eyes->position() - kUp * kEyeHeight)); });
    EXPECT_NEAR(reach.x, 0.01f, 0.002f);
    EXPECT_NEAR(reach.y, 0.024f, 0.002f);
}

TEST_F(Looking, StrafingRollsTheViewUpToItsLimit) {
    look->tiltCamSlightly = true;
    for (const float side : {1.0f, -1.0f, 0.0f}) {
        pushStick({side, 0});
        watchFor(1.5s, [&] { ASSERT_LE(std::abs(roll()), 2.001f); });
        EXPECT_NEAR(roll(), 2 * side, 0.02f);
    }
}

class Landing : public PlayerTest {
protected:
    void drop() {
        putFeetAt({0, 1, 0});
        // Right after the move the flag may still be set from the floor. Without this wait for it
        // to clear, the next one could end at once, before the fall.
        ASSERT_TRUE(runUntil([&] { return !movement->isGrounded; }));
        ASSERT_TRUE(runUntil([&] { return movement->isGrounded; }));
    }

    /// The furthest that the eyes sink in the body during the next half second.
    float dipDepth() {
        const float start = eyes->localPosition().y;
        float depth = 0;
        watchFor(0.5s, [&] { depth = std::max(depth, start - eyes->localPosition().y); });
        return depth;
    }
};

TEST_F(Landing, SoundsAndDipsUnlessThePlayerCrouches) {
    drop();
    EXPECT_NEAR(dipDepth(), 0.04f, 0.015f);
    EXPECT_NEAR(eyes->position().y, kEyeHeight, 0.01f);
    EXPECT_EQ(audio().timesPlayed("Landing"), 1);

    movement->isCrouching = true;
    drop();
    EXPECT_LT(dipDepth(), 0.005f);
    EXPECT_EQ(audio().timesPlayed("Landing"), 1);
}

TEST_F(Landing, TheKickBackTakesTheDipsPlace) {
    Animator& animator = body->add<Animator>();
    animator.addState("still");
    animator.addState("kick");
    animator.addTransition({.to = "kick", .when = "DoJumpKickBack"});
    look->useJumpKickBackAnimation = true;
    drop();
    EXPECT_LT(dipDepth(), 0.005f);
    EXPECT_EQ(animator.state(), "kick");
}

TEST_F(Landing, TheHeadBobsAgainAfterADipWasCutShort) {
    drop();
    body->hide();
    body->show();
    pushStick({0, 1});
    // Half of the sideways reach of 0.01 that the bob has in a normal walk.
    EXPECT_TRUE(runUntil([&] { return eyes->localPosition().x > 0.005f; }, 2s));
}

} // namespace
} // namespace od
