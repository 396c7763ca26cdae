/*
 * Checks the player's movement on flat floors, walls, slopes and ledges, in the air, lowered, dead
 * and as a flying spectator. The tests feed the stick, keys or a starting velocity, run frames,
 * and compare feet, velocity and state flags with numbers that follow from the geometry. Many
 * repeat the same story at several frame rates with a rebuilt rig, because the result must not
 * depend on the step length. Waiting on the grounded flag separates leaving the ground from
 * landing on it.
 */
#include "game/interaction/player_controller.h"
#include "platform/render/virtual_camera.h"
#include "platform/ui/elements.h"
#include "platform/ui/touch_controls.h"
#include "tests/game/player/player_test.h"

namespace od {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using PlayerStates = Zelko_PlayerMovement::PlayerStates;
using PlayerType = Zelko_PlayerMovement::PlayerType;

using Walking = PlayerTest;

TEST_F(Walking, ThePaceIsEvenAndTheSameAtEveryFrameRate) {
    for (const double rate : kFrameRates) {
        SCOPED_TRACE(rate);
        restartAt(rate);
        pushStick({0, 1});
        runFor(0.5s);
        Vec3 last = eyes->position();
        watchFor(3s, [&] {
            // Speed as the eyes show it, from one frame to the next, so a stutter that an average
            // would hide fails here. The head bob is included, hence the 0.2 allowed sideways and
            // up.
            const Vec3 speed = (eyes->position() - last) * float(rate);
            last = eyes->position();
            ASSERT_NEAR(speed.z, 2.75f, 0.1f);
            ASSERT_LT(std::hypot(speed.x, speed.y), 0.2f);
        });

        const Vec3 released = feet();
        pushStick({0, 0});
        // At 2.75 a second, 0.3 s without braking would cover 0.8, so the limit of 0.35 demands a
        // prompt stop.
        runFor(0.3s);
        EXPECT_EQ(movement->velocity(), Vec3(0));
        EXPECT_THAT(feet(), IsNear(released, 0.35f));
    }
}

TEST_F(Walking, TheStickSteersByTheViewWhateverItsPitch) {
    // Yaw 90 and pitch 60 downwards: forward on the stick is now +X and right is -Z. Looking at
    // the floor must not shorten the step, and a stick pushed by 0.3 must reach the same 2.5 as a
    // full one.
    dragLook({30, -20});
    runFor(0.5s);
    pushStick({0, 0.3f});
    runFor(1s);
    EXPECT_THAT(movement->velocity(), IsNear(Vec3(2.5f, 0, 0), 0.01f));
    pushStick({1, 0});
    runFor(1s);
    EXPECT_THAT(movement->velocity(), IsNear(Vec3(0, 0, -2.5f), 0.01f));
}

TEST_F(Walking, ThePlayerSlidesAlongAWallOfSeveralPieces) {
    for (const double rate : kFrameRates) {
        for (const float sideways : {0.3f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{} fps, {} sideways", rate, sideways));
            restartAt(rate);
            for (int piece = 0; piece < 8; ++piece) {
                // Eight pieces side by side, with a seam every 1.5 on which a sliding body could
                // catch. Their face is at z = 1, and the feet stay at 0.7, which leaves 0.3 for
                // the body's radius.
                addBox("wall", {1.5f * piece, 1.5f, 1.1f}, {1.5f, 3, 0.2f});
            }
            pushStick({sideways, 1});
            runFor(1s);
            watchFor(3s, [&] {
                // Along the wall only the sideways share of the push is left: for 0.3 it is 0.29
                // of 2.8, about 0.8, and for 1 it is 0.71 of it, about 2.
                ASSERT_GT(movement->velocity().x, 2.8f * glm::normalize(Vec2(sideways, 1)).x);
                ASSERT_NEAR(feet().z, 0.7f, 0.01f);
                ASSERT_NEAR(feet().y, 0, 0.002f);
                ASSERT_TRUE(movement->isWalking);
            });
        }
    }
}

TEST_F(Walking, FurnitureIsRoundedAtItsCornersAndNeverClimbed) {
    for (const double rate : kFrameRates) {
        SCOPED_TRACE(rate);
        restartAt(rate);
        // The desk begins at x = 0.1, so a body of radius 0.3 walking along x = 0 hits its corner
        // and has to slip round to the left. The bench spans the whole way, and its face at z = 5
        // stops the feet at 4.7.
        addBox("desk, caught by its corner", {0.85f, 0.375f, 2}, {1.5f, 0.75f, 1});
        addBox("bench, met head on", {0, 0.2f, 5.25f}, {6, 0.4f, 0.5f});
        pushStick({0, 1});
        watchFor(2.6s, [&] {
            ASSERT_TRUE(movement->isGrounded);
            ASSERT_NEAR(feet().y, 0, 0.002f);
        });
        const Vec3 stopped = eyes->position();
        // The stick is still pushed, so this also shows that the view neither trembles nor bobs
        // against the bench.
        watchFor(1s, [&] { ASSERT_THAT(eyes->position(), IsNear(stopped)); });
        EXPECT_NEAR(feet().z, 4.7f, 0.002f);
    }
}

TEST_F(Walking, AHiddenPlayerComesBackAtRestWhereverItWasPut) {
    for (const float height : {0.0f, 0.02f, 2.0f, -0.5f}) {
        SCOPED_TRACE(height);
        restartAt(30);
        pushStick({0, 1});
        runFor(1s);
        body->hide();
        // Released while the body is hidden: a walk remembered from before would carry the player
        // away from (5, 5) after it shows again. The heights put it on the floor, just above it,
        // in the air and half a metre into it.
        pushStick({0, 0});
        runFor(1s);
        putFeetAt({5, height, 5});
        body->show();
        runFor(2s);
        EXPECT_THAT(feet(), IsNear(Vec3(5, 0, 5), 0.006f));
        pushStick({0, 1});
        runFor(1s);
        EXPECT_GT(feet().z, 7.4f);
    }
}

TEST_F(Walking, TheHandsSwingOnlyWhileThePlayerWalks) {
    Animator& hands = eyes->addChild("hands").add<Animator>();
    hands.addState("idle");
    createObject("controller").add<PlayerController>().playerAnimator = hands;
    pushStick({0, 1});
    runFor(0.2s);
    EXPECT_TRUE(hands.getBool("IsStartWalk"));
    // The stick stays pushed, so the swing has to follow the real walk and not the input.
    movement->CANMOVE = false;
    runFor(0.2s);
    EXPECT_FALSE(hands.getBool("IsStartWalk"));
    EXPECT_LT(glm::length(movement->velocity()), 0.3f);
}

TEST_F(Walking, RetardationBrakesAPlayerThatHasNoDrag) {
    // With no immediate stop and no drag, retardation is left to do the braking. It must work
    // gradually: more than 1 of the speed of 2 remains after 0.1 s, but almost nothing after 0.7
    // s.
    movement->stopImmediately = false;
    movement->playerDrag = 0;
    runFrames(5);
    movement->body()->setVelocity({2, 0, 0});
    runFor(0.1s);
    EXPECT_GT(movement->velocity().x, 1);
    runFor(0.6s);
    EXPECT_LT(movement->velocity().x, 0.1f);
}

class Slopes : public PlayerTest {
protected:
    /// Tilts the floor so that it rises towards +Z, and waits until the player stands on it.
    void standOnSlope(float degrees) {
        // A positive pitch points down, so the angle is negated to raise the +Z side.
        floor->setEuler({-degrees, 0, 0});
        putFeetAt({0, 0.6f, 0});
        ASSERT_TRUE(runUntil([&] { return !movement->isGrounded; }));
        ASSERT_TRUE(runUntil([&] { return movement->isGrounded; }));
    }
};

TEST_F(Slopes, ThePlayerKeepsToARampUpAndDown) {
    standOnSlope(20);
    for (const float direction : {1.0f, -1.0f}) {
        // Read anew on each pass, because the way down starts where the way up ended. Multiplying
        // by the direction makes both climbs count as positive.
        const float start = feet().y;
        pushStick({0, direction});
        watchFor(2s, [&] { ASSERT_TRUE(movement->isGrounded); });
        EXPECT_GT((feet().y - start) * direction, 1);
    }
}

TEST_F(Slopes, SteepGroundMakesThePlayerSlideOnlyWhenThatIsAllowed) {
    movement->groundCheckDistance = 0.1f;
    standOnSlope(50);
    runFor(0.5s);
    // Taken after half a second of settling. The player must then hold its height on 50 degrees,
    // so the drop measured further down comes from the switch alone.
    const float start = feet().y;
    runFor(0.5s);
    EXPECT_NEAR(feet().y, start, 0.01f);

    movement->allowSliding = true;
    runFor(0.5s);
    EXPECT_TRUE(movement->isSliding);
    EXPECT_LT(feet().y, start - 1);
}

class Ledges : public PlayerTest {
protected:
    /// Replaces the floor with one that ends at z = 2, where a ramp falls away at 30 degrees. Its
    /// top edge lies `drop` below the floor.
    void buildLedge(float drop) {
        floor->destroy();
        // Centred at z = -8 and 20 long, the box ends at z = 2, and its top face lies at height 0.
        addGround({0, -0.25f, -8}, {6, 0.5f, 20});
        SceneObject& ramp = addGround({}, {6, 0.5f, 8}).object();
        ramp.setEuler({30, 0, 0});
        // A box is placed by its centre. Going half its length down the slope and half its
        // thickness below the surface puts the upper edge exactly at z = 2, `drop` under the
        // floor.
        ramp.setPosition(Vec3(0, -drop, 2) + ramp.forward() * 4.0f - ramp.up() * 0.25f);
        // Fast enough to leave the ground at the edge.
        movement->maximumWalkSpeed = 6;
        movement->playerDrag = 2;
    }

    static BoxCollider& addGround(Vec3 center, Vec3 size) {
        BoxCollider& box = addBox("ground", center, size);
        box.object().layer = Layer::Ground;
        return box;
    }

    /// Degrees below the horizontal at which the body moves.
    float dip() const {
        const Vec3 v = movement->velocity();
        return glm::degrees(std::atan2(-v.y, std::hypot(v.x, v.z)));
    }
};

TEST_F(Ledges, OnItsFirstStepInTheAirThePlayerFollowsTheGroundBelowAtEveryFrameRate) {
    for (const double rate : kFrameRates) {
        for (const float drop : {0.0f, 0.1f}) {
            SCOPED_TRACE(fmt::format("{} fps, {} m down", rate, drop));
            restartAt(rate);
            buildLedge(drop);
            runFor(0.2s);
            pushStick({0, 1});
            ASSERT_TRUE(runUntil([&] { return !movement->isGrounded; }, 3s));
            float steepest = dip();
            // One frame at 20 fps and nine at 144. Falling freely for 0.06 s at 2.5 gravities adds
            // a speed of about 1.5, which is 14 degrees at a forward speed of 6. Reaching 28
            // therefore takes a step that follows the ramp's 30.
            watchFor(0.06s, [&] { steepest = std::max(steepest, dip()); });
            EXPECT_GT(steepest, 28);
        }
    }
}

TEST_F(Walking, InTheAirGravityIsShapedByTheWayTheBodyMovesAndTheJumpButton) {
    using M = Zelko_PlayerMovement;
    // Makes a set-up step from a member and a value, so a row of the table can name the one
    // setting it changes.
    const auto set = [](auto M::*field, auto value) {
        return [=](M& movement) { movement.*field = value; };
    };
    const auto nothing = [](M& /*movement*/) {};
    const struct {
        const char* story;
        std::function<void(M&)> setUp;
        // The sign picks the case: -0.01 is barely falling, while 6 is still above 2 after 0.2 s
        // at double gravity, so a rising body keeps rising for the whole measurement.
        float upwards;
        bool jumpHeld;
        bool stickPushed;
        float gravities;
        // Extra downward speed on top of gravity, expected where a standing body with friction is
        // pushed.
        float kick;
    } cases[] = {
        {"falling", nothing, -0.01f, false, false, 2.5f, 0},
        {"falling crouched", set(&M::isCrouching, true), -0.01f, false, false, 1, 0},
        {"falling prone", set(&M::isProne, true), -0.01f, false, false, 1, 0},
        {"falling without the multiplier", set(&M::useFallMultiplier, false), -0.01f, false, false,
         1, 0},
        {"rising", nothing, 6, false, false, 2, 0},
        {"rising with the jump held", nothing, 6, true, false, 1, 0},
        {"rising crouched", set(&M::isCrouching, true), 6, false, false, 1, 0},
        {"rising with no low jump", set(&M::jumpForceDependsOnTheTimeJumpButtonPressed, false), 6,
         false, false, 1, 0},
        {"at a standstill, pushing, with friction", set(&M::playerDynamicFriction, 1.0f), -0.01f,
         false, true, 2.5f, 2},
        {"at a standstill, pushing, without friction", nothing, -0.01f, false, true, 2.5f, 0},
        {"at a standstill with friction", set(&M::playerDynamicFriction, 1.0f), -0.01f, false,
         false, 2.5f, 0},
    };
    for (const auto& [story, setUp, upwards, jumpHeld, stickPushed, gravities, kick] : cases) {
        SCOPED_TRACE(story);
        restartAt(50);
        // Drag would also change the speed, and the sum at the end counts gravity and the kick
        // alone.
        movement->dragWhileJumping = 0;
        setUp(*movement);
        putFeetAt({0, 50, 0});
        runFrames(2);
        ASSERT_FALSE(movement->isGrounded);

        input().setAxis("Jump", jumpHeld ? 1 : 0);
        pushStick({0, stickPushed ? 1 : 0});
        // Replaces the speed gained in the two frames of falling, so that each case starts from
        // its own value.
        movement->body()->setVelocity(kUp * upwards);
        runFor(0.2s);
        // Falling at 2.5 gravities for 0.2 s gives -4.9, and with the kick of 2 it gives -6.9.
        EXPECT_NEAR(movement->velocity().y - upwards, -9.81f * gravities * 0.2f - kick, 0.01f);
    }
}

TEST_F(Walking, ALoweredPlayerShrinksAboutItsFeetAndMovesSlowly) {
    struct Case {
        float Zelko_PlayerMovement::*ratio;
        PlayerStates state;
        float scale;
    };
    for (const Case& c :
         {Case{&Zelko_PlayerMovement::currentCrouchStandingRatio, PlayerStates::Crouch_1, 0.6f},
          Case{&Zelko_PlayerMovement::currentProneStandingRatio, PlayerStates::Prone_4, 0.1f}}) {
        restartAt(60);
        (*movement).*c.ratio = 0;
        // The height of the feet is worked out from the scale, so it stays at 0 during the change
        // only if the body's origin sinks in step with the shrinking.
        watchFor(3s, [&] { ASSERT_NEAR(feet().y, 0, 0.005f); });
        EXPECT_NEAR(body->scale().y, c.scale, 1e-3f);
        EXPECT_EQ(movement->playerState, c.state);
        EXPECT_THAT(body->descendant("Zelko_PlayerPivot").position(), IsNear(feet()));

        pushStick({0, 1});
        runFor(1s);
        EXPECT_NEAR(movement->velocity().z, 0.45f, 0.02f);
        EXPECT_FALSE(movement->isWalking);
    }
}

TEST_F(Walking, TheLensAndTheLeanEaseBack) {
    runFrames();
    movement->fpsCamera->fieldOfView = 80;
    movement->zRotation = 10;
    runFor(1.5s);
    EXPECT_NEAR(movement->fpsCamera->fieldOfView, 60, 0.01f);
    EXPECT_THAT(body->up(), IsNear(kUp));
}

TEST_F(Walking, ADeadPlayerNeitherWalksNorLooks) {
    body->add<Zelko_SpawnManager>().hasDied = true;
    pushStick({0, 1});
    dragLook({10, 10});
    runFor(1s);
    EXPECT_THAT(feet(), IsNear(Vec3(0)));
    EXPECT_THAT(eyes->forward(), IsNear(kForward));
}

TEST_F(Walking, MissingPartsAreReportedAndThePlayerStillWalks) {
    movement->footstepsDetectionMode =
        Zelko_PlayerMovement::FootstepsDetectionMode::basedOnTextures;
    runFrames();
    EXPECT_THAT(takeErrors(), ElementsAre("No Footsteps Manager Based On Texture is found!"));
    movement->playerMaterial = nullptr;
    pushStick({0, 1});
    runFrames(60);
    EXPECT_GT(feet().z, 2);
    // The missing manager is reported once and the missing material on each of the 60 frames, 61
    // lines together. Taking the errors does not empty the log, so the first one still counts.
    EXPECT_EQ(std::ssize(logLines()), 61);
    EXPECT_THAT(takeErrors(),
                Each("Player Physics Material not assinged in Player Movement Script!"));
}

TEST_F(Walking, ASpectatorFliesByTheJoystickAndFallsOnceItHasABodyAgain) {
    movement->playerType = PlayerType::spectator;
    movement->useJoystickInSpectatorMode = true;
    putFeetAt({0, 3, 0});
    runFrames();
    EXPECT_THAT(takeErrors(), ElementsAre("No Movement Joystick set in PlayerMovementScript!"));

    movement->movementJoystick = addArea(addCanvas("controls", 0), "stick", filling()).add<Stick>();
    // Turns the view to yaw 90, so W has to carry the player along +X. The height must stay at 3,
    // since a spectator does not fall.
    dragLook({30, 0});
    runFor(0.5s);
    key(Key::W, true);
    runFor(1s);
    key(Key::W, false);
    EXPECT_GT(feet().x, 2);
    EXPECT_THAT(feet(), IsNear(Vec3(feet().x, 3, 0), 0.01f));

    movement->playerType = PlayerType::rigidBodyPlayer;
    runFor(2s);
    EXPECT_NEAR(feet().y, 0, 0.01f);
    EXPECT_TRUE(world().find("Zelko_PlayerPivot"));

    movement->playerType = PlayerType::spectator;
    movement->useJoystickInSpectatorMode = false;
    runFrames();
    // The pivot goes with the walking body, and the stick is put away when the spectator no longer
    // uses it.
    EXPECT_FALSE(world().find("Zelko_PlayerPivot"));
    EXPECT_FALSE(movement->movementJoystick->object().isActive());
}

} // namespace
} // namespace od
