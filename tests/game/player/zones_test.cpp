/*
 * Checks the zones that change how the player moves: a climbing zone and a pool of water. The
 * tests place the player in or out of a trigger box, run frames, and read the movement's state,
 * the sounds, and the effects that the water puts into the world. For the view under water, frames
 * are also rendered offscreen and their pixels compared, because blur and shadows show only in the
 * picture.
 */
#include "game/player/zelko_player_climb_enter.h"
#include "game/player/zelko_under_water_effects.h"
#include "game/player/zelko_water_zone.h"
#include "platform/core/screen.h"
#include "platform/desktop/window.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "tests/game/player/player_test.h"

namespace od {
namespace {

using Climbing = PlayerTest;

TEST_F(Climbing, TheZoneHoldsThePlayersHeightAndLeavingStopsItDead) {
    BoxCollider& zone = addBox("ladder", {0, 5, 0}, {2, 2, 2});
    zone.isTrigger = true;
    zone.object().add<Zelko_Player_ClimbEnter>();
    // The zone reaches from height 4 to 6, so the feet start at its lower face. A second later
    // they must still be there, although nothing is under them.
    putFeetAt({0, 4, 0});
    runFor(1s);
    EXPECT_EQ(movement->playerState, Zelko_PlayerMovement::PlayerStates::Climb_3);
    EXPECT_NEAR(feet().y, 4, 0.01f);

    pushStick({0, 1});
    runFor(0.2s);
    // From rest, 0.2 s at an acceleration of 25 gives a speed of 5.
    EXPECT_NEAR(movement->velocity().z, 25 * 0.2f, 0.6f);
    ASSERT_TRUE(runUntil([&] { return !movement->canClimb; }, 1s));
    // The stick is still pushed forward, so the stop comes from leaving the zone and not from the
    // input.
    EXPECT_EQ(movement->velocity(), Vec3(0));
    runFor(2s);
    EXPECT_NEAR(feet().y, 0, 0.01f);
}

/// A pool whose surface is at height 10, far above the floor.
class Swimming : public PlayerTest {
protected:
    Swimming() {
        pool.isTrigger = true;
        plane.setPose({{0, 10, 0}, fromEuler({90, 0, 0})});
        water.waterPlane = plane;
        water.playerCamera = water.imageEffectsCamera = eyes;
        water.waterEnterSplash = addTemplate("enter splash");
        water.waterStaticRipple = addTemplate("ripple");
        water.waterMovementSplash = addTemplate("splash");
        water.waterEnterSound = loadSound("Cash");
        water.waterExitSound = loadSound("Error");
        water.playerUnderWaterSoundEffect = loadSound("Email");
        water.playerWaterMovementSoundOnWaterSurface = {loadSound("ButtonClick")};

        // The floating body's origin is just under the surface, so the eyes must be near it.
        eyes->setLocalPosition({0, 0.3f, 0});
        look->eyeHeightRatio = 0.8f;
    }

    static SceneObject& addTemplate(std::string name) {
        SceneObject& effect = createObject(std::move(name));
        // The template shares its name with the effects made from it. Kept hidden, it is not what
        // find() returns in these tests, so a hit means that an effect is playing.
        effect.hide();
        effect.add<ParticleSystem>().duration = 0.5f;
        return effect;
    }

    // Centred at 7 and 6 high, the water reaches from 4 to 10, which leaves dry space between its
    // bottom and the floor. These members are set up in the order written, before the
    // constructor's body runs, and the water needs the pool first.
    BoxCollider& pool = addBox("pool", {0, 7, 0}, {40, 6, 40});
    Zelko_WaterZone& water = pool.object().add<Zelko_WaterZone>();
    SceneObject& plane = createObject("plane");
    Zelko_UnderWaterBlurEffect& blur = eyes->add<Zelko_UnderWaterBlurEffect>();
    Component& displace = eyes->add<Zelko_UnderWaterDisplaceEffect>();
};

TEST_F(Swimming, OnlyAFastEntrySplashesAndTheSplashOutlastsItsParticlesByASecond) {
    // Placed just under the surface with no speed: the player swims and the entry sound plays, but
    // there is no splash.
    putFeetAt({0, 9.5f, 0});
    runFrames(3);
    EXPECT_TRUE(movement->isSwimming);
    EXPECT_FALSE(world().find("enter splash"));

    movement->dragWhileJumping = 0;
    putFeetAt({2, 12, 0});
    runFrames(3);
    EXPECT_EQ(audio().timesPlayed("Error"), 1);
    ASSERT_TRUE(runUntil([&] { return movement->isSwimming; }));
    EXPECT_EQ(audio().timesPlayed("Cash"), 2);
    // The particles last 0.5 s and the splash one second more, so it is due to go at 1.5 s: still
    // there at 1.4, gone at 1.6. It lies at the surface, above the point of entry.
    runFor(1.4s);
    EXPECT_THAT(world().find("enter splash")->position(), IsNear(Vec3(2, 10, 0)));
    runFor(0.2s);
    EXPECT_FALSE(world().find("enter splash"));
}

TEST_F(Swimming, AtTheSurfaceThePlayerFloatsRipplesWhenStillAndSplashesWhenMoving) {
    putFeetAt({0, 9.5f, 0});
    runFor(4s);
    EXPECT_NEAR(body->position().y, 9.9f, 0.01f);
    EXPECT_TRUE(movement->playerOnWaterSurface && movement->canJumpOnWaterSurface);
    EXPECT_TRUE(world().find("ripple"));
    EXPECT_FALSE(world().find("splash"));

    pushStick({0, 1});
    runFor(2s);
    EXPECT_NEAR(movement->velocity().z, 2.7f, 0.05f);
    EXPECT_FALSE(world().find("ripple"));
    EXPECT_TRUE(world().find("splash"));
    EXPECT_EQ(audio().timesPlayed("ButtonClick"), 5);
}

/// The same pool, drawn as the office draws it: the main camera takes the view of the rig's
/// virtual camera, and the rig's look camera and image effects sit on the rig. Ahead of the player
/// a thing hangs over a card on the floor.
class SwimmingInSight : public Swimming {
protected:
    SwimmingInSight() {
        screen().size = {64, 64};
        Window::open(WindowMode::Offscreen);
        SceneObject& main = createObject("MainCamera");
        main.add<Camera>();
        main.add<CameraDirector>();
        blur.Iterations = 2;
        blur.DownRes = 2;
    }

    static SceneObject& card(float size) {
        SceneObject& card = createObject("Card");
        // Unlit, so that lighting does not colour the card.
        const auto material = std::make_shared<Material>(Material{.unlit = true});
        card.add<MeshRenderer>().parts = {{Mesh::quad(), material}};
        card.setLocalScale(Vec3(size));
        card.setEuler({90, 0, 0});
        return card;
    }

    static Bitmap shot() { return Run::get<Renderer>().capture(); }

    void placeAhead() {
        // Slightly above the floor, so that the card does not share a plane with it. The caster
        // has to be told the same height for its shadow to fall on the card.
        const Vec3 ahead = feet() + Vec3(0, 0.01f, 3);
        ground.setPosition(ahead);
        thing.object().setPosition(ahead + kUp * 0.5f);
        thing.groundHeight = ahead.y;
    }

    bool shadowShows() {
        const Bitmap shaded = shot();
        // Switches off the caster but not the mesh of the thing. No frame runs between the two
        // pictures, so a difference in their bytes is the shadow.
        thing.setEnabled(false);
        const Bitmap plain = shot();
        thing.setEnabled(true);
        return shaded.bytes != plain.bytes;
    }

    /// Whether no two neighbouring pixels differ by much, although the card's edges are sharp.
    static bool isBlurred() {
        const Bitmap picture = shot();
        int steepest = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            // Starts at 1 because each pixel is compared with its left neighbour, and in the first
            // channel alone.
            for (int x = 1; x < picture.size.x; ++x) {
                steepest =
                    std::max(steepest, std::abs(picture.at({x, y})[0] - picture.at({x - 1, y})[0]));
            }
        }
        return steepest < 64;
    }

    SceneObject& ground = card(2);
    ShadowCaster& thing = card(0.4f).add<ShadowCaster>();
};

TEST_F(SwimmingInSight, UnderWaterTheViewIsDressedAndLeavingPutsEverythingBack) {
    // A density of its own, different from the 0.2 under water, shows that leaving restores the
    // old value and not some default.
    fog().density = 0.05f;
    const auto expectSubmerged = [&](bool under) {
        EXPECT_EQ(movement->isPlayerUnderWater, under);
        EXPECT_EQ(movement->decreaseOxygen, under);
        EXPECT_EQ(blur.enabled(), under);
        EXPECT_EQ(displace.enabled(), under);
        EXPECT_EQ(fog().enabled, under);
        EXPECT_EQ(fog().density, under ? 0.2f : 0.05f);
        EXPECT_EQ(audio().isPlaying("Email"), under);
        EXPECT_THAT(plane.forward(), IsNear(under ? kUp : kDown));
        // The player has moved since the last check, so the card and the thing must be brought
        // back into view before the pictures are taken.
        placeAhead();
        EXPECT_EQ(isBlurred(), under);
        EXPECT_EQ(shadowShows(), !under);
        // Holds in both states: the shadow goes away under water while the shared shadow distance
        // keeps its default.
        EXPECT_EQ(qualitySettings().shadowDistance, QualitySettings{}.shadowDistance);
    };

    putFeetAt({0, 6, 0});
    // Long enough to show that a diver neither sinks nor rises, and that the sound was started
    // once and is still playing.
    runFor(5s);
    expectSubmerged(true);
    EXPECT_NEAR(feet().y, 6, 0.1f);
    EXPECT_EQ(audio().timesPlayed("Email"), 1);

    // The floor lies below the bottom of the pool, so this takes the player out of the water in a
    // single move.
    putFeetAt({0, 0, 0});
    runFor(0.2s);
    expectSubmerged(false);
    EXPECT_FALSE(movement->isSwimming);
}

} // namespace
} // namespace od
