/*
 * Drives four small components that live around the player: leg animation, a legs camera, a
 * follower and a pickup. Each test attaches its component to the shared rig or to an object of its
 * own, changes the input or the player's flags, runs frames and reads back what happened to
 * animators, cameras, positions or sounds. The component's settings are written before its first
 * frame runs.
 */
#include "game/player/zelko_item_pickup.h"
#include "game/player/zelko_legs.h"
#include "game/player/zelko_legs_cam.h"
#include "game/player/zelko_player_follow.h"
#include "tests/game/player/player_test.h"

namespace od {
namespace {

using Kit = PlayerTest;

TEST_F(Kit, TheLegsWalkFallAndSwimWithThePlayer) {
    SceneObject& legs = body->addChild("legs");
    Animator& animator = legs.add<Animator>();
    animator.addState("idle");
    legs.add<Zelko_Legs>();
    // Joins the names of the flags that are on, so one comparison shows both that the expected
    // flag is set and that the other three are not.
    const auto raised = [&] {
        runFor(0.2s);
        std::string names;
        for (const char* name : {"isWalking", "isJumping", "isSwimming", "isClimbing"}) {
            if (animator.getBool(name)) names += name;
        }
        return names;
    };

    pushStick({-0.5f, 1});
    EXPECT_EQ(raised(), "isWalking");
    EXPECT_EQ(animator.getFloat("Horizontal"), -0.5f);
    putFeetAt({0, 20, 0});
    EXPECT_EQ(raised(), "isJumping");
    // Nothing is reset between the steps, which shows the rank: swimming wins over the fall, and
    // climbing wins over swimming.
    movement->isSwimming = true;
    EXPECT_EQ(raised(), "isSwimming");
    movement->canClimb = true;
    EXPECT_EQ(raised(), "isClimbing");
}

TEST_F(Kit, TheLegsCameraSwapsBothCamerasMasksWhileSwimming) {
    Camera& main = createObject("main").add<Camera>();
    main.cullingMask = {Layer::Default};
    Camera& overlay = createObject("overlay").add<Camera>();
    overlay.order = 1;
    auto& legsCam = overlay.object().add<Zelko_LegsCam>();
    legsCam.legsLayer = {Layer::Body};
    legsCam.playerCameraCullingMask = LayerMask::all();

    movement->isSwimming = true;
    runFrames();
    EXPECT_EQ(main.cullingMask, LayerMask::all());
    EXPECT_EQ(overlay.clearMode, ClearMode::Nothing);
    movement->isSwimming = false;
    runFrames();
    EXPECT_EQ(main.cullingMask, LayerMask{Layer::Default});
    EXPECT_EQ(overlay.cullingMask, LayerMask{Layer::Body});
    EXPECT_EQ(overlay.clearMode, ClearMode::DepthOnly);
}

TEST_F(Kit, AFollowerTrailsThePlayerOnItsChosenAxesUntilThePlayerDies) {
    Zelko_SpawnManager& life = body->add<Zelko_SpawnManager>();
    SceneObject& follower = createObject("follower");
    auto& follow = follower.add<Zelko_PlayerFollow>();
    follow.offset = {0, 5, 0};
    follow.timeToReachTargetPosition = follow.timeToReachTargetRotation = 0.1f;
    follow.unfollowPlayerOnDeath = true;

    putFeetAt({3, 0, 4});
    // A drag of -10 turns the view to yaw -30, read as 330. The short way there keeps the
    // follower's forward z at cos 30 = 0.87 or more, while the long way would pass through -1.
    dragLook({-10, 0});
    watchFor(1s, [&] { ASSERT_GT(follower.forward().z, 0.8f) << "it went the long way round"; });
    EXPECT_THAT(follower.position(), IsNear(Vec3(3, 5 + kPlayerOriginHeight, 0), 0.01f));
    EXPECT_NEAR(follower.euler().y, 330, 0.1f);

    life.hasDied = true;
    putFeetAt({9, 0, 0});
    runFor(1s);
    EXPECT_NEAR(follower.position().x, 3, 0.01f);
}

TEST_F(Kit, APickupSoundsAndIsUsedUp) {
    auto& pickup = createObject("pickup").add<Zelko_ItemPickup>();
    pickup.increaseAmount = -5;
    pickup.pickupSound = loadSound("Cash");
    runFrames();
    EXPECT_EQ(pickup.increaseAmount, 5);
    pickup.Pickup();
    EXPECT_FALSE(pickup.object().isShown());
    EXPECT_TRUE(audio().isPlaying("Cash"));
}

} // namespace
} // namespace od
