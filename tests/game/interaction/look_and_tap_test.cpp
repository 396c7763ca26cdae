/*
 * Checks what the player is offered when looking at things, and what tapping or holding then does,
 * in the real gameplay scene. The first group covers the outline and the action button, which
 * depend on the current task, the distance, a clear line of sight and open panels, and also the
 * camera's move to the printer and back. The second group waters plants, where progress shows both
 * in the fading dry soil and in the fill of the hold button. A full hold takes two seconds, and
 * the numbers in those tests follow from that.
 */
#include "game/player/zelko_cam.h"
#include "platform/physics/collider.h"
#include "platform/render/camera_director.h"
#include "platform/render/outline.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/office_test.h"
#include "tests/support/boxes.h"

namespace od {
namespace {

class LookAndTap : public OfficeTest {
protected:
    // The outline component stays on the object and is switched on and off, so it is the enabled
    // flag that tells.
    static bool outlined(std::string_view tag) { return target(tag).get<Outline>()->enabled(); }
};

TEST_F(LookAndTap, OnlyTheCurrentTasksObjectIsOfferedWithinReachAndInPlainSight) {
    startAt(ObjectiveName::PrintDoc);
    face("Cabinet");
    EXPECT_FALSE(outlined("Cabinet") || actionOffered());
    face("Printer");
    EXPECT_TRUE(outlined("Printer") && actionOffered());
    EXPECT_FALSE(holdOffered());

    const Vec3 eyes = player().zelko_Cam->object().position();
    // Two fifths of the way from the eyes to the printer, so the small box stands on the line of
    // sight and touches neither end.
    const Vec3 between = blend(eyes, target("Printer").position(), 0.4f);
    SceneObject& screen = addBox("Screen", between, Vec3(0.1f)).object();
    runFrames();
    EXPECT_FALSE(outlined("Printer") || actionOffered());
    // On this layer the box no longer stops the look ray, although it still stands in the way.
    screen.layer = Layer::IgnoreRaycast;
    runFrames();
    EXPECT_TRUE(actionOffered());
    screen.destroy();

    // `face` stands at least 1.2 away from its target, so a reach of 0.5 falls short even with
    // nothing in between.
    ObjectiveRaycaster::instance->rayDistance = 0.5f;
    runFrames();
    EXPECT_FALSE(outlined("Printer") || actionOffered());
}

// The key is struck while the desk is still straight ahead, so only the open panel can be what
// keeps the laptop from starting. The same key works once the panel has had time to close.
TEST_F(LookAndTap, APanelTakesTheOutlineAndTheActionKeyUntilItCloses) {
    startAt(ObjectiveName::SitAtDesk);
    face("Desk");
    press("Settings");
    EXPECT_FALSE(outlined("Desk"));
    strike(Key::E);
    EXPECT_FALSE(laptop().isDesktop);

    press("CloseSettings");
    runFor(0.4s);
    EXPECT_TRUE(outlined("Desk"));
    strike(Key::E);
    EXPECT_TRUE(laptop().isDesktop);
}

// The glide is still under way after 0.5 s and has arrived by 1.1 s. The way back is checked
// straight after the tap, with no time given for a glide.
TEST_F(LookAndTap, TheCameraGlidesToAStationAndCutsBack) {
    startAt(ObjectiveName::PrintAndDeliverDocment);
    const SceneObject& camera = player().cameraDirector->object();
    face("Printer");
    tapAction();
    runFor(0.5s);
    EXPECT_TRUE(player().cameraDirector->isBlending());
    runFor(0.6s);
    EXPECT_THAT(camera.position(), IsNear(printer().printerCamera->position()));

    press("ClosePrinter");
    EXPECT_THAT(camera.position(), IsNear(player().zelko_Cam->object().position()));
}

class Watering : public OfficeTest {
protected:
    // Does the objective's first task for real, so each test begins with the can in hand and the
    // first plant in view.
    Watering() {
        startAt(ObjectiveName::WaterTheOfficePlants);
        perform();
        face("Plant");
    }

    static SpriteRenderer& soil(int plant) { return *PlantsWatering::instance->drySoil.at(plant); }
};

TEST_F(Watering, ReleasingEarlyBringsTheDrySoilBackAndTheNextHoldStartsAfresh) {
    const Vec2 button = Ui::centreOf(player().holdButton->object());
    pointer(Phase::Down, button);
    runFor(1.5s);
    // After 1.5 s of the 2 s, a quarter is left: 1 - 1.5 / 2 = 0.25.
    EXPECT_NEAR(soil(0).color.a, 0.25, 0.03);
    EXPECT_EQ(ObjectiveRaycaster::instance->holdFillImage->fillAmount, soil(0).color.a);
    EXPECT_TRUE(audio().isPlaying("WateringPlants"));
    EXPECT_GT(logged("Water particle hit the plant!"), 0);

    pointer(Phase::Up, button);
    EXPECT_EQ(soil(0).color.a, 1);
    EXPECT_FALSE(audio().isPlaying("WateringPlants"));
    // Had the first hold's 1.5 s been kept, these 1.5 s would make 3 s and finish the plant. The
    // task must still be the first one.
    holdActionFor(1.5s);
    runFor(2s);
    EXPECT_EQ(currentTask(), TaskType::WaterPlant1);
}

// The hold button is hidden as soon as the view leaves the plant, but the finger already on it
// keeps the hold alive to its end. A second full hold on the same plant must still move the day on
// by one plant, not two.
TEST_F(Watering, AHoldGoesOnWhileThePlayerLooksAwayAndRepeatingItSkipsNoPlant) {
    const Vec2 button = Ui::centreOf(player().holdButton->object());
    pointer(Phase::Down, button);
    lookAt(target("Desk"));
    EXPECT_FALSE(holdOffered());
    runFor(2s);
    pointer(Phase::Up, button);
    EXPECT_EQ(soil(0).color.a, 0);

    lookAt(target("Plant"));
    holdActionFor(2.1s);
    runFor(2s);
    EXPECT_EQ(currentTask(), TaskType::WaterPlant2);
    EXPECT_FALSE(soil(0).isLive());
    EXPECT_TRUE(soil(1).isLive());
}

TEST_F(Watering, ASecondFingerOnTheButtonNeitherRestartsNorRepeatsTheHold) {
    const Vec2 button = Ui::centreOf(player().holdButton->object());
    pointer(Phase::Down, button);
    runFor(1s);
    pointer(Phase::Down, button, 1);
    runFor(0.5s);
    // 1.5 s after the first touch. A hold restarted by the second finger would be only 0.5 s old
    // and stand at 0.75.
    EXPECT_NEAR(ObjectiveRaycaster::instance->holdFillImage->fillAmount, 0.25, 0.03);
    EXPECT_NEAR(soil(0).color.a, 0.25, 0.03);
    runFor(1.5s);
    pointer(Phase::Up, button, 1);
    pointer(Phase::Up, button);
    runFor(2s);
    EXPECT_EQ(currentTask(), TaskType::WaterPlant2);
    EXPECT_EQ(audio().timesPlayed("Success"), 1);
}

TEST_F(Watering, TheLastPlantPutsTheCanAwayAheadOfItsReport) {
    for (int plant = 0; plant < 3; ++plant) perform();
    EXPECT_TRUE(items().handWateringCan->isShown());
    face("Plant 4");
    // Holds the button directly, since `perform` would wait until the task had changed and miss
    // the moment when the can is gone but the last plant is still the current task.
    holdActionFor(2.1s);
    EXPECT_FALSE(items().handWateringCan->isShown());
    EXPECT_TRUE(handsShown());
    EXPECT_EQ(currentTask(), TaskType::WaterPlant4);
    runFor(1.5s);
    EXPECT_EQ(currentTask(), TaskType::GoToCafetria);
}

} // namespace
} // namespace od
