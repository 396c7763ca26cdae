/*
 * Declares the objects and steps for carrying things. A carried thing has one object for each
 * place it can be, and a drop also names a parent for its flight; picks and drops hide one object
 * and show another. A drop expects its pick to have come first, since the flight starts from the
 * hand's object.
 */
#pragma once

#include "game/objectives/objectives.h"
#include "platform/physics/collider.h"

namespace od {

/// Picks up and puts down every carried thing but the document.
class PickDropController : public Component {
public:
    static inline Handle<PickDropController> instnace;

    /// Holds a picked thing's copy during its flight.
    Handle<SceneObject> parent;
    // In order: where the charger is taken, in the hand, where it ends up, and the parent under
    // which the dropped copy flies. The groups below follow the same pattern, some without a drop.
    Handle<SceneObject> cabinetCharger, handCharger, wallSocketCharger, worldParentCharger;
    // Shown when the charger has landed, and hidden by the ChargingCompleteEvent of its clip.
    Handle<SceneObject> mobileChargingAnimation;
    /// Switched off to reach the socket and the mess.
    Handle<Collider> desktopCollider;
    Handle<SceneObject> cabinetTool, handTool;
    Handle<SceneObject> cabinetLunch, handLunch, deskLunch, deskLnchParent;
    Handle<SceneObject> cabinetCofeeCup, handCoffeeCup, deskCoffeeCup, deskCoffeeCupParent;
    Handle<SceneObject> cabinetWateringCan, handWateringCan, waterParticleEffect;
    Handle<SceneObject> shelfFile, handFile, deskFile, deskFilearent;
    Handle<SceneObject> messyDesktop, desktopCleanEffect;
    Handle<SceneObject> deskMessyCoffeeCup, handMessyCoffeeCup, dustbinMessyCoffeeCup;
    // Shared by the three kinds of mess.
    Handle<SceneObject> dustbinParent;
    Handle<SceneObject> deskMessyWaterBottle, handMessyWaterBottle, dustbinMessyWaterBottle;
    Handle<SceneObject> deskMessyTissuePaper, handMessyTissuePaper, dustbinMessyTissuePaper;

    /// Every pick ends by toggling the cabinet's door.
    void PickItem(Handle<SceneObject> worldItem, Handle<SceneObject> handItem);
    static void DropItem(Handle<SceneObject> worldItem, Handle<SceneObject> handItem,
                         Handle<SceneObject> worldItemParent);

    void ChargerPick();
    void ChargerDrop();
    void RepairToolPick();
    void CoffeeCupPick();
    void CoffeeCupDrop();
    void WateringCanPick();
    void LunchBoxPick();
    void LunchBoxDrop();
    void FilePick();
    void FileDrop();
    void MessyCoffeeCupPick();
    void MessyCoffeeCupDrop();
    void MessyWaterBottlePick();
    void MessyWaterBottleDrop();
    void MessyTissuePaperPick();
    void MessyTissuePaperDrop();
    void PlantWateringCompleted() {}

private:
    void onCreate() override;
    // Hides the player's hands as the pick starts; putDown brings them back.
    void carry(Handle<SceneObject> worldItem, Handle<SceneObject> handItem, TaskType task);
    void putDown(Handle<SceneObject> worldItem, Handle<SceneObject> handItem,
                 Handle<SceneObject> worldItemParent, TaskType task);
    void reportSoon(TaskType task);
};

} // namespace od
