/*
 * Runs a particle system on a spout and counts what lives, what has stopped and what was hit after
 * a given time. The expected counts follow from burst, rate and lifetime, and must not depend on
 * the frame rate.
 */
#include "platform/render/particle_system.h"

#include "platform/physics/collider.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

class Particles : public EngineTest {
protected:
    SceneObject& spout = createObject("Spout");
    ParticleSystem& system = spout.add<ParticleSystem>();
};

// Sits on the spout beside the system and tallies hits by the name of the thing hit; a name
// without hits has no entry.
struct SplashCounter : Component {
    void onParticleCollision(SceneObject& other) override { ++splashes[other.name]; }

    std::map<std::string, int> splashes;
};

TEST_F(Particles, AnEffectRunsItsCourseAtAnyFrameRateEachTimeItIsShown) {
    system.burst = 5;
    system.rate = 10.5f;
    system.lifetime = {2, 2};
    // Emission lasts one second: 5 at once and 10 whole ones from 10.5 a second. None has reached
    // its 2 s yet, and a second showing starts from nothing again.
    for (const double rate : {20, 144}) {
        framesPerSecond = rate;
        spout.hide();
        spout.show();
        runFor(1.5s);
        EXPECT_EQ(system.particleCount(), 15);
        EXPECT_FALSE(system.isEmitting());
    }

    const auto copy = world().copy(spout, nullptr).get<ParticleSystem>();
    // The original is now 3.1 s old, past the 1 + 2 s of its last particle, while the copy runs
    // its own course from its start.
    runFor(1.6s);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_EQ(copy->particleCount(), 15);
    // Effects must not draw from the shared random source: its next number is still the first of
    // its seed.
    EXPECT_EQ(randomSource().bits(), Random(settings.seed).bits());
}

TEST_F(Particles, EachEndsAtTheFirstThingItFallsOn) {
    createObject("Floor").add<BoxCollider>(Vec3(9, 0.1f, 9), Vec3(0, -2, 0));
    createObject("Plant").add<BoxCollider>(Vec3(2, 0.01f, 2), Vec3(0, -1, 0));
    const auto& counter = spout.add<SplashCounter>();
    system.burst = 8;
    system.gravity = 9.81f;
    system.collides = true;
    system.play();

    // From rest, 1 m takes about 0.45 s and 2 m about 0.64 s, so a particle that got through the
    // plant would have hit the floor as well.
    runFor(0.8s);
    EXPECT_THAT(counter.splashes, ::testing::ElementsAre(std::pair("Plant", 8)));
    EXPECT_EQ(system.particleCount(), 0);
}

} // namespace
} // namespace od
