/*
 * Furnishes the player's desk with its laptop, and sets up the task of clearing the litter from
 * it. Each piece of litter exists three times, on the desk, in the hand and in the bin, and the
 * item controller gets a handle to each copy. addPlayerDesk has to run before addDeskMess, because
 * the closing effect copies the laptop's handle while it is being built.
 */
#include "scenes/gameplay/office/effects.h"
#include "scenes/gameplay/office/hands.h"
#include "scenes/gameplay/office/rooms.h"
#include "scenes/style/theme.h"

namespace od {
namespace {

/// Adds the stains to `mess`. The effect turns the player back from the bin to see them vanish.
SceneObject& addCleanDeskShine(SceneObject& mess, const ObjectiveManager& objectives) {
    constexpr float kWipeBegins = 0.7f;
    constexpr float kWipeEnds = 1.5f;
    SceneObject& stains = addProp("Mess");
    stains.setParent(&mess);
    SceneObject& shine = addAnchor("at.Mess");
    shine.hide();

    SceneObject& sparkles = addSparkles(shine, palette::kMustard, 0.3f);
    sparkles.get<ParticleSystem>()->duration = 1.2f;
    sparkles.get<ParticleSystem>()->rate = 90;
    // Half the stains' width to either side: stains 1.2 wide are wiped from -0.6 to 0.6, in the
    // same 0.8 seconds in which they fade.
    const Vec3 halfWidth = kRight * meshBounds(stains).size().x / 2.0f;
    const Vec3 above = kUp * 0.15f;
    // A span from 0 to 0 is empty, so the bin's target stays hidden throughout. The turn comes at
    // 0.4, ahead of the wipe at 0.7. The sparkles are shown for good, so the clip's end at 1.5
    // does not hide them.
    playWhenShown(shine, Clip(kWipeEnds))
        .showBetween(*objectives.dustbin, 0, 0)
        .event(0.4f, shine,
               [laptop = objectives.desktop] { ObjectiveManager::turnTowards(laptop, 140); })
        .showBetween(sparkles, kWipeBegins, kForGood)
        .move(sparkles, {{kWipeBegins, above - halfWidth}, {kWipeEnds, above + halfWidth}})
        .drive(stains, {{kWipeBegins, 1}, {kWipeEnds, 0}},
               [&tint = stains.get<MeshRenderer>()->tint](float alpha) { tint.a = alpha; })
        .showBetween(stains, 0, kWipeEnds);
    return shine;
}

} // namespace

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
    // Set before the shine is built, which dereferences it.
    objectives.dustbin = stage.addTarget("Dustbin", bin);
    items.dustbinParent = stage.dropParent;

    // The litter, its targets and the stains all hang under this one object, so hiding or showing
    // it covers them together.
    SceneObject& mess = createObject("MessyDesk");
    mess.hide();
    items.messyDesktop = mess;
    // Returns the prop itself and puts its look box in `target`. The names differ: "MessyCup"
    // picks the model, and "MessyCoffeeCup" picks the layout's "target.MessyCoffeeCup".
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

    items.desktopCleanEffect = addCleanDeskShine(mess, objectives);
}

} // namespace od
