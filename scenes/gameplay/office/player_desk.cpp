#include "scenes/gameplay/office/effects.h"
#include "scenes/gameplay/office/hands.h"
#include "scenes/gameplay/office/rooms.h"
#include "scenes/style/theme.h"

namespace od {

void addPlayerDesk(Stage& stage) {
    Managers& managers = stage.managers;
    SceneObject& desk = stage.scenery.descendant("PlayerDesk");
    SceneObject& laptop = addProp("Laptop");
    laptop.setParent(&desk);
    laptop.descendant("LaptopScreenDark").hide();

    managers.items.desktopCollider = stage.addTarget("Desk", desk).get<Collider>();
    managers.objectives.desktop = laptop;
    managers.laptop.desktopCamera = addView("view.Laptop");
}

void addDeskMess(Stage& stage) {
    PickDropController& items = stage.managers.items;
    ObjectiveManager& objectives = stage.managers.objectives;
    SceneObject& bin = addProp("Dustbin");
    objectives.dustbin = stage.addTarget("Dustbin", bin);
    items.dustbinParent = stage.dropParent;

    SceneObject& mess = createObject("MessyDesk");
    mess.hide();
    items.messyDesktop = mess;
    const auto addLitter = [&](const std::string& prop, const std::string& tag,
                               Handle<SceneObject>& target) -> SceneObject& {
        SceneObject& litter = addProp(prop);
        litter.setParent(&mess);
        target = stage.addTarget(tag, litter);
        return litter;
    };
    items.deskMessyCoffeeCup = addLitter("MessyCup", "MessyCoffeeCup", objectives.messyCoffeeCup);
    items.deskMessyWaterBottle =
        addLitter("WaterBottle", "MessyWaterBottle", objectives.messyWaterBottle);
    items.deskMessyTissuePaper =
        addLitter("Tissue", "MessyTissuePaper", objectives.messyTissuePaper);

    items.handMessyCoffeeCup = addHeld(stage, "MessyCup");
    items.handMessyWaterBottle = addHeld(stage, "WaterBottle");
    items.handMessyTissuePaper = addHeld(stage, "Tissue");
    items.dustbinMessyCoffeeCup = stage.addDestination("MessyCup", partOf(bin, "cup").pose());
    items.dustbinMessyWaterBottle =
        stage.addDestination("WaterBottle", partOf(bin, "bottle").pose());
    items.dustbinMessyTissuePaper = stage.addDestination("Tissue", partOf(bin, "tissue").pose());

    SceneObject& stains = addProp("Mess");
    stains.setParent(&mess);
    SceneObject& shine = addSparkles(addAnchor("at.Mess"), palette::kMustard, 0.65f);
    shine.get<ParticleSystem>()->duration = 1.5f;
    playWhenShown(shine, Clip(0.6f))
        .drive(stains, {{0, 1}, {0.6f, 0}},
               [&tint = stains.get<MeshRenderer>()->tint](float alpha) { tint.a = alpha; })
        .showBetween(stains, 0, 0.6f);
    items.desktopCleanEffect = shine;
}

} // namespace od
