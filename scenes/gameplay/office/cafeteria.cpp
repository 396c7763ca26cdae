/*
 * Sets up the cafeteria's volume and marker, which together form its goal, and two lunch boxes:
 * one to pick up and one held in the hand.
 */
#include "game/props/cafe_collider.h"
#include "scenes/gameplay/office/hands.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {

void addCafeteria(Stage& stage) {
    ObjectiveManager& objectives = stage.managers.objectives;
    Collider& room = addVolume("volume.Cafeteria");
    room.object().add<CafeCollider>().triggerEnabled = false;
    objectives.cafeIndicator = addAnchor("marker.Cafeteria");
    // Pairs the volume with the marker's position, not with its own centre.
    stage.goals["Cafeteria"] = {room, objectives.cafeIndicator->position()};

    PickDropController& items = stage.managers.items;
    items.cabinetLunch = addProp("LunchBox");
    items.handLunch = addHeld(stage, "LunchBox");
    objectives.lunch = stage.addTarget("LunchBox", *items.cabinetLunch);
}

} // namespace od
