/*
 * Drives the real gameplay scene for the tests that derive from this fixture. `launch` brings up
 * the menu, `enterOffice` loads the scene, and `startAt` joins them with a jump to the wanted
 * objective. After that `perform` does one task the way a player would: it finds a spot with a
 * clear view, turns the camera, taps or holds, and waits for the task to change. Waiting runs the
 * game until a condition holds and throws when the time is up, so a stuck step ends the test with
 * a message.
 */
#include "tests/game/office_test.h"

#include "game/interaction/interactions.h"
#include "platform/physics/physics.h"
#include "platform/render/outline.h"
#include "platform/scene/scene_loader.h"
#include "platform/standins/stand_ins.h"
#include "scenes/gameplay/player_rig.h"
#include "scenes/scenes.h"

namespace od {
namespace {

bool canSeeFrom(Vec3 feet, const SceneObject& target) {
    for (const float height : {0.45f, 1.0f}) {
        const QueryFilter solids{LayerMask::allBut({}), false};
        for (const auto obstacle : physics().overlapSphere(feet + kUp * height, 0.35f, solids)) {
            if (obstacle->object().tag != "Player") return false;
        }
    }
    const Vec3 eyes = feet + kUp * kEyeHeight;
    const auto hit = physics().raycast({eyes, glm::normalize(target.position() - eyes)});
    return hit && &hit->collider->object() == &target;
}

} // namespace

void OfficeTest::launch() {
    provideStandIns(services);
    addScenes();
    waitFor("the menu", [] { return sceneLoader().activeName() == "MainMenu"; });

    constexpr int kNever = 100'000;
    // Puts ads and the review prompt so far off that none comes up in the middle of a test.
    // `allowAds` undoes the first of these.
    quorvex().setadTimerInter(kNever);
    quorvex().setAdBreakTimer(kNever);
    quorvex().setUserReviewLevelNo(kNever);
}

void OfficeTest::enterOffice() {
    sceneLoader().load("Gameplay");
    runFrames();
}

void OfficeTest::startAt(ObjectiveName objective) {
    prefs().setInt("WelcomePanelFirstTime", 1);
    launch();
    enterOffice();
    press("StartDay");
    // A later day already begins at the scanner, so there is nothing to skip.
    if (objective != ObjectiveName::BiometricScan) skipTo(objective);
    runFor(2s);
}

void OfficeTest::skipTo(ObjectiveName objective) {
    const auto& day = objectives().allObjectives;
    const auto indexOf = [&](ObjectiveName name) {
        // A name missing from the list gives the list's size, one past the last index.
        return int(std::ranges::find(day, name, &Objectives::objectiveName) - day.begin());
    };
    // Play would have logged the laptop in by any objective after the login, and the jump leaves
    // that out. For the login itself the comparison is false and the laptop stays locked.
    laptop().isDesktopLogin = indexOf(objective) > indexOf(ObjectiveName::LaptopLogin);
    // Completing the task moves on by one, so the index is first set just before the goal. The
    // usual change of objective then runs, with its reward and reports.
    objectives().currentObjectiveIndex = indexOf(objective) - 1;
    objectives().CompleteCurrentTask();
}

void OfficeTest::face(std::string_view tag) {
    SceneObject& goal = target(tag);
    // Tries up to 72 spots, 24 directions on each of three circles, and takes the first that will
    // do, so the nearest circle wins.
    for (const float distance : {1.2f, 1.6f, 2.0f}) {
        for (int yaw = 0; yaw < 360; yaw += 15) {
            const Vec3 feet =
                projectOnPlane(goal.position(), kUp) + fromEuler({0, yaw, 0}) * kForward * distance;
            if (!canSeeFrom(feet, goal)) continue;
            standAt(feet);
            return lookAt(goal);
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" cannot be seen from anywhere", tag));
}

void OfficeTest::standAt(Vec3 feet) {
    player().player->setPosition(projectOnPlane(feet, kUp) + kUp * kPlayerOriginHeight);
    runFrames(3);
}

void OfficeTest::lookAt(SceneObject& object) {
    // The speed is in degrees per second. At 60 frames per second it is 10800, or 180 a frame,
    // enough for any turn to end within one frame.
    ObjectiveManager::turnTowards(object, 180 * float(framesPerSecond));
    runFrames(3);
}

void OfficeTest::press(const SceneObject& control) {
    // A control that is popping in is not yet at full scale, and one under a panel cannot be
    // reached, so a tap made too early would miss.
    waitFor(control.name, [&] { return control.scale() == Vec3(1) && ui().canReach(control); });
    tap(control);
}

void OfficeTest::press(std::string_view name) {
    waitFor(name, [&] { return bool(world().find(name)); });
    press(*world().find(name));
}

// Works only for a task that has an interaction, since the lookup is used unchecked. The hold of
// 2.1 s is a little longer than the 2 s that a full one takes.
void OfficeTest::perform() {
    const TaskType task = currentTask();
    const Interaction& interaction = *interactionFor(task);
    face(interaction.tag);
    interaction.tap ? tapAction() : holdActionFor(2.1s);
    waitFor(fmt::format("the end of {}", nameOf(task)), [&] { return currentTask() != task; });
}

void OfficeTest::waitFor(std::string_view what, const std::function<bool()>& condition,
                         Duration limit) {
    if (!runUntil(condition, limit))
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

SceneObject& OfficeTest::target(std::string_view tag) {
    for (const auto& object : world().objects()) {
        // The tag alone is not enough: the object must also carry an outline. The first match is
        // taken.
        if (object->tag == tag && object->get<Outline>()) return *object;
    }
    throw std::runtime_error(fmt::format("nothing is tagged \"{}\"", tag));
}

float OfficeTest::angleTo(const SceneObject& object) {
    const SceneObject& eyes = player().zelko_Cam->object();
    return angleBetween(eyes.forward(), object.position() - eyes.position());
}

} // namespace od
