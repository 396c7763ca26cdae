/*
 * Plays short scenes through the engine and compares poses, velocities and log lines with values
 * worked out by hand. Notices reach a test in two ways: a Feeler writes enters and exits into the
 * log, whose lines are compared in order, and it keeps counts and normals from the stays in its
 * fields. The Bodies tests let time pass before they look, since forces and contacts act in
 * physics steps of 0.02 s. The Queries tests mostly change the world and ask at once, with no
 * frame between.
 */
#include "platform/physics/physics.h"

#include <set>

#include "platform/core/random.h"
#include "platform/physics/terrain.h"
#include "tests/support/boxes.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Logs its enter and exit notices, and keeps what the stays tell it.
class Feeler : public Component {
public:
    // From the first contact of the latest stay. It points away from the other party: a body on a
    // floor gets up, the floor gets down.
    Vec3 lastNormal{0};
    std::size_t mostContacts = 0;
    int triggerStays = 0;
    int collisionStays = 0;
    // Runs inside the enter notice, after its line is logged, so the lines of whatever it causes
    // come later.
    Action whenEntered;

private:
    // The receiver's name comes first: "zone enter body" is what the zone was told.
    void say(std::string_view what, const Collider& other) {
        logInfo("{} {} {}", object().name, what, other.object().name);
    }
    void onCollisionEnter(const Collision& collision) override { say("hit", collision.other); }
    void onCollisionStay(const Collision& c) override {
        ++collisionStays;
        // Relies on a stay having at least one contact.
        lastNormal = c.contacts[0].normal;
        mostContacts = std::max(mostContacts, c.contacts.size());
    }
    void onCollisionExit(const Collision& collision) override { say("left", collision.other); }
    void onTriggerEnter(Collider& other) override {
        say("enter", other);
        if (whenEntered) whenEntered();
    }
    void onTriggerStay(Collider& /*other*/) override { ++triggerStays; }
    void onTriggerExit(Collider& other) override { say("exit", other); }
};

class Bodies : public EngineTest {
protected:
    /// An upright capsule, 2 m tall.
    static RigidBody& addBody(Vec3 position, bool useGravity = true) {
        SceneObject& object = createObject("body");
        // With a height of 2 and its middle at the object's position, the body rests at y 1 on a
        // floor at height 0.
        object.add<CapsuleCollider>(0.3f, 2.0f);
        RigidBody& body = object.add<RigidBody>();
        body.useGravity = useGravity;
        // Without this the capsule could tip over, and its resting height would no longer be half
        // its length.
        body.constraints.freezeRotation = true;
        object.setPosition(position);
        return body;
    }

    static Feeler& addZone() {
        // Reaches 2 m from the origin along each axis; tests derive the moments of entry and exit
        // from that.
        BoxCollider& zone = addBox("zone", {0, 0, 0}, {4, 4, 4});
        zone.isTrigger = true;
        return zone.object().add<Feeler>();
    }
};

// A push of 10 on a mass of 4, over one step of 0.02 s: Force gives 10 / 4 * 0.02 = 0.05,
// Acceleration 10 * 0.02 = 0.2, Impulse 10 / 4 = 2.5 and VelocityChange the whole 10.
TEST_F(Bodies, EachForceModeChangesTheVelocityInItsOwnWay) {
    framesPerSecond = 50;
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.05f},
                                      {ForceMode::Acceleration, 0.2f},
                                      {ForceMode::Impulse, 2.5f},
                                      {ForceMode::VelocityChange, 10.0f}}) {
        RigidBody& body = createObject("no collider").add<RigidBody>();
        body.mass = 4;
        body.useGravity = false;
        // Turns the body's own forward to the world's +x, so a push wrongly taken in world space
        // would show up in z.
        body.object().setEuler({0, 90, 0});
        body.addRelativeForce({0, 0, 10}, mode);
        // Two frames pass, yet the speed is that of a single step: a push must not act again in
        // the step after.
        runFrames(2);
        EXPECT_THAT(body.velocity(), IsNear(Vec3(speed, 0, 0)));

        // One more step keeps 1 - 5 * 0.02 = 0.9 of the speed.
        body.linearDamping = 5;
        runFrames();
        EXPECT_THAT(body.velocity(), IsNear(Vec3(0.9f * speed, 0, 0)));
        EXPECT_GT(body.object().position().x, 0);
    }
}

TEST_F(Bodies, AFallingBodyComesToRestAndBothPartiesFeelIt) {
    Feeler& floor = addFloor().object().add<Feeler>();
    RigidBody& body = addBody({0, 2, 0});
    Feeler& feet = body.object().add<Feeler>();
    runFor(2s);
    EXPECT_THAT(body.object().position(), IsNear(Vec3(0, 1, 0)));
    EXPECT_THAT(feet.lastNormal, IsNear(kUp));
    EXPECT_THAT(floor.lastNormal, IsNear(kDown));
    // Each step tells what touches in that step alone.
    EXPECT_LE(feet.mostContacts, 4U);

    // The shrunk capsule is 1 m tall about the same middle, so its feet are suddenly 0.5 m above
    // the floor. It loses contact, falls and lands again, which accounts for the second half of
    // the log.
    body.object().setLocalScale({1, 0.5f, 1});
    runFor(1s);
    EXPECT_NEAR(body.object().position().y, 0.5f, 1e-3f);
    EXPECT_THAT(logLines(), ElementsAre("floor hit body", "body hit floor", "floor left body",
                                        "body left floor", "floor hit body", "body hit floor"));
}

TEST_F(Bodies, AFreeBoxTipsOntoItsFace) {
    addFloor();
    // Made without addBody, whose frozen rotation would keep the crate from tipping. At 30 degrees
    // its lowest corner is about 0.68 below its middle, so it starts clear of the floor. Being
    // tilted by less than 45 degrees, it settles on the face that was already lowest, and its own
    // up axis ends as the world's.
    SceneObject& crate = addBox("crate", {0, 1, 0}, Vec3(1)).object();
    crate.setEuler({0, 0, 30});
    crate.add<RigidBody>();
    runFor(3s);
    EXPECT_THAT(crate.up(), IsNear(kUp, 0.01f));
    EXPECT_NEAR(crate.position().y, 0.5f, 0.01f);
}

TEST_F(Bodies, FrozenKinematicAndSleepingBodiesDoNotFall) {
    RigidBody& frozen = addBody({0, 5, 0});
    // Freezes one axis alone: the upward 3 is lost and gravity has no effect, while z still moves
    // at 1 m/s and covers 1 m.
    frozen.constraints.freezePosition.y = true;
    frozen.setVelocity({0, 3, 1});
    RigidBody& kinematic = addBody({2, 5, 0});
    kinematic.isKinematic = true;
    RigidBody& sleeper = addBody({4, 5, 0});
    runFrames();
    sleeper.sleep();
    runFor(1s);
    EXPECT_THAT(frozen.object().position(), IsNear(Vec3(0, 5, 1), 0.03f));
    // Compared exactly, as these two must not move at all, not even by rounding.
    EXPECT_EQ(kinematic.object().position(), Vec3(2, 5, 0));
    EXPECT_EQ(sleeper.object().position(), Vec3(4, 5, 0));

    // The small push is there to wake the sleeper; from then on gravity does the work. Both bodies
    // have to drop more than 4 m within the second.
    sleeper.addForce(kRight);
    kinematic.isKinematic = false;
    runFor(1s);
    EXPECT_LT(sleeper.object().position().y, 1);
    EXPECT_LT(kinematic.object().position().y, 1);
}

TEST_F(Bodies, ASleeperWakesWhenItsFloorGoes) {
    BoxCollider& floor = addFloor();
    RigidBody& body = addBody({0, 1, 0});
    runFor(0.2s);
    body.sleep();
    runFor(0.2s);
    // Were the body still awake here, its fall below would prove nothing about waking.
    ASSERT_TRUE(body.isSleeping());
    floor.object().destroy();
    runFor(1s);
    EXPECT_LT(body.object().position().y, -2);
}

TEST_F(Bodies, StaticFrictionHoldsAndDynamicFrictionBrakes) {
    // The material's first value is the dynamic friction and the second the static one. The 0.1 of
    // the body against the 1 of the floor has to work as 0.1, not as a mean of 0.55.
    addFloor().material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{1, 1});
    RigidBody& body = addBody({0, 1, 0});
    body.object().get<Collider>()->material =
        std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.1f, 1});
    // The sideways part acts like a slope. Static friction can hold 1 * 10 against it, more than
    // the 5 that pull, so the body stays where it is.
    physics().gravity = {5, -10, 0};
    runFor(1s);
    EXPECT_NEAR(body.object().position().x, 0, 1e-3f);

    // Once it slides, dynamic friction applies: in one second the pull adds 5 and the friction
    // takes 0.1 * 10 = 1, so 1 becomes 5.
    body.setVelocity({1, 0, 0});
    runFor(1s);
    EXPECT_NEAR(body.velocity().x, 1 + 5 - 0.1f * 10, 0.25f);
}

TEST_F(Bodies, ABodyAtRestFeelsItsFloorAndAnswersWhateverChangesUnderIt) {
    BoxCollider& floor = addFloor();
    // Kept in a variable because the test edits the friction later through this shared pointer,
    // without a call to the floor or the body.
    const auto grip = std::make_shared<PhysicsMaterial>(PhysicsMaterial{1, 1});
    floor.material = grip;
    RigidBody& body = addBody({0, 1, 0});
    const Feeler& feet = body.object().add<Feeler>();
    physics().gravity = {2, -10, 0};
    runFor(1s);
    const Vec3 resting = body.object().position();
    const Vec3 held = body.velocity();
    const int staysBefore = feet.collisionStays;
    runFor(1s);
    // Exact equality rules out a slow creep down the pull. The velocity need not be zero, but it
    // must not change either.
    EXPECT_EQ(body.object().position(), resting);
    EXPECT_EQ(body.velocity(), held);
    // A body at rest still gets one stay in each step: 1 s / 0.02 s = 50.
    EXPECT_EQ(feet.collisionStays - staysBefore, 50);
    EXPECT_THAT(feet.lastNormal, IsNear(kUp));

    // Without friction a pull of 2 moves the body 0.5 * 2 * 0.5 * 0.5 = 0.25 m in half a second,
    // well past the 0.1 asked for.
    grip->staticFriction = grip->dynamicFriction = 0;
    runFor(0.5s);
    EXPECT_GT(body.object().position().x, resting.x + 0.1f);

    grip->staticFriction = grip->dynamicFriction = 1;
    runFor(1s);
    const Vec3 stopped = body.object().position();
    runFor(0.5s);
    // The body has to be still again first, so that the change to the floor alone sets it moving.
    // As a trigger the floor no longer carries it.
    ASSERT_EQ(body.object().position(), stopped);
    floor.isTrigger = true;
    runFor(0.5s);
    EXPECT_LT(body.object().position().y, stopped.y - 0.5f);
}

TEST_F(Bodies, TheDrawnPoseMovesEvenlyWhileGameCodeTurnsAndNudgesTheBody) {
    // At 144 frames to 50 steps a second, most frames have no step of their own. The position must
    // still advance by 1.44 / 144 = 0.01 in z in each of them.
    framesPerSecond = 144;
    RigidBody& body = addBody({0, 0, 0}, false);
    SceneObject& object = body.object();
    body.setVelocity({0, 0, 1.44f});
    // Lets the motion settle over a few steps before it is measured.
    runFrames(10);
    for (int frame = 1; frame <= 50; ++frame) {
        const Vec3 before = object.position();
        object.setEuler({0, float(frame), 0});
        // The nudge is made from the pose that game code reads, in between two steps. It must
        // neither be lost nor undo the glide in z, so each frame shows 0.01 in both x and z.
        object.setPosition(before + Vec3(0.01f, 0, 0));
        runFrames();
        ASSERT_THAT(object.position() - before, IsNear(Vec3(0.01f, 0, 0.01f), 1e-5f));
        ASSERT_NEAR(object.euler().y, frame, 1e-3f);
    }
}

TEST_F(Bodies, ATriggerReportsABodyPassingThroughAndDoesNotSlowIt) {
    Feeler& zone = addZone();
    RigidBody& body = addBody({0, 0, -3}, false);
    body.object().add<Feeler>();
    body.setVelocity({0, 0, 2});
    runFor(3s);
    EXPECT_THAT(logLines(), ElementsAre("zone enter body", "body enter zone", "zone exit body",
                                        "body exit zone"));
    // The capsule's radius adds 0.3 at either side of the 4 m zone, so they touch over 4.6 m. At 2
    // m/s that is 2.3 s, or 115 steps; the margin is for the steps at the ends.
    EXPECT_NEAR(zone.triggerStays, 4.6f / 2 / kPhysicsStep, 2);
    EXPECT_THAT(body.velocity(), IsNear(Vec3(0, 0, 2)));
}

TEST_F(Bodies, EveryEnterGetsItsExitWhenAPartyIsHiddenOrDestroyed) {
    Feeler& zone = addZone();
    SceneObject& body = addBody({0, 0, 0}, false).object();
    // Hides the body while its enter is still being told, the hardest moment for keeping the pair
    // complete. The exit must follow although the body never moved out.
    zone.whenEntered = [&] { body.hide(); };
    runFor(0.1s);
    // Has to be cleared before the body is shown, or the second enter would hide it again and the
    // destroying would go untested.
    zone.whenEntered = nullptr;
    body.show();
    runFor(0.1s);
    body.destroy();
    runFor(0.1s);
    EXPECT_THAT(logLines(), ElementsAre("zone enter body", "zone exit body", "zone enter body",
                                        "zone exit body"));
}

TEST_F(Bodies, ACrowdedRunRepeatsExactly) {
    const auto play = [this] {
        // Must come first: it starts a fresh run, so both plays draw the same random places and
        // nothing of the earlier world is left.
        relaunch();
        addFloor();
        std::vector<RigidBody*> bodies(12);
        for (RigidBody*& body : bodies) {
            // Twelve capsules start within 1 m of one point and overlap. Pushing them apart
            // magnifies the slightest difference in order or rounding, and the sums are compared
            // exactly.
            body = &addBody(randomSource().onUnitSphere() + Vec3(0, 3, 0));
        }
        runFor(2s);
        Vec3 sum(0);
        for (const RigidBody* body : bodies) sum += body->object().position();
        return sum;
    };
    EXPECT_EQ(play(), play());
}

using Queries = EngineTest;

// Asks along the default ray, which starts at the origin and runs forward along +z. It gives a
// name instead of a hit so that a failure can be read at once.
std::string nameAhead(float distance = kNoLimit, QueryFilter filter = {}) {
    const auto hit = physics().raycast({}, distance, filter);
    return hit ? hit->collider->object().name : "nothing";
}

TEST_F(Queries, ARayMeetsTheFirstColliderThatItsFilterLetsIn) {
    // Holds the ray's start. No answer below names it: a collider that the ray starts inside is
    // not met.
    addBox("around the start", {0, 0, 0}, Vec3(1));
    addBox("wall", {0, 0, 5}, {4, 4, 1});
    addBox("ignored", {0, 0, 1.5f}, Vec3(1)).object().layer = Layer::IgnoreRaycast;
    addBox("trigger", {0, 0, 3}, Vec3(1)).isTrigger = true;

    EXPECT_EQ(nameAhead(), "trigger");
    // The trigger's near face is at 3 - 0.5 = 2.5, just beyond this limit.
    EXPECT_EQ(nameAhead(2.4f), "nothing");
    EXPECT_EQ(nameAhead(kNoLimit, {.layers = LayerMask::all()}), "ignored");
    // The direction is 7 long on purpose: the distance must come back in metres, 4.5 to the wall's
    // near face, not in multiples of the direction.
    const auto hit = physics().raycast({{1, 1, 0}, {0, 0, 7}}, kNoLimit, {.triggers = false});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(1, 1, 4.5f)));
    EXPECT_THAT(hit->normal, IsNear(-kForward));
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(Queries, AColliderFollowsItsObjectAtOnce) {
    SceneObject& parent = createObject("parent");
    SceneObject& plank = parent.addChild("plank");
    BoxCollider& collider = plank.add<BoxCollider>(Vec3(1), Vec3(3, 0, 0));
    EXPECT_EQ(nameAhead(), "nothing");
    // Turns the collider's offset from +x to +z. Its box then spans 2.5 to 3.5 ahead, within reach
    // of 2.6, and no frame has run since the parent turned.
    parent.setEuler({0, -90, 0});
    EXPECT_EQ(nameAhead(2.6f), "plank");
    // The scale applies to offset and size alike: the middle goes to 6, half the size becomes 1,
    // and the near face is at 5.
    parent.setLocalScale(Vec3(2));
    EXPECT_NEAR(physics().raycast({}).value().distance, 5, 1e-3f);

    // The copy has no turned parent and so must not lie in the ray's way; with the original's
    // collider disabled, nothing is left to meet.
    world().copy(plank, nullptr);
    collider.setEnabled(false);
    EXPECT_EQ(nameAhead(), "nothing");
    // Enabled again so that the hidden parent is the one reason for the next miss.
    collider.setEnabled(true);
    parent.hide();
    EXPECT_EQ(nameAhead(), "nothing");
}

TEST_F(Queries, ACrowdThatMovesAtOnceIsFollowedToo) {
    constexpr int kCrowd = 1100;
    std::vector<SceneObject*> crowd;
    crowd.reserve(kCrowd);
    for (int i = 0; i < kCrowd; ++i) {
        crowd.push_back(&addBox(fmt::format("box {}", i), {0, 10.0f + i, 0}, Vec3(0.5f)).object());
    }
    EXPECT_EQ(nameAhead(), "nothing");
    // All of them move between two queries with no frame in between, and the last is then set in
    // the ray's way. An entry left at its old place would make the answer "nothing".
    for (SceneObject* box : crowd) box->setPosition(box->position() + Vec3(50, 0, 0));
    crowd.back()->setPosition({0, 0, 3});
    EXPECT_EQ(nameAhead(), "box 1099");
}

TEST_F(Queries, SpheresFindWhatTheyTouch) {
    const Handle<Collider> floor = addFloor();
    const Handle<Collider> crate = addBox("crate", {3, 0.5f, 0}, Vec3(1));

    // The sphere passes 0.2 beside the crate, whose upper edge is at x 2.5 and y 1, and so catches
    // on that edge. Its middle is then sqrt(0.25^2 - 0.2^2) = 0.15 above it, at y 1.15 after 1.85
    // m, and the normal is (-0.2, 0.15) / 0.25.
    const auto hit = physics().sphereCast({{2.3f, 3, 0}, kDown}, 0.25f, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, crate);
    EXPECT_THAT(hit->normal, IsNear(Vec3(-0.8f, 0.6f, 0), 0.02f));
    EXPECT_NEAR(hit->distance, 1.85f, 0.01f);

    EXPECT_THAT(physics().overlapSphere({2.3f, 0.2f, 0}, 0.25f), ElementsAre(floor, crate));
    // A sphere wholly inside a box touches it too, though it reaches none of its faces.
    EXPECT_THAT(physics().overlapSphere({3, 0.5f, 0}, 0.1f), ElementsAre(crate));
    // Its bounding box overlaps the crate's, but the edge is sqrt(0.2^2 + 0.2^2) = 0.28 away, more
    // than the radius.
    EXPECT_THAT(physics().overlapSphere({2.3f, 1.2f, 0}, 0.25f), IsEmpty());
    EXPECT_TRUE(physics().checkSphere({3, 0.5f, 0}, 0.1f));
    EXPECT_FALSE(physics().checkSphere({2.3f, 1.2f, 0}, 0.25f));
    EXPECT_FALSE(physics().checkSphere({3, 0.5f, 0}, 0.1f, {.layers = LayerMask{}}));
}

TEST_F(Queries, AQueryAskedAgainAndAgainSeesWhatChangedBetween) {
    const QueryFilter solids{.triggers = false};
    // The sphere spans heights 0.25 to 0.75, so the floor itself is out of its reach.
    const auto somethingOnTheFloor = [&] {
        return physics().checkSphere(
            {0, 0.5f, 0}, 0.25f,
            {.layers = LayerMask::allBut({Layer::IgnoreRaycast, Layer::Ground}),
             .triggers = false});
    };
    // A radius of zero stands for a ray, so rays and sphere casts go through the same changes,
    // each in a fresh run.
    for (const float radius : {0.0f, 0.25f}) {
        relaunch();
        addFloor();
        const auto below = [&] {
            const Ray down{{0, 3, 0}, kDown};
            const auto hit = radius > 0 ? physics().sphereCast(down, radius, 5, solids)
                                        : physics().raycast(down, 5, solids);
            return hit ? hit->collider->object().name : "nothing";
        };
        // Asked twice with nothing changed, so that an answer kept from the first time would be in
        // use when the crate arrives. Each later step changes one thing and expects both queries
        // to notice.
        EXPECT_EQ(below(), "floor");
        EXPECT_EQ(below(), "floor");
        EXPECT_FALSE(somethingOnTheFloor());
        EXPECT_FALSE(somethingOnTheFloor());

        BoxCollider& crate = addBox("crate", {0, 0.5f, 0}, Vec3(1));
        EXPECT_EQ(below(), "crate");
        EXPECT_TRUE(somethingOnTheFloor());
        crate.object().layer = Layer::IgnoreRaycast;
        EXPECT_EQ(below(), "floor");
        EXPECT_FALSE(somethingOnTheFloor());
        crate.object().layer = Layer::Default;
        crate.isTrigger = true;
        EXPECT_EQ(below(), "floor");
        EXPECT_FALSE(somethingOnTheFloor());
        crate.isTrigger = false;
        EXPECT_EQ(below(), "crate");
        EXPECT_TRUE(somethingOnTheFloor());
        crate.object().setPosition({2, 0.5f, 0});
        EXPECT_EQ(below(), "floor");
        EXPECT_FALSE(somethingOnTheFloor());
        // Disabled first and moved back afterwards: the move must not bring a disabled collider
        // into the answers.
        crate.setEnabled(false);
        crate.object().setPosition({0, 0.5f, 0});
        EXPECT_EQ(below(), "floor");
        EXPECT_FALSE(somethingOnTheFloor());

        // Its underside at 3.65 is above the start of the cast at 3, so it is not below yet.
        RigidBody& faller = addBox("faller", {0, 3.9f, 0}, Vec3(0.5f)).object().add<RigidBody>();
        EXPECT_EQ(below(), "floor");
        runFor(0.6s);
        // Below 2.7 its top is under 2.95, beneath the start of the cast, so the next answer has
        // to be the faller.
        ASSERT_LT(faller.object().position().y, 2.7f);
        EXPECT_EQ(below(), "faller");
        runFor(1s);
        EXPECT_TRUE(somethingOnTheFloor());
    }
}

TEST_F(Queries, RaysCastTogetherMeetWhatEachMeetsAlone) {
    // Two boxes in one place: either may come first in the broadphase, and the elder must win.
    addBox("elder twin", {0, 1, 2}, Vec3(0.5f));
    addBox("younger twin", {0, 1, 2}, Vec3(0.5f));
    addBox("turned", {1, 1, 2}, Vec3(0.6f)).object().setEuler({30, 45, 0});
    addBox("thin", {-1, 1, 2}, {0.8f, 0.8f, 0.002f});
    addBox("trigger", {0, 2, 2}, Vec3(0.6f)).isTrigger = true;
    addFloor();
    std::vector<Ray> rays;
    std::vector<float> distances;
    for (int i = 0; i < 400; ++i) {
        // Starts and directions vary, and the directions are not of unit length. Every fourth ray
        // has no limit and the others may end before they meet a thing.
        rays.push_back({Vec3(0, 1, 0) + randomSource().onUnitSphere() * 0.6f,
                        Vec3(0, 0, 1) + randomSource().onUnitSphere()});
        distances.push_back(i % 4 == 0 ? kNoLimit : randomSource().range(0.5f, 3.0f));
    }
    // A ray without a direction must be handled alike in both ways of asking.
    rays.push_back({{0, 1, 0}, {0, 0, 0}});
    distances.push_back(kNoLimit);

    std::vector<std::optional<CastHit>> hits;
    physics().raycasts(rays, distances, {.triggers = false}, hits);
    ASSERT_EQ(hits.size(), rays.size());
    std::set<std::string> met;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const auto alone = physics().raycast(rays[i], distances[i], {.triggers = false});
        ASSERT_EQ(hits[i].has_value(), alone.has_value()) << i;
        if (!alone) continue;
        EXPECT_EQ(hits[i]->collider, alone->collider) << i;
        // Exact, since casting together has to give the very same number as casting alone.
        EXPECT_EQ(hits[i]->distance, alone->distance) << i;
        met.insert(alone->collider->object().name);
    }
    // Proves that the random rays reached each kind of target. The younger twin and the trigger
    // must not appear.
    EXPECT_THAT(met, ElementsAre("elder twin", "floor", "thin", "turned"));
    EXPECT_THROW(physics().raycasts(rays, std::span(distances).first(3), {}, hits),
                 std::invalid_argument);
}

TEST_F(Queries, ATerrainKnowsItsPaintUnderAnyPoint) {
    Terrain& terrain = createObject("field").add<Terrain>(Vec2(8, 4), glm::ivec2(4, 2), 2U);
    terrain.object().setPosition({10, 0, 0});
    terrain.setWeight({3, 1}, 1, 0.75f);
    // The point's height of 9 plays no part. The weights come back as they were set: 0.75 is not
    // scaled up to make a sum of 1.
    EXPECT_THAT(terrain.weights(terrain.cellAt({16.5f, 9, 2.5f})), ElementsAre(0, 0.75f));
    // A point off the field gets the nearest cell, whereas writing to a cell outside it throws.
    EXPECT_EQ(terrain.cellAt({99, 0, -5}), glm::ivec2(3, 0));
    EXPECT_THROW(terrain.setWeight({4, 0}, 0, 1), std::out_of_range);
}

} // namespace
} // namespace od
