/*
 * Sets up the coffee machine and its three scenes: a break, a break cut short by the phone, and a
 * cup to carry away. A builder lays the brewing and the hand on one clip under a hidden root, then
 * each scene adds drinking or setting down, and its own events. Showing a root plays its clip. All
 * three scenes animate the same machine's stream and button, while the cups and the hand belong to
 * each scene.
 */
#include "game/props/custom_animation_events.h"
#include "scenes/gameplay/office/effects.h"
#include "scenes/gameplay/office/hands.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

// Seconds from the start of a scene. The brewing and the hand both rely on these, above all on the
// moment when the cup is taken.
constexpr float kPourBegins = 1.5f;
constexpr float kPourEnds = 3.7f;
constexpr float kCupTaken = 4.3f;
// An offset from the wrist's resting place, low and to one side, where the hand waits before and
// after its work.
constexpr Vec3 kHandAway{0.25f, -0.45f, -0.1f};

/// What the three scenes share: a view of the machine, which fills a cup, and a hand that takes it.
class CoffeeScene {
public:
    SceneObject& root;
    Clip& clip;
    CustomAnimationEvents& events;

    // Members are initialised in the order of their declaration, which matters here: the clip and
    // the events need the root, and the wrist needs the view.
    CoffeeScene(std::string name, SceneObject& machine, float length)
        : root(createObject(std::move(name))),
          clip(playWhenShown(root, Clip(length))),
          events(root.add<CustomAnimationEvents>()),
          view_(addView("view.Coffee", 50)),
          wrist_(view_.addChild("Wrist")),
          cupStand_(partOf(machine, "cup").position()) {
        // Hidden so that the clip waits until the scene is shown. The view is switched on in
        // itself, and so appears together with the root.
        root.hide();
        view_.setParent(&root);
        view_.show();
        // Must come before `brew`, whose cup takes its rotation from the held cup that is created
        // here.
        addHand();
        brew(machine);
    }

    /// How a cup stands, so that the hand can take it or leave it without a twist.
    Quat cupRotation() const { return fromEuler({0, heldCup_->euler().y, 0}); }

    /// Takes the cup to the lips, and then out of sight.
    void drink() {
        // The clip's positions are offsets from where the wrist rests, so that resting place is
        // taken off the point in the view.
        const Vec3 lips = Vec3(0.02f, -0.16f, 0.28f) - wrist_.localPosition();
        // The hand sets out at 3.5 seconds, takes the cup at 4.3, has it at the lips by 4.9 and
        // tips it until 6.2, while the coffee sinks. The last key is at 7.9, so the clip must be
        // at least that long.
        clip.move(wrist_, {{kPourEnds - 0.2f, kHandAway},
                           {kCupTaken, reachTo(cupStand_)},
                           {kCupTaken + 0.6f, lips},
                           {kCupTaken + 1.9f, lips + Vec3(0, 0.05f, -0.02f)},
                           {kCupTaken + 2.4f, Vec3(0)},
                           {kCupTaken + 3.1f, Vec3(0)},
                           {kCupTaken + 3.6f, kHandAway}})
            .turn(wrist_, {{kCupTaken + 0.3f, Vec3(0)},
                           {kCupTaken + 0.8f, {-28, 0, 0}},
                           {kCupTaken + 1.9f, {-48, 0, 0}},
                           {kCupTaken + 2.4f, Vec3(0)}})
            .scale(partOf(*heldCup_, "coffee"),
                   {{kCupTaken + 0.7f, Vec3(1)}, {kCupTaken + 1.9f, {0.9f, 0.3f, 0.9f}}})
            .showBetween(*heldCup_, kCupTaken, kForGood)
            .event(kCupTaken + 0.5f, root, sounding(&SoundController::CoffeeDrinkingSound));
    }

    /// Stands the cup at `place`, and draws the hand back.
    void setDown(Vec3 place) {
        constexpr float kLetGo = kCupTaken + 0.9f;
        const Vec3 from = reachTo(cupStand_);
        const Vec3 to = reachTo(place);
        // Half way, but raised by 0.03 and drawn 0.15 nearer to the viewer, so that the cup
        // travels in an arc and not straight along the machine.
        const Vec3 between = (from + to) / 2.0f + Vec3(0, 0.03f, -0.15f);
        // At 5.2 seconds the held cup vanishes and a standing one appears in the same place, so
        // the exchange goes unseen. The hand is away again by 5.7.
        clip.move(wrist_, {{kPourEnds - 0.2f, kHandAway},
                           {kCupTaken, from},
                           {kCupTaken + 0.45f, between, Ease::InSine},
                           {kLetGo, to, Ease::OutSine},
                           {kLetGo + 0.5f, kHandAway}})
            .showBetween(*heldCup_, kCupTaken, kLetGo)
            .showBetween(addCup(place), kLetGo, kForGood);
    }

    // From the view's space to the world's, the reverse of the conversion in `reachTo`.
    Vec3 inView(Vec3 point) const { return view_.toWorld(point); }

private:
    /// The wrist lies at the cup, so that it tips the cup about its own base.
    void addHand() {
        wrist_.layer = Layer::ViewModel;
        SceneObject& holder = addProp("HeldCoffeeCup", wrist_);
        SceneObject& grip = partOf(holder, "grip");
        wrist_.setLocalPosition(grip.localPosition());
        // The two shifts cancel out: the hand stays where it was, but the wrist's pivot now lies
        // at the grip.
        holder.setLocalPosition(-grip.localPosition());
        heldCup_ = addProp("CoffeeCup", grip);
        // Until the camera has arrived, the arm would be seen hanging in the air.
        clip.showBetween(holder, kPourEnds - 0.2f, kForGood);
    }

    SceneObject& addCup(Vec3 place) {
        SceneObject& cup = addProp("CoffeeCup", {place, cupRotation()});
        // Under the root, so that the cup comes and goes with its scene.
        cup.setParent(&root);
        addSteam(cup);
        return cup;
    }

    void brew(SceneObject& machine) {
        SceneObject& cup = addCup(cupStand_);
        SceneObject& stream = partOf(machine, "stream");
        // The cup pops up by 0.55 seconds and stays until the hand takes it at 4.3. The stream
        // first grows to its full length, and at the end thins to nothing instead of shrinking
        // back up. Meanwhile the coffee rises evenly from 1.5 to 3.7 seconds, and the steam
        // follows from 2.0.
        clip.showBetween(cup, 0, kCupTaken)
            .scale(cup, {{0.2f, Vec3(0)}, {0.55f, Vec3(1), Ease::OutBack}})
            .showBetween(partOf(machine, "button"), 0.6f, kPourEnds)
            .showBetween(stream, kPourBegins, kPourEnds)
            .scale(stream, {{kPourBegins, {1, 0, 1}},
                            {kPourBegins + 0.15f, Vec3(1), Ease::InQuad},
                            {kPourEnds - 0.3f, Vec3(1)},
                            {kPourEnds, {0, 1, 0}}})
            .scale(partOf(cup, "coffee"),
                   {{kPourBegins, {0.8f, 0, 0.8f}}, {kPourEnds, Vec3(1), Ease::Linear}})
            .showBetween(partOf(cup, "steam"), kPourBegins + 0.5f, kForGood)
            .event(0.6f, root, sounding(&SoundController::CoffeeMachineSound))
            .event(kPourBegins, root, sounding(&SoundController::CoffeePouringSound));
    }

    // The offset that brings the wrist, and so the base of the held cup, to a place in the world.
    Vec3 reachTo(Vec3 place) const { return view_.toLocal(place) - wrist_.localPosition(); }

    SceneObject& view_;
    SceneObject& wrist_;
    Vec3 cupStand_;
    Handle<SceneObject> heldCup_;
};

/// The manager times this one itself, and speaks its line.
SceneObject& addCoffeeBreak(SceneObject& machine) {
    // The builder is gone when this function returns, but the root and all that hangs from it stay
    // in the scene.
    CoffeeScene scene("CoffeeBreak", machine, 10);
    scene.drink();
    scene.root.add<BoxCollider>().isTrigger = true;
    return scene.root;
}

SceneObject& addCoffeeAndPhone(SceneObject& machine, SmartphoneController& screenPhone) {
    // Comes to 8.0 seconds, just after the hand has left at 7.9. The phone is then picked up at
    // 8.6 and put away at 10.5, and the clip ends at 11.0.
    constexpr float kBuzzes = kCupTaken + 3.7f;
    constexpr float kPickedUp = kBuzzes + 0.6f;
    constexpr float kPutAway = kPickedUp + 1.9f;
    CoffeeScene scene("CoffeeAndPhone", machine, kPutAway + 0.5f);
    scene.drink();

    SceneObject& phone = addProp("Phone", layoutPose("at.CoffeeCup"));
    phone.setParent(&scene.root);
    partOf(phone, "battery").setLocalScale({1, 1, 0.08f});
    // An offset again, this time in the world: from where the phone lies to a point low in the
    // view.
    const Vec3 toHand = scene.inView({0.2f, -0.4f, 0.3f}) - phone.position();
    // Each buzz is a quick turn of 14 degrees that springs back elastically. The phone leaves the
    // table from 8.5 to 8.8 seconds, and the one on the screen takes over at 8.7, while it is
    // still moving.
    scene.clip.showBetween(partOf(phone, "screen"), kBuzzes, kForGood)
        .turn(phone, {{kBuzzes, Vec3(0)},
                      {kBuzzes + 0.05f, {0, 14, 0}},
                      {kPickedUp, Vec3(0), Ease::OutElastic}})
        .move(phone, {{kPickedUp - 0.1f, Vec3(0)}, {kPickedUp + 0.2f, toHand, Ease::InSine}})
        .event(kCupTaken + 2.3f, scene.events, &CustomAnimationEvents::CoffeeSoundEvent)
        .event(kBuzzes, phone, sounding(&SoundController::BatteryLow))
        .event(kPickedUp + 0.1f, screenPhone, &SmartphoneController::EnableSmartPhone)
        .event(kPutAway, screenPhone, &SmartphoneController::DisableSmartphone)
        .event(scene.clip.length(), scene.events,
               &CustomAnimationEvents::CoffeMobilePickUpCompleteEvent);
    return scene.root;
}

SceneObject& addCoffeeToGo(SceneObject& machine, SceneObject& cup) {
    // Lasts 5.8 seconds, just long enough for `setDown`, which ends at 5.7.
    CoffeeScene scene("CoffeeToGo", machine, kCupTaken + 1.5f);
    scene.setDown(cup.position());
    // The real cup gets the same place and rotation as the scene's copy, so that one can stand in
    // for the other without a visible jump.
    cup.setRotation(scene.cupRotation());
    scene.clip.event(scene.clip.length(), scene.events,
                     &CustomAnimationEvents::CoffeeMachineDeiveryEvent);
    return scene.root;
}

} // namespace

void addCoffeeStation(Stage& stage) {
    Managers& managers = stage.managers;
    SceneObject& machine = addProp("CoffeeMachine");
    // The stream and the button start out hidden, and the scenes' clips show them for their own
    // spans.
    partOf(machine, "stream").hide();
    partOf(machine, "button").hide();
    managers.objectives.coffeeMachine = stage.addTarget("CoffeeMachine", machine);

    SceneObject& cup = addProp("CoffeeCup");
    cup.hide();
    addSteam(cup);
    managers.coffee.CoffeeMachine = addCoffeeBreak(machine);
    managers.coffee.CoffeeMachineMobilePickUp = addCoffeeAndPhone(machine, managers.phone);
    // Needs the cup to be in place already, since its position is where the scene sets its copy
    // down.
    managers.coffee.CoffeeMachineDeliver = addCoffeeToGo(machine, cup);

    // One and the same cup serves the coffee manager and the item controller, and its target is
    // added to it too.
    managers.coffee.deliveryCoffeCup = managers.items.cabinetCofeeCup = cup;
    managers.objectives.deliveryCoffeeCup = stage.addTarget("CoffeeCup", cup);
    managers.items.handCoffeeCup = addHeld(stage, "CoffeeCup");
    addSteam(*managers.items.handCoffeeCup);
}

} // namespace od
