/*
 * Covers the coffee scene, the cafeteria trigger and the water detector inside the office set-up.
 * Tests reach a moment by starting at an objective, then act through the player or by direct calls
 * and check controls, sounds and the current task.
 */
#include "game/props/cafe_collider.h"
#include "game/props/water_collision_detector.h"
#include "tests/game/office_test.h"

namespace od {
namespace {

using Props = OfficeTest;

TEST_F(Props, TheCoffeeSceneHoldsThePlayerAndBringsUpThePhone) {
    startAt(ObjectiveName::MakeCoffee);
    const SceneObject& phone = *SmartphoneController::instance->smartPhone;
    face("CoffeeMachine");
    tapAction();
    waitFor("the phone", [&] { return phone.isShown(); });
    runFor(0.6s);
    // The height is compared exactly, so the phone must have stopped moving within the 0.6
    // seconds, while the player is still held.
    EXPECT_EQ(phone.localPosition().y, -187);
    EXPECT_FALSE(hasControls());

    waitFor("the controls", &hasControls);
    runFor(0.5s);
    EXPECT_FALSE(phone.isShown());
    EXPECT_EQ(audio().timesPlayed("CoffeeIsGood"), 1);
    EXPECT_EQ(currentTask(), TaskType::OpenCabinet);
}

TEST_F(Props, ThePlainCoffeeSceneEndsAfterTenSeconds) {
    startAt(ObjectiveName::MakeCoffee);
    CoffeeManager::instance->MakeCoffee();
    // runUntil gives false when its time runs out. Controls missing at 9.9 seconds and present at
    // 10.1 put the end of the scene at ten seconds.
    EXPECT_FALSE(runUntil(&hasControls, 9.9s));
    EXPECT_EQ(audio().timesPlayed("CoffeeIsGood"), 1);
    runFor(0.2s);
    EXPECT_TRUE(hasControls());
    EXPECT_EQ(currentTask(), TaskType::OpenCabinet);
}

TEST_F(Props, AnEarlyVisitDoesNotUseUpTheCafeteria) {
    startAt(ObjectiveName::MakeCoffee);
    const Vec3 outside = player().player->position();
    // Ending outside makes the next visit a fresh entry into the volume.
    const auto visit = [&] {
        standAt(world().find("volume.Cafeteria")->position());
        standAt(outside);
    };
    CafeCollider::instance->triggerEnabled = true;
    visit();
    EXPECT_EQ(currentTask(), TaskType::MakeCoffee);

    skipTo(ObjectiveName::DeliverLunchToManager);
    runFor(1s);
    visit();
    visit();
    EXPECT_EQ(currentTask(), TaskType::PickTheLunchFromCounter);
    // Three visits leave two lines, so a repeated visit does not perform the task again.
    EXPECT_EQ(logged("Player triggered and task performed once!"), 2);
}

TEST_F(Props, TheWaterRemembersWhetherItLastHitAPlantOrTheFloor) {
    SceneObject& water = createObject("Water");
    const auto& detector = water.add<WaterCollisionDetector>();
    SceneObject& other = createObject("Other");
    // The order matters. "Desk" follows a plant hit and still reads true, because that tag leaves
    // the flag alone. "Plant 5" follows the floor and does not turn it on.
    for (const auto& [tag, onPlant] :
         {std::pair{"Plant 3", true}, {"Desk", true}, {"Floor", false}, {"Plant 5", false}}) {
        other.tag = tag;
        water.notify(&Component::onParticleCollision, other);
        EXPECT_EQ(detector.isWaterColliding, onPlant) << tag;
    }
}

} // namespace
} // namespace od
