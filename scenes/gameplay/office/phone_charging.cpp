/*
 * Sets up the wall socket as a target, the place for the plugged charger, and the charging
 * animation on the desk. Showing the animation's anchor starts a single clip that brings in the
 * phone, fills its battery and the gauge above it, adds sparkles and reports completion at its
 * end. The gauge is a stack of flat plates that turns to the player's eyes.
 */
#include "game/props/custom_animation_events.h"
#include "scenes/gameplay/office/effects.h"
#include "scenes/gameplay/office/rooms.h"
#include "scenes/style/theme.h"

namespace od {
namespace {

// The charge is full at 2.2 seconds, which leaves half a second to read the gauge before it
// shrinks away from 2.7 to 3.
constexpr float kCharged = 2.2f;
constexpr float kChargingEnds = 3;

/// Opaque, so that plates keep their order from any side. A higher `level` lies nearer the room.
MeshRenderer& addPlate(SceneObject& gauge, float level, float x, Vec2 size, Color color) {
    SceneObject& plate = gauge.addChild("Plate");
    // The gauge's forward axis points away from the eyes, so a negative z brings a plate nearer to
    // them.
    plate.setLocalPosition({x, 0, -0.002f * level});
    plate.setLocalScale(Vec3(size, 1));
    auto& renderer = plate.add<MeshRenderer>();
    renderer.parts = {{Mesh::quad(), std::make_shared<Material>(Material{.unlit = true})}};
    renderer.tint = color;
    return renderer;
}

/// Keeps its object square on to the player's eyes, wherever they are.
class FacingTheEyes : public Component {
public:
    explicit FacingTheEyes(SceneObject& eyes) : eyes_(eyes) {}

private:
    void onLateUpdate() override {
        object().setRotation(lookAlong(object().position() - eyes_->position()));
    }

    Handle<SceneObject> eyes_;
};

/// A battery that pops up over the phone, large enough to read from across the desk.
void showBatteryGauge(Clip& clip, SceneObject& charging, SceneObject& eyes) {
    constexpr Vec2 kCell{0.28f, 0.12f};
    SceneObject& gauge = charging.addChild("Gauge");
    gauge.setPosition(charging.position() + kUp * 0.5f);
    gauge.add<FacingTheEyes>(eyes);
    // The plates nest: a cream one 0.33 wide, a navy one of 0.30, and the 0.28 cell on top, which
    // leaves a thin border of each colour.
    addPlate(gauge, 0, 0, kCell + 0.05f, palette::kCream);
    addPlate(gauge, 0, kCell.x / 2 + 0.035f, {0.03f, 0.07f}, palette::kCream);
    addPlate(gauge, 1, 0, kCell + 0.02f, palette::kNavy);
    MeshRenderer& charge = addPlate(gauge, 2, 0, kCell, palette::kCoral);

    clip.scale(gauge, {{0, Vec3(0)},
                       {0.35f, Vec3(1), Ease::OutBack},
                       {kChargingEnds - 0.3f, Vec3(1)},
                       {kChargingEnds, Vec3(0), Ease::InBack}});
    clip.drive(charge, {{0.3f, 0.08f}, {kCharged, 1}}, [&charge, kCell](float level) {
        // Keyed by charge level and not by time, so the colour always agrees with the bar's
        // length.
        static const Keyframes<Color> kColors{
            {0.15f, palette::kCoral}, {0.45f, palette::kMustard}, {0.8f, palette::kLeaf}};
        charge.tint = kColors.at(level);
        SceneObject& bar = charge.object();
        bar.setLocalScale({kCell.x * level, kCell.y, 1});
        // Shifts the bar as it grows so that its left end stays put. At level 0.5 it is 0.14 wide
        // and centred on -0.07, so it runs from -0.14 to 0.
        bar.setLocalPosition({kCell.x * (level - 1) / 2, 0, bar.localPosition().z});
    });
}

} // namespace

void addPhoneCharging(Stage& stage) {
    PickDropController& items = stage.managers.items;
    SceneObject& socket = addProp("WallSocket");
    SceneObject& target = stage.addTarget("WallSocket", socket);
    stage.managers.objectives.wallSocket = target;
    items.wallSocketCharger = stage.addDestination("PluggedCharger", partOf(socket, "plug").pose());
    items.worldParentCharger = stage.dropParent;

    // The phone is not under the animation, so that it stays on the desk afterwards.
    SceneObject& phone = addProp("Phone", layoutPose("at.ChargingPhone"));
    phone.hide();
    SceneObject& charging = addAnchor("at.ChargingPhone");
    charging.hide();
    items.mobileChargingAnimation = charging;

    Clip& clip = playWhenShown(charging, Clip(kChargingEnds));
    showBatteryGauge(clip, charging, stage.player.eyes);
    // The target goes at the start, the battery fills from 0.3 to 2.2 seconds, and the sparkles
    // come at 1.9, just before it is full. The phone stays shown for good.
    clip.showBetween(phone, 0, kForGood)
        .move(phone, {{0, kForward * -0.3f + kUp * 0.15f}, {0.3f, Vec3(0), Ease::OutCubic}})
        .scale(partOf(phone, "battery"), {{0.3f, {1, 1, 0.08f}}, {kCharged, Vec3(1)}})
        .showBetween(addSparkles(charging, palette::kLeaf, 0.15f), kCharged - 0.3f, kForGood)
        .event(0, target, [&target] { target.hide(); })
        .event(0.25f, charging, sounding(&SoundController::MobileCharging))
        .event(kChargingEnds, charging.add<CustomAnimationEvents>(),
               &CustomAnimationEvents::ChargingCompleteEvent);
}

} // namespace od
