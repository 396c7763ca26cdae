/*
 * Tries out the real office with a walking player: the glass door, the cafeteria, the task
 * markers, carried things, the watering can and the route the arrow shows. The first fixture loads
 * the gameplay scene through the main menu and moves the player by position or by held keys. The
 * second holds the forward key and turns towards the arrow in every frame, noting the rooms it
 * passes. Places come from named poses and boxes in the layout model, so the tests follow the
 * furniture when it moves.
 */
#include "game/player/zelko_cam.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/scene_loader.h"
#include "platform/standins/stand_ins.h"
#include "platform/storage/prefs.h"
#include "scenes/gameplay/office/stage.h"
#include "scenes/scenes.h"
#include "tests/game/office_test.h"
#include "tests/support/player_input.h"

namespace od {
namespace {

/// The real office, a few seconds into a day that needs no welcome.
class OfficeLayout : public WithInput<> {
protected:
    OfficeLayout() {
        provideStandIns();
        // Has to be stored before the gameplay scene loads, so that the day opens without the
        // welcome panel.
        prefs().setInt("WelcomePanelFirstTime", 1);
        addScenes();
        EXPECT_TRUE(runUntil([] { return sceneLoader().activeName() == "MainMenu"; }));
        sceneLoader().load("Gameplay");
        runFor(5s);
        strike(Key::Enter);
        runFor(1s);
    }

    static SceneObject& player() { return *PlayerController::instance->player; }

    // The height of floorPoint is ignored in favour of the player's own origin height. The half
    // second lets physics and camera settle.
    void stand(Vec3 floorPoint, float yaw) {
        player().setPosition({floorPoint.x, kPlayerOriginHeight, floorPoint.z});
        PlayerController::instance->zelko_Cam->yRotation = yaw;
        runFor(0.5s);
    }

    /// For a player who faces +X: whether they get to `x` within `limit`.
    bool walkTo(float x, Duration limit) {
        const float way = glm::sign(x - player().position().x);
        const Key walk = way > 0 ? Key::W : Key::S;
        key(walk, true);
        // Multiplying by the direction makes one test serve both ways. Going from 3 to 5 it is met
        // once x passes 5, and going back from 5 to 3 once x falls below 3.
        const bool arrived = runUntil([&] { return (player().position().x - x) * way > 0; }, limit);
        key(walk, false);
        return arrived;
    }
};

TEST_F(OfficeLayout, TheGlassDoorHoldsUntilItIsInUseAndThenLetsThroughWhoeverTurnsBack) {
    const Vec3 door = layoutPose("solid.GlassDoor").position;
    stand(door - kRight * 2.5f, 90);
    // Half a unit short of the door can be reached, but the door's own position cannot, so it is
    // the door that stops the player.
    ASSERT_TRUE(walkTo(door.x - 0.5f, 3s));
    EXPECT_FALSE(walkTo(door.x, 3s));

    // Setting the index directly puts the door into use without playing the objectives before it.
    ObjectiveManager::instance->currentObjectiveIndex = 3;
    for (const float side : {-1.0f, 1.0f}) {
        // Measured past the door, seen from the starting side: -0.8 turns back before reaching it,
        // 0 in the doorway and 2.5 well beyond. The player faces +X throughout and returns by
        // walking backwards.
        for (const float turningPoint : {-0.8f, 0.0f, 0.2f, 0.35f, 0.6f, 1.2f, 2.5f}) {
            SCOPED_TRACE(fmt::format("from side {}, turning at {}", side, turningPoint));
            ASSERT_TRUE(walkTo(door.x + side * 2.5f, 3s));
            ASSERT_TRUE(walkTo(door.x - side * turningPoint, 3s));
            // Gives the door time to move while the player stands near or in it, which is when it
            // could shut them in.
            runFor(1s);
            ASSERT_TRUE(walkTo(door.x + side * 2.5f, 3s));
        }
    }
}

TEST_F(OfficeLayout, APlayerWhoIsInTheCafeteriaAlreadyNeedNotWalkInAgain) {
    // The player is inside before the task begins, so no new entry into the volume will happen to
    // complete it.
    stand(layoutPose("marker.Cafeteria").position + kRight, 90);
    ObjectiveManager& objectives = *ObjectiveManager::instance;
    while (!isCurrentTask(TaskType::GoToCafetria)) objectives.CompleteCurrentTask();
    objectives.OperationsAfterObjectiveCmplete();
    runFor(0.2s);
    EXPECT_EQ(objectives.currentTaskType, TaskType::PickTheLunchFromCounter);
}

TEST_F(OfficeLayout, EveryTaskHasAMarkerThatStaysOnScreenWhicheverWayThePlayerFaces) {
    const ObjectiveManager& objectives = *ObjectiveManager::instance;
    for (const Objectives& objective : objectives.allObjectives) {
        for (const Tasks& task : objective.subtasks) {
            // Exploring the office has no single goal, so it alone goes without a marker.
            EXPECT_EQ(bool(task.taskIndication), task.taskType != TaskType::ExploreOffice)
                << nameOf(task.taskType);
        }
    }

    const SceneObject& arrow = objectives.currentTaskIndication->descendant("Arrow");
    const Rect onScreen{{0, 0}, screen().size};
    for (int yaw = 0; yaw < 360; yaw += 30) {
        stand(layoutPose("at.Spawn").position, float(yaw));
        // toScreen may give no point. The test of tip comes before its use, so that case fails the
        // check and is not dereferenced.
        const auto tip = Camera::main()->toScreen(arrow.position());
        EXPECT_TRUE(arrow.isShown() && tip && onScreen.contains(*tip)) << yaw;
    }
}

TEST_F(OfficeLayout, ACarriedThingKeepsItsSizeAndFliesWithoutTheHand) {
    PickDropController& items = *PickDropController::instnace;
    items.LunchBoxPick();
    runFor(0.5s);
    EXPECT_TRUE(world().find("HeldLunchBox.hand"));

    items.LunchBoxDrop();
    // After 0.4 seconds the box is still flying, without the hand. By 0.6 it lies on the desk, in
    // both cases at its full size.
    runFor(0.4s);
    EXPECT_FALSE(world().find("HeldLunchBox.hand"));
    EXPECT_THAT(world().find("LunchBox")->scale(), IsNear(Vec3(1)));
    runFor(0.2s);
    EXPECT_TRUE(items.deskLunch->isShown());
    EXPECT_THAT(items.deskLunch->scale(), IsNear(Vec3(1)));
}

TEST_F(OfficeLayout, WaterLandsInThePotFromNearAndFar) {
    SceneObject& can = *PickDropController::instnace->handWateringCan;
    can.show();
    can.get<Animator>()->setBool("isWatering", true);
    for (const float distance : {0.7f, 3.0f}) {
        stand(layoutPose("at.Plant1").position + Vec3(-distance, 0, 0.3f), 90);
        // The first second lets the stream reach its new target. Only hits logged in the second
        // after that are counted, as differences from the totals so far.
        runFor(1s);
        const int hits = logged("hit the plant");
        const int misses = logged("hit the Floor");
        runFor(1s);
        // Needs more than three plant hits for each floor hit. With no floor hits, one on the
        // plant is enough.
        EXPECT_GT(logged("hit the plant") - hits, 3 * (logged("hit the Floor") - misses))
            << distance;
    }
}

} // namespace
} // namespace od

namespace od {
namespace {

/// Holds W and keeps turning to the task's arrow, as a newcomer would.
class FollowingTheArrow : public OfficeTest {
protected:
    struct Room {
        Vec3 centre;
        Vec3 halfSize;
        // Height is left out, so a point counts at any level, and the walls' edges belong to the
        // room.
        bool holds(Vec3 point) const {
            const Vec3 offset = glm::abs(point - centre);
            return offset.x <= halfSize.x && offset.z <= halfSize.z;
        }
    };

    // The model's box spans -1 to 1, so the node's scale serves directly as half the room's size.
    static Room room(std::string_view name) {
        const ModelNode& box = Model::load("models/layout.glb").node(fmt::format("room.{}", name));
        return {box.pose.position, box.scale};
    }

    /// The rooms that the player passed through on the way; false if the goal was not reached.
    bool follow(const SceneObject& goal, std::set<std::string>& visited) {
        const SceneObject& arrow = objectives().currentTaskIndication->descendant("Arrow");
        const SceneObject& eyes = player().zelko_Cam->object();
        const TaskType task = currentTask();
        key(Key::W, true);
        const bool arrived = runUntil(
            [&] {
                const Vec3 way = arrow.position() - eyes.position();
                // atan2 takes x first because yaw 0 looks along +Z: an arrow due +X gives 90
                // degrees. Its height plays no part.
                player().zelko_Cam->yRotation = glm::degrees(std::atan2(way.x, way.z));
                for (const char* name : {"Reception", "Manager", "Cafeteria"}) {
                    if (room(name).holds(player().player->position())) visited.insert(name);
                }
                const Vec3 left =
                    projectOnPlane(goal.position() - player().player->position(), kUp);
                // A changed task also counts as arrival, since entering a goal such as the
                // cafeteria volume completes the task before its centre is near.
                return glm::length(left) < 1.6f || currentTask() != task;
            },
            40s);
        key(Key::W, false);
        return arrived;
    }
};

TEST_F(FollowingTheArrow, LeadsThroughTheDoorsAndNeverIntoAnotherRoom) {
    startAt(ObjectiveName::DeliverDoc);
    face("Printer");
    std::set<std::string> visited;
    ASSERT_TRUE(follow(target("ManagerDesk"), visited));
    // Spaces outside the three named rooms are not recorded, so the way between them does not
    // appear here.
    EXPECT_THAT(visited, ::testing::ElementsAre("Manager"));

    skipTo(ObjectiveName::DeliverLunchToManager);
    runFor(3s);
    visited.clear();
    ASSERT_TRUE(follow(*world().find("volume.Cafeteria"), visited)) << "out of the manager's room";
    // The walk begins in the manager's room, hence its name. A set is sorted, so this order is
    // alphabetical and not the order of the walk.
    EXPECT_THAT(visited, ::testing::ElementsAre("Cafeteria", "Manager"));
}

} // namespace
} // namespace od
