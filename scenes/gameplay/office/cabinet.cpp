/*
 * Sets up the cabinet and what it holds: the charger, the wrench and the watering can. The door is
 * put under the cabinet, whose animator swings it open and shut and reports the end of each swing.
 * The props go to the item controller and their targets to the objectives, so both managers work
 * on the same objects.
 */
#include "game/props/cabinet.h"

#include "game/props/custom_animation_events.h"
#include "scenes/gameplay/office/hands.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

/// Stops the player only while the door stands open: a moving one could pin them to the cabinet.
SceneObject& addOpenDoorBarrier(SceneObject& door) {
    constexpr float kBarrierHeight = 2;
    // The barrier takes its width and depth from the door's mesh and, as the door's child, turns
    // with it. Its height is fixed at 2, so its centre is raised by 1 to stand it on the door's
    // origin.
    const Bounds leaf = meshBounds(door);
    SceneObject& barrier = addHiddenChild(door, "barrier.CabinetDoor");
    barrier.layer = Layer::IgnoreRaycast;
    barrier.setPosition({leaf.center().x, kBarrierHeight / 2, leaf.center().z});
    barrier.add<BoxCollider>(Vec3(leaf.size().x, kBarrierHeight, leaf.size().z));
    return barrier;
}

void addCabinetSwing(SceneObject& cabinet, SceneObject& door) {
    constexpr float kSwingTime = 0.7f;
    // Far enough round that the open door stands between no one in front of it and the charger.
    constexpr Vec3 kWideOpen{0, 150, 0};
    SceneObject& barrier = addOpenDoorBarrier(door);
    auto& events = cabinet.add<CustomAnimationEvents>();
    auto& animator = cabinet.add<Animator>();
    animator.addState("shut");
    // The barrier appears at 0.7 seconds, when the door has come to rest, and the open event fires
    // at that same moment.
    animator.addState("opening", Clip(kSwingTime))
        .turn(door, {{0, Vec3(0)}, {kSwingTime, kWideOpen, Ease::OutCubic}})
        .showBetween(barrier, kSwingTime, kForGood)
        .event(kSwingTime, events, &CustomAnimationEvents::CabinetOpenEvent);
    // The empty span from 0 to 0 keeps the barrier away for the whole swing, so it is gone as soon
    // as the door starts to move.
    animator.addState("closing", Clip(kSwingTime))
        .turn(door, {{0, kWideOpen}, {kSwingTime, Vec3(0)}})
        .showBetween(barrier, 0, 0)
        .event(kSwingTime, events, &CustomAnimationEvents::CabinetClosingEvent);
    // These trigger names must match the ones that are set on the animator, or the door stays as
    // it is.
    animator.addTransition({.to = "opening", .when = "CabinetOpen"});
    animator.addTransition({.to = "closing", .when = "CabinetClose"});
    cabinet.add<Cabinet>();
}

} // namespace

void addCabinet(Stage& stage) {
    PickDropController& items = stage.managers.items;
    ObjectiveManager& objectives = stage.managers.objectives;
    SceneObject& cabinet = stage.scenery.descendant("Cabinet");
    SceneObject& door = stage.scenery.descendant("CabinetDoor");
    door.setParent(&cabinet);
    addCabinetSwing(cabinet, door);
    objectives.cabinet = stage.addTarget("Cabinet", cabinet);
    // It swings with the door, or it would mask the charger.
    objectives.cabinet->setParent(&door);

    items.cabinetCharger = addProp("Charger");
    objectives.charger = stage.addTarget("Charger", *items.cabinetCharger);

    items.cabinetTool = addProp("Wrench");
    objectives.wrenchTool = stage.addTarget("RepairTool", *items.cabinetTool);
    // The wrench in the hand is a separate object from the one in the cabinet.
    items.handTool = addHeldTool(stage, "Wrench", "isRepairing", 0.4f, 0.55f).tool;

    items.cabinetWateringCan = addProp("WateringCan");
    // Unlike the charger and the wrench, the can starts hidden, though its target is set up now.
    items.cabinetWateringCan->hide();
    objectives.wateringCan = stage.addTarget("WateringCan", *items.cabinetWateringCan);
}

} // namespace od
