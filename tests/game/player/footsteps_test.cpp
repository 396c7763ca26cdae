/*
 * Checks which clips footsteps and landings play, and when. One component picks the surface by the
 * floor's tag and the other by its texture, on terrain or on a mesh, and both are called through
 * the same `Footsteps` interface. The fixture records the name of each clip that starts, and the
 * tests either walk with the stick or ask for single steps. A landing is different: the component
 * only leaves its clip with the player's movement, where the fixture reads it.
 */
#include <set>

#include "game/player/zelko_footsteps_manager.h"
#include "game/player/zelko_footsteps_system.h"
#include "platform/core/clocks.h"
#include "platform/physics/terrain.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/player/player_test.h"

namespace od {
namespace {

using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

class Steps : public PlayerTest {
protected:
    // Records sounds of any kind, so an unexpected one shows up in the lists as well.
    Steps() {
        audio().voiceStarted.add(tester, [this](const Voice& v) { heard.push_back(v.clip->name); });
    }

    /// The clips that a step starts.
    std::vector<std::string> step(Footsteps& footsteps) {
        // Empties the record first, so the result holds this step alone even after earlier steps
        // or a walk.
        heard.clear();
        footsteps.PlayFootStepSound();
        return heard;
    }

    // Nothing is played here. If the component finds no clip, the movement keeps the one it had,
    // and "none" means that it never had one.
    std::string landing(Footsteps& footsteps) {
        footsteps.SetLandingSound();
        return movement->landingSound ? movement->landingSound->name : "none";
    }

    // Switches the movement to textures before the new manager gets its first frames. Surfaces are
    // filled in by the caller afterwards.
    Zelko_FootstepsManager& useTextures() {
        movement->footstepsDetectionMode =
            Zelko_PlayerMovement::FootstepsDetectionMode::basedOnTextures;
        auto& manager = body->add<Zelko_FootstepsManager>();
        runFrames();
        return manager;
    }

    Zelko_FootstepsSystem& byTag = *body->get<Zelko_FootstepsSystem>();
    std::vector<std::string> heard;
};

TEST_F(Steps, WalkingSoundsAllFiveClipsAtAWalkersCadence) {
    runFor(1s);
    EXPECT_THAT(heard, IsEmpty());
    pushStick({0, 1});
    runFor(10s);
    // Each footfall starts two voices, so the count is halved. About 23 in 10 s is one every 0.44
    // s.
    EXPECT_NEAR(double(heard.size()) / 2, 23, 1);
    EXPECT_THAT(std::set(heard.begin(), heard.end()),
                ElementsAre("Footstep1", "Footstep2", "Footstep3", "Footstep4", "Footstep5"));
}

TEST_F(Steps, ALandingIsHeardOutAndTheStepsStartAgainOneFootfallLater) {
    // Whatever the step cycle stood at before the fall, the next footstep waits for the landing to
    // end and then comes a whole footfall after it: a little more than the 0.44 s of a steady walk,
    // for the player has lost speed in the air.
    for (const Duration before : {0.1s, 0.25s, 0.4s}) {
        SCOPED_TRACE(before.count());
        restartAt(60);
        pushStick({0, 1});
        runFor(before);
        // Lifts the player off the floor in mid-stride, so that a fall and a landing follow.
        putFeetAt(feet() + kUp * 1.0f);
        std::vector<std::pair<std::string, double>> sounds;
        audio().voiceStarted.add(tester, [&](const Voice& voice) {
            sounds.emplace_back(voice.clip->name, clocks().gameTime());
        });
        runFor(1.5s);
        ASSERT_THAT(sounds, SizeIs(Gt(1)));
        EXPECT_EQ(sounds[0].first, "Landing");
        EXPECT_THAT(sounds[1].first, StartsWith("Footstep"));
        EXPECT_NEAR(sounds[1].second - sounds[0].second, 0.475, 0.02);
    }
}

// The surfaces' names differ from the floor's tags: Grass leads to the first entry, Lawn, and
// Gravel to the second, Path.
TEST_F(Steps, TheTagChoosesTheSurfaceAndTheLastOfSeveralClipsIsNeverPlayed) {
    byTag.surfaces = {{"Lawn", {loadSound("Cash"), loadSound("Error")}, loadSound("Win")},
                      {"Path", {loadSound("Email")}, loadSound("Success")}};
    runFrames();
    floor->tag = "Grass";
    // Repeated ten times, because a single step could miss the second clip by chance. With only
    // one clip, as for Path, that clip is played.
    for (int i = 0; i < 10; ++i) EXPECT_THAT(step(byTag), ElementsAre("Cash", "Cash"));
    EXPECT_EQ(landing(byTag), "Win");
    floor->tag = "Gravel";
    EXPECT_THAT(step(byTag), ElementsAre("Email", "Email"));
    EXPECT_EQ(landing(byTag), "Success");

    // In the air there are no steps, even with the view allowed to bob. Being able to climb brings
    // them back without any ground.
    movement->isGrounded = false;
    look->CanBob(true);
    EXPECT_THAT(step(byTag), IsEmpty());
    movement->canClimb = true;
    EXPECT_THAT(step(byTag), ElementsAre("Email", "Email"));
}

TEST_F(Steps, MissingClipsAreReportedAndTheLastOnesStandIn) {
    runFrames();
    // Kept for comparison: once all clips are gone, each step must sound exactly like this one.
    const std::vector<std::string> lastStep = step(byTag);
    byTag.SetLandingSound();
    byTag.surfaces = {{"Lawn"}};
    byTag.defaultFootstepSounds.clear();
    byTag.defaultLandingSound = nullptr;

    // A tag with an empty surface, one without an entry and one unknown each report a missing step
    // and then a missing landing, which gives the six errors in this order.
    for (const char* tag : {"Grass", "Gravel", "Floor"}) {
        floor->tag = tag;
        EXPECT_EQ(step(byTag), lastStep);
        EXPECT_EQ(landing(byTag), "Landing");
    }
    EXPECT_THAT(
        takeErrors(),
        ElementsAre("Cannot Play Sound, no footsteps sounds defined for Lawn",
                    "No Landing Sound Defined For Lawn, Can't Play Sound!",
                    "Cannot Play Sound, no footsteps sounds defined for Gravel",
                    "No Landing Sound Defined ForGravel, Can't Play Sound!",
                    "Cannot Play Sound, no default footsteps sounds defined for undefined surface",
                    "No Default Landing Sound Defined For Undefined Surface, Can't Play Sound!"));
}

TEST_F(Steps, OnTerrainTheHeaviestTextureChoosesTheSurface) {
    Terrain& terrain = floor->add<Terrain>(Vec2(4, 4), glm::ivec2(2, 1), 2U);
    // The first cell is 0.4 of texture 0 and 0.6 of texture 1, so the second surface, Sand, wins
    // there. The other cell is all texture 0, which is Mud.
    terrain.setWeight({0, 0}, 0, 0.4f);
    terrain.setWeight({0, 0}, 1, 0.6f);
    terrain.setWeight({1, 0}, 0, 1);
    Zelko_FootstepsManager& manager = useTextures();
    manager.surfacesOnTerrain = {{"Mud"}, {"Sand", loadSound("Win"), {loadSound("Cash")}}};

    pushStick({0, 1});
    runFor(0.2s);
    EXPECT_THAT(heard, ElementsAre("Cash", "Cash"));
    EXPECT_EQ(landing(manager), "Win");

    // The terrain is 4 wide with two cells, so x = 3 lies in the second one. Mud has no clips, and
    // both calls report that.
    putFeetAt({3, 0, 1});
    step(manager);
    landing(manager);
    EXPECT_THAT(takeErrors(),
                ElementsAre("No Footstep Sound Set For Mud", "No Landing Sound Set For Mud"));
}

TEST_F(Steps, OnAMeshItsMaterialsTextureChoosesTheSurface) {
    const auto planks = std::make_shared<Texture>(Bitmap::blank({1, 1}));
    const auto material = std::make_shared<Material>(Material{.texture = planks});
    floor->add<MeshRenderer>().parts = {{std::make_shared<Mesh>(), material}};
    Zelko_FootstepsManager& manager = useTextures();
    // Wood is found because its texture list holds the very texture that the floor's material
    // uses. It has a step clip but no landing.
    manager.surfaces = {{"Tiles"}, {"Wood", nullptr, {loadSound("Cash")}, {planks}}};
    manager.playDefaultFootstepsSoundForUndefinedSurfaces = true;
    manager.defaultFootstepSounds = {loadSound("Email")};
    EXPECT_THAT(step(manager), ElementsAre("Cash", "Cash"));

    // Without a texture the floor matches no surface, and the default step is used. There is no
    // default landing, so that is the one error, and the movement is left with no clip.
    material->texture = nullptr;
    EXPECT_THAT(step(manager), ElementsAre("Email", "Email"));
    EXPECT_EQ(landing(manager), "none");
    EXPECT_THAT(takeErrors(), ElementsAre("No Default Landing Sound Set!"));
}

} // namespace
} // namespace od
