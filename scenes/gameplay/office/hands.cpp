/*
 * Builds what the player sees of their own hands: an arm root that sways under the eyes and, below
 * it, the relaxed hands and a separate hand for each other held prop. Held props start hidden, and
 * showing or hiding one built by addHeld brings its own hand in or out through Grip. addArms has
 * to run first, because the other builders hang their objects on stage.arms.
 */
#include "scenes/gameplay/office/hands.h"

#include "platform/core/clocks.h"
#include "platform/tween/object_tweens.h"

namespace od {
namespace {

constexpr float kStrideTime = 0.84f;
constexpr Vec3 kBelowTheView{0, -0.25f, -0.05f};

/// Rocks the arms in step with the walk, lets them breathe at rest, and has them trail a turn.
class ArmSway : public Component {
public:
    explicit ArmSway(Zelko_PlayerMovement& walker) : walker_(walker) {}

private:
    // Starting from the current yaw keeps the arms from swinging in as if the player had just
    // turned.
    void onEnable() override { trailingYaw_ = eyeYaw(); }

    void onLateUpdate() override {
        const float step = deltaTime();
        const float pace = clamp01(glm::length(walker_->velocity()) / walker_->maximumWalkSpeed);
        // The blend between breathing and walking changes by 4 a second, so a full start or stop
        // takes a quarter of a second.
        pace_ = moveTowards(pace_, pace, 4 * step);
        // The breath uses a quarter of this angle and repeats after 8 pi, so wrapping there makes
        // no jump. One breath lasts four strides, 3.36 seconds.
        stride_ = wrap(stride_ + step * 2 * kPi / kStrideTime, 8 * kPi);
        const Vec3 walking(0.012f * std::sin(stride_), 0.007f * std::cos(2 * stride_), 0);
        const Vec3 breathing(0, 0.003f * std::sin(stride_ / 4), 0);
        object().setLocalPosition(blend(breathing, walking, pace_));

        // The eyes' Euler angles are worked out from their rotation, so once is enough.
        const float yaw = eyeYaw();
        // The exponential makes the lag die away at the same rate at any frame rate. At 60 frames
        // a second, about 82% of it is left after each frame.
        const float lag = deltaAngle(yaw, trailingYaw_) * std::exp(-12 * step);
        trailingYaw_ = yaw + lag;
        // A fifth of the lag shows, up to 4 degrees, which a lag of 20 degrees reaches.
        object().setLocalEuler({0, glm::clamp(lag * 0.2f, -4.0f, 4.0f), 0});
    }

    float eyeYaw() const { return object().parent()->euler().y; }

    Handle<Zelko_PlayerMovement> walker_;
    float pace_ = 0;
    float stride_ = 0;
    float trailingYaw_ = 0;
};

/// On a held thing: brings its hand up while the thing is shown.
class Grip : public Component {
public:
    explicit Grip(SceneObject& hand) : hand_(hand) { hand.hide(); }

private:
    void onEnable() override {
        hand_->show();
        hand_->setLocalPosition(kBelowTheView * 0.4f);
        tweenPosition(*hand_, Vec3(0), 0.12f, Space::Local);
    }

    void onDisable() override {
        // The hand is a separate object and may be gone before the held thing is disabled.
        if (hand_) hand_->hide();
    }

    Handle<SceneObject> hand_;
};

SceneObject& addGripped(SceneObject& holder, const std::string& prop) {
    SceneObject& held = addProp(prop, partOf(holder, "grip"));
    held.hide();
    return held;
}

// Undoes the nesting that addGripped makes: prop, then "grip", then holder. It relies on "grip"
// being a direct child of the holder.
SceneObject& holderOf(const SceneObject& held) {
    return *held.parent()->parent();
}

// Left and right swing in opposite phase, and the walk clip lasts one kStrideTime, the same period
// as the sway of the arms.
void addHandSwing(Animator& animator, SceneObject& left, const std::vector<SceneObject*>& right) {
    constexpr Vec3 kSwing{0, 0.012f, 0.028f};
    Clip& raise = animator.addState("raise", Clip(0.25f));
    Clip& idle = animator.addState("idle");
    Clip& walk = animator.addState("walk", Clip::looping(kStrideTime));
    const auto addLimb = [&](SceneObject& limb, Vec3 swing) {
        raise.move(limb, {{0, kBelowTheView}, {raise.length(), Vec3(0), Ease::OutCubic}});
        idle.move(limb, {{0, Vec3(0)}});
        walk.move(limb, {{0, swing}, {kStrideTime / 2, -swing}, {kStrideTime, swing}});
    };
    addLimb(left, kSwing);
    for (SceneObject* limb : right) addLimb(*limb, -kSwing);

    animator.addTransition({.from = "raise", .to = "idle"});
    animator.addTransition({"idle", "walk", "IsStartWalk", true, 0.2f});
    animator.addTransition({"walk", "idle", "IsStartWalk", false, 0.25f});
}

} // namespace

SceneObject& addArms(const PlayerRig& player) {
    SceneObject& arms = player.eyes.addChild("Arms");
    arms.layer = Layer::ViewModel;
    arms.add<ArmSway>(player.movement);
    return arms;
}

void addHands(Stage& stage) {
    Managers& managers = stage.managers;
    managers.items.parent = managers.documents.parent = stage.arms;

    // They are in view for most of the day, so they keep low.
    SceneObject& relaxed = stage.arms.addChild("Relaxed");
    relaxed.setLocalPosition(kDown * 0.055f);
    SceneObject& hands = addProp("Hands", relaxed);
    SceneObject& document = addProp("HeldDocument", relaxed);
    SceneObject& charger = addProp("HeldCharger", relaxed);
    // These two get no Grip: their holders swing with the right hand and are not hidden along with
    // the prop.
    managers.documents.handDocument = addGripped(document, "Document");
    managers.items.handCharger = addGripped(charger, "Charger");

    managers.player.playerAnimator = hands.add<Animator>();
    addHandSwing(*managers.player.playerAnimator, partOf(hands, "left"),
                 {&partOf(hands, "right"), &document, &charger});
}

SceneObject& addHeld(Stage& stage, const std::string& prop) {
    SceneObject& holder = addProp("Held" + prop, stage.arms);
    SceneObject& held = addGripped(holder, prop);
    held.add<Grip>(partOf(holder, "hand"));
    return held;
}

HeldTool addHeldTool(Stage& stage, const std::string& prop, const std::string& parameter,
                     float strokeTime, float strokeDepth) {
    SceneObject& tool = addHeld(stage, prop);
    SceneObject& holder = holderOf(tool);
    // Serves as a pose: the clips move the whole holder to this part's local position and angles.
    const SceneObject& working = partOf(holder, "working");

    auto& animator = tool.add<Animator>();
    Clip& rest = animator.addState("rest");
    rest.move(holder, {{0, Vec3(0)}}).turn(holder, {{0, Vec3(0)}});

    Clip& work = animator.addState("work", Clip::looping(strokeTime));
    // Scales the full pose and not an offset, so a depth of 0.08 goes from 100% to 92% halfway
    // through and back.
    const auto stroke = [=](Vec3 full) -> Keyframes<Vec3> {
        return {{0, full}, {strokeTime / 2, full * (1 - strokeDepth)}, {strokeTime, full}};
    };
    work.move(holder, stroke(working.localPosition()));
    // Brings angles into -180 to 180 before they are scaled. 350 degrees becomes -10, which a
    // depth of 0.08 draws back to -9.2; unchanged, 350 would go to 322 and swing the tool by 28
    // degrees.
    work.turn(holder, stroke(glm::mod(working.localEuler() + 180.0f, 360.0f) - 180.0f));

    animator.addTransition({"rest", "work", parameter, true, 0.2f});
    animator.addTransition({"work", "rest", parameter, false, 0.25f});
    return {tool, rest, work};
}

} // namespace od
