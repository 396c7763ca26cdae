/*
 * Plays the tasks in which a thing is picked up, carried and put down, and checks where it is
 * visible, when the task is reported and what the hands, the cabinet and the desktop do meanwhile.
 * A test starts at an objective and either performs whole tasks or faces a target and taps, which
 * leaves it free to look at the moments in between. A put-down shows its effect first and reports
 * after a delay, so many checks depend on how much time has been run.
 */
#include "game/interaction/interactions.h"
#include "game/props/cabinet.h"
#include "platform/physics/physics.h"
#include "scenes/gameplay/player_rig.h"
#include "tests/game/office_test.h"

namespace od {
namespace {

using Items = PickDropController;

class Carrying : public OfficeTest {
protected:
    // Pointers to members let one routine serve every item: they name three handles of the
    // controller, for the place of origin, the hand and the goal.
    struct Errand {
        Handle<SceneObject> Items::*source;
        Handle<SceneObject> Items::*held;
        Handle<SceneObject> Items::*delivered;
    };

    /// Does the current task and the next, checking that the thing is in one place at a time.
    void carry(const Errand& errand) {
        SCOPED_TRACE(nameOf(currentTask()));
        // Reads the three handles again at each call, in the order source, hand, goal, so one
        // comparison shows both that the thing arrived and that it left no double behind.
        const auto whereItIs = [&] {
            return std::array{(items().*errand.source)->isShown(),
                              (items().*errand.held)->isShown(),
                              (items().*errand.delivered)->isShown()};
        };
        // Only the change matters. Errands follow one another with the cabinet open or shut, and
        // each has to leave it the other way.
        const bool wasOpen = Cabinet::instance->isCabinetOpen;
        EXPECT_THAT(whereItIs(), ::testing::ElementsAre(true, false, false));
        perform();
        EXPECT_THAT(whereItIs(), ::testing::ElementsAre(false, true, false));
        EXPECT_FALSE(handsShown());
        perform();
        EXPECT_THAT(whereItIs(), ::testing::ElementsAre(false, false, true));
        EXPECT_TRUE(handsShown());
        EXPECT_NE(Cabinet::instance->isCabinetOpen, wasOpen);
    }
};

TEST_F(Carrying, TheLunchTheFileAndTheLitterEachGoFromTheirPlaceThroughTheHandToTheirGoal) {
    startAt(ObjectiveName::DeliverLunchToManager);
    // The objective begins with the walk to the cafeteria. Standing in its volume completes that
    // task, so the errand can start with the pick-up.
    standAt(world().find("volume.Cafeteria")->position());
    carry({&Items::cabinetLunch, &Items::handLunch, &Items::deskLunch});
    carry({&Items::shelfFile, &Items::handFile, &Items::deskFile});
    runFor(1s);
    // The desktop cannot be used while litter lies on the desk. It comes back after the third
    // piece, as the last line checks.
    EXPECT_FALSE(items().desktopCollider->enabled());
    carry({&Items::deskMessyCoffeeCup, &Items::handMessyCoffeeCup, &Items::dustbinMessyCoffeeCup});
    carry({&Items::deskMessyWaterBottle, &Items::handMessyWaterBottle,
           &Items::dustbinMessyWaterBottle});
    carry({&Items::deskMessyTissuePaper, &Items::handMessyTissuePaper,
           &Items::dustbinMessyTissuePaper});
    EXPECT_EQ(currentTask(), TaskType::ExploreOffice);
    EXPECT_TRUE(items().desktopCollider->enabled() && items().desktopCleanEffect->isShown());
}

TEST_F(Carrying, TheManagersCoffeeIsBrewedPickedAndDelivered) {
    startAt(ObjectiveName::MakeAndDeliverCoffe);
    EXPECT_FALSE(items().cabinetCofeeCup->isShown());
    perform();
    carry({&Items::cabinetCofeeCup, &Items::handCoffeeCup, &Items::deskCoffeeCup});
    EXPECT_EQ(audio().timesPlayed("ThankyouForCoffeeVo"), 1);
    EXPECT_EQ(currentTask(), TaskType::SitAtDesk);
}

TEST_F(Carrying, AFlightLandsBeforeItsReportAndLeavesNoCopyBehind) {
    startAt(ObjectiveName::FindMissingFile);
    face("MissingFile");
    // Taken before the tap, this count is the baseline: it rises while a copy is flying and has to
    // return to the same value on landing.
    const std::size_t objects = world().objects().size();
    tapAction();
    runFor(0.15s);
    EXPECT_FALSE(items().shelfFile->isShown() || items().handFile->isShown());
    EXPECT_GT(world().objects().size(), objects);
    // At 0.9 seconds the file is in the hand but the task is unchanged. The report follows by 1.1
    // seconds.
    runFor(0.75s);
    EXPECT_TRUE(items().handFile->isShown());
    EXPECT_EQ(world().objects().size(), objects);
    EXPECT_EQ(currentTask(), TaskType::FindTheFile);
    runFor(0.2s);
    EXPECT_EQ(currentTask(), TaskType::DeliverFileToManager);
}

TEST_F(Carrying, PuttingAThingDownAgainBeforeItsReportDoesNothing) {
    startAt(ObjectiveName::FindMissingFile);
    perform();
    face("ManagerDesk");
    // The taps start at 0, 0.2 and 0.4 seconds, all before the report that comes one second after
    // the first. Were each to count, the voice would play again and tasks would be skipped.
    for (int taps = 0; taps < 3; ++taps) {
        strike(Key::E);
        runFor(0.2s);
    }
    runFor(2s);
    EXPECT_EQ(audio().timesPlayed("TjhankyouForFileVo"), 1);
    EXPECT_EQ(currentTask(), TaskType::PickMessyCoffeeCup);
}

TEST_F(Carrying, TheChargerComesOutOfTheCabinetAndOnlyTheChargingReportsIt) {
    startAt(ObjectiveName::ChargeYourPhone);
    face("Cabinet");
    tapAction();
    // A second press straight after the first must not shut the door again.
    strike(Key::E);
    runFor(2s);
    EXPECT_TRUE(Cabinet::instance->isCabinetOpen);
    EXPECT_EQ(currentTask(), TaskType::PickCharger);

    perform();
    face("WallSocket");
    tapAction();
    // The charger is in the socket and the animation runs, yet the task stays open until the
    // charging has ended.
    runFor(1.5s);
    EXPECT_TRUE(items().wallSocketCharger->isShown() && items().mobileChargingAnimation->isShown());
    EXPECT_EQ(currentTask(), TaskType::PlugCharger);
    waitFor("the charge", [] { return currentTask() == TaskType::SitAtDesk; });
    EXPECT_FALSE(items().mobileChargingAnimation->isShown());
    perform();
}

TEST_F(Carrying, APutDownReportsAfterItsOwnDelayCountedFromTheTap) {
    const struct {
        ObjectiveName objective;
        TaskType task;
        double delay;
        std::function<bool()> reported;
    } cases[] = {
        {ObjectiveName::ChargeYourPhone, TaskType::PlugCharger, 0.5,
         [] {
             // The charging holds its task open for longer, so here the delay is measured by its
             // visible effects and not by a change of task.
             return items().mobileChargingAnimation->isShown() &&
                    items().desktopCollider->enabled() && handsShown();
         }},
        {ObjectiveName::FindMissingFile, TaskType::DeliverFileToManager, 1,
         [] { return currentTask() != TaskType::DeliverFileToManager; }},
        {ObjectiveName::CleanYourMessyWorkstation, TaskType::ThrowMessyTissuePaper, 2,
         [] {
             return currentTask() != TaskType::ThrowMessyTissuePaper &&
                    items().desktopCollider->enabled();
         }},
    };
    for (const auto& [objective, task, delay, reported] : cases) {
        SCOPED_TRACE(nameOf(task));
        relaunch();
        startAt(objective);
        while (currentTask() != task) perform();
        face(interactionFor(task)->tag);
        tapAction();
        int frames = 0;
        // The limit of 300 frames ends the loop if the report never comes. The comparison then
        // allows one frame either way, with a little room for rounding.
        while (!reported() && frames < 300) {
            runFrames();
            ++frames;
        }
        EXPECT_NEAR(frames / framesPerSecond, delay, 1.01 / framesPerSecond);
    }
}

TEST_F(Carrying, TheOpenDoorLeavesTheChargerInSightOfWhoeverOpenedIt) {
    startAt(ObjectiveName::ChargeYourPhone);
    const SceneObject& door = target("Cabinet");
    const Vec3 charger = items().cabinetCharger->position();
    // The level direction from the charger to the shut door, which points out of the cabinet to
    // where a player stands.
    const Vec3 outward = glm::normalize(projectOnPlane(door.position() - charger, kUp));
    const auto firstHit = [](Vec3 eyes, Vec3 point) -> const SceneObject* {
        const auto hit = physics().raycast({eyes, glm::normalize(point - eyes)});
        return hit ? &hit->collider->object() : nullptr;
    };

    // Wherever on the floor the shut door can be tapped from, looking at it within 60 degrees.
    std::vector<Vec3> spots;
    // Four distances and thirteen angles give 52 candidates. One is kept if a body fits there and
    // the door is the first thing in view. They are gathered now because opening moves the door.
    for (const float distance : {0.9f, 1.2f, 1.6f, 2.0f}) {
        for (int yaw = -60; yaw <= 60; yaw += 10) {
            const Vec3 eyes = projectOnPlane(door.position(), kUp) + kUp * kEyeHeight +
                              fromEuler({0, float(yaw), 0}) * outward * distance;
            const bool free = physics().overlapSphere(eyes - kUp * 1.2f, 0.3f).empty();
            if (free && firstHit(eyes, door.position()) == &door) spots.push_back(eyes);
        }
    }
    ASSERT_GT(spots.size(), 20);

    face("Cabinet");
    tapAction();
    runFor(1.5s);
    ASSERT_TRUE(Cabinet::instance->isCabinetOpen);
    for (const Vec3& eyes : spots) {
        // Only the door itself may not be in the way. Hitting the charger, something else or
        // nothing passes.
        EXPECT_NE(firstHit(eyes, charger), &door) << "from " << eyes.x << ", " << eyes.z;
    }
}

TEST_F(Carrying, TheBatteryOverThePhoneFacesThePlayerWhoPluggedItIn) {
    startAt(ObjectiveName::ChargeYourPhone);
    // The first call opens the cabinet and the second takes the charger, which leaves plugging it
    // in as the current task.
    perform();
    perform();
    face("WallSocket");
    tapAction();
    const SceneObject& gauge = *items().mobileChargingAnimation->find("Gauge");
    const SceneObject& eyes = player().zelko_Cam->object();
    waitFor("the battery", [&] { return gauge.isShown(); });
    for (int step = 0; step < 4; ++step) {
        runFor(0.5s);
        // The gauge's forward axis points away from the eyes, along the line of sight, so its
        // front is turned to the player.
        EXPECT_LT(angleBetween(gauge.forward(), gauge.position() - eyes.position()), 1) << step;
    }
}

TEST_F(Carrying, AThingHandledOutOfTurnCompletesNothing) {
    startAt(ObjectiveName::MakeCoffee);
    // Switched off by hand so that the late part of the tissue drop would be noticed if it
    // switched the collider on again.
    items().desktopCollider->setEnabled(false);
    items().LunchBoxPick();
    items().MessyTissuePaperDrop();
    DocumentManager::instance->DropDocument();
    // Longer than the longest put-down delay, 2 seconds, so that any report still pending would
    // have arrived.
    runFor(3s);
    EXPECT_TRUE(items().handLunch->isShown() && items().desktopCleanEffect->isShown());
    EXPECT_FALSE(items().desktopCollider->enabled());
    EXPECT_EQ(currentTask(), TaskType::MakeCoffee);
}

} // namespace
} // namespace od
