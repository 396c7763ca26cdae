/*
 * Builds the cutscene in which a double of the player lays a palm on the scanner, is let in and
 * walks through the glass door. Each helper adds its tracks to one shared clip, and the times
 * below keep captions, lights, sounds, limbs and door in step. At the clip's end the player's view
 * is turned to face the office. The finished timeline, the set and the double go to the cutscene
 * manager.
 */
#include "game/stations/text_dot_controller.h"
#include "platform/render/shadow_caster.h"
#include "scenes/gameplay/office/rooms.h"
#include "scenes/style/widgets.h"

namespace od {
namespace {

// These times must keep rising, with room between them, because tracks place keys around them: the
// arm is held until kScanEnds + 0.2 = 2.9 and has to be down by kWalkBegins = 3.4.
constexpr float kScanBegins = 0.7f;
constexpr float kScanEnds = 2.7f;
constexpr float kDoorOpens = 3.1f;
constexpr float kWalkBegins = 3.4f;
constexpr float kAtTheDoor = 4.3f;
constexpr float kScanSceneEnds = 5.4f;

TextLabel& addScanCaption(SceneObject& canvas, Color color, char32_t symbol, std::string text) {
    SceneObject& pill =
        addBox(canvas, centredOn(anchor::kBottom, {0, 130}, {500, 104}), color, kRound).object();
    pill.hide();
    addIcon(pill, centredOn(anchor::kLeft, {66, 0}, {64, 64}), symbol, kWhite);
    return addLabel(pill, filling(118, 0, 20, 0), std::move(text), bold(44, kWhite, Align::Left));
}

void addScanCaptions(Clip& clip, SceneObject& set) {
    constexpr char32_t kFingerprint = 0xE90D;
    SceneObject& canvas = addCanvas("ScanCaptions", order::kStations, &set);
    TextLabel& scanning = addScanCaption(canvas, palette::kNavy, kFingerprint, "Scanning");
    scanning.object().add<TextDotController>().loadingText = scanning;
    const TextLabel& granted =
        addScanCaption(canvas, palette::kLeaf, icon::kCheck, "Access granted");
    // The label's parent is the pill, which is what gets shown, so a label must stay directly
    // under its pill. Both spans meet at kScanEnds, where one caption replaces the other.
    clip.showBetween(*scanning.object().parent(), kScanBegins, kScanEnds)
        .showBetween(*granted.object().parent(), kScanEnds, kAtTheDoor);
}

void runScanner(Clip& clip, SceneObject& scanner) {
    SceneObject& line = partOf(scanner, "line");
    SceneObject& red = partOf(scanner, "red");
    SceneObject& green = partOf(scanner, "green");
    line.hide();
    green.hide();

    const Vec3 sweep = partOf(scanner, "lineEnd").localPosition() - line.localPosition();
    // The line reaches the far end halfway through the scan, at (0.7 + 2.7) / 2 = 1.7, and is back
    // as red gives way to green. Green is shown for good, so the clip's end does not put it out.
    clip.showBetween(line, kScanBegins, kScanEnds)
        .move(
            line,
            {{kScanBegins, Vec3(0)}, {(kScanBegins + kScanEnds) / 2, sweep}, {kScanEnds, Vec3(0)}})
        .showBetween(red, 0, kScanEnds)
        .showBetween(green, kScanEnds, kForGood)
        .event(kScanBegins, scanner, sounding(&SoundController::FingerprintScanningSound))
        .event(kScanEnds, scanner, sounding(&SoundController::ScanSuccessfulSound))
        .event(kDoorOpens, scanner, sounding(&SoundController::DoorOpeningSound))
        .event(kWalkBegins, scanner, sounding(&SoundController::Thankyou));
}

void layPalmOnScanner(Clip& clip, SceneObject& actor) {
    // Moves a joint into the pose by the start of the scan, holds it a little past the end, and
    // lets go as the walk begins, when the right arm starts to swing.
    const auto reach = [&](SceneObject& joint, Vec3 angles) {
        clip.turn(joint, {{0.1f, Vec3(0)},
                          {kScanBegins, angles},
                          {kScanEnds + 0.2f, angles},
                          {kWalkBegins, Vec3(0)}});
    };
    const auto pitchOf = [&](std::string_view pose) {
        // Brings the pitch into the range of a half turn either way: 330 becomes -30, so the arm
        // does not go the long way round.
        return Vec3(deltaAngle(0, partOf(actor, pose).localEuler().x), 0, 0);
    };
    reach(partOf(actor, "armRight"), pitchOf("armReach"));
    reach(partOf(actor, "forearmRight"), pitchOf("forearmReach"));
    reach(partOf(actor, "head"), {16, 12, 0});
}

/// Swings a limb for the whole walk, first by `degrees` forward.
void swingLimb(Clip& clip, SceneObject& limb, float degrees) {
    constexpr float kPaceTime = 0.4f;
    // The value runs from 0 to 2 over the 2 seconds of the walk, so it is the time walked.
    clip.drive(limb,
               {{kWalkBegins, 0}, {kScanSceneEnds, kScanSceneEnds - kWalkBegins, Ease::Linear}},
               [&limb, degrees](float walked) {
                   // Until the walk begins the limb is left alone; writing to it would undo the
                   // reach of the right arm. With 24 degrees, the pitch is -24 after 0.2 seconds,
                   // 0 after 0.4 and 24 after 0.6. The 2 seconds hold five such paces, so the limb
                   // ends straight.
                   if (walked > 0)
                       limb.setLocalEuler({-degrees * std::sin(walked * kPi / kPaceTime), 0, 0});
               });
}

void walkThroughDoor(Clip& clip, SceneObject& actor) {
    const Vec3 start = actor.position();
    const auto wayTo = [&](std::string_view node) {
        return projectOnPlane(layoutPose(node).position - start, kUp);
    };
    const Vec3 outside = wayTo("volume.DoorOutside");
    // Ends a fifth of the doorway's depth past the door: with the two volumes 2 units apart, that
    // is 0.4 beyond it.
    const Vec3 inside = wayTo("solid.GlassDoor") + (wayTo("volume.DoorInside") - outside) * 0.2f;
    const auto turnAlong = [&](Vec3 way) {
        // Relative to the actor's present yaw and by the shorter way, so the actor must already
        // stand in its starting pose.
        return Vec3(0, deltaAngle(actor.euler().y, toEuler(lookAlong(way)).y), 0);
    };
    clip.move(actor, {{kWalkBegins, Vec3(0)},
                      {kAtTheDoor, outside, Ease::Linear},
                      {kScanSceneEnds, inside, Ease::Linear}})
        .turn(actor, {{kDoorOpens, Vec3(0)},
                      {kWalkBegins + 0.15f, turnAlong(outside)},
                      {kAtTheDoor - 0.2f, turnAlong(outside)},
                      {kAtTheDoor + 0.2f, turnAlong(inside - outside)}});

    // Opposite signs keep the legs in turn, and each arm swings against the leg on its side.
    swingLimb(clip, partOf(actor, "legLeft"), 24);
    swingLimb(clip, partOf(actor, "legRight"), -24);
    swingLimb(clip, partOf(actor, "armLeft"), -18);
    swingLimb(clip, partOf(actor, "armRight"), 18);
}

/// The player takes over from the double, facing into the office.
void faceTheOffice(Zelko_Cam& look) {
    // Both yaws are set, as when the rig is built, so that the view has no turn left to catch up
    // on.
    look.yRotation = toEuler(layoutPose("at.AfterScan").rotation).y;
    look.CurrentyRotation(look.yRotation);
}

} // namespace

void addScanCutscene(Stage& stage, SceneObject& scanner) {
    SceneObject& set = createObject("ScanSet");
    set.hide();
    SceneObject& view = addView("view.Scan", 44);
    view.setParent(&set);
    // addView hides what it makes. Shown within the hidden set, the view takes over as soon as the
    // set is shown.
    view.show();
    SceneObject& actor = addProp("PlayerDouble", partOf(scanner, "stand").pose());
    actor.hide();
    actor.add<ShadowCaster>();

    auto& timeline = createObject("ScanCutscene").add<Timeline>();
    Clip& clip = timeline.clip = Clip(kScanSceneEnds);
    addScanCaptions(clip, set);
    // The keys are offsets from the starting place: the view creeps forward during the scan, then
    // drifts half a unit to the left while turning by 10 degrees.
    clip.move(view, {{0, Vec3(0)},
                     {kScanEnds, view.forward() * 0.15f},
                     {kAtTheDoor + 0.5f, view.right() * -0.5f}})
        .turn(view, {{kScanEnds, Vec3(0)}, {kAtTheDoor + 0.5f, {0, 10, 0}}});
    runScanner(clip, scanner);
    layPalmOnScanner(clip, actor);
    slideGlassDoor(clip, stage.scenery, {kDoorOpens, 0}, {kDoorOpens + 0.6f, 1});
    walkThroughDoor(clip, actor);

    // A cut: a blend would fly through the double, which appears about where the player stood.
    PlayerController& controls = stage.managers.player;
    clip.event(0, controls, [&controls] { controls.CameraTransitionTime(0); });
    // The capture binds to the look component itself and not to `stage`, so the event does not
    // depend on the Stage object still existing.
    clip.event(kScanSceneEnds, controls, [&look = stage.player.look] { faceTheOffice(look); });

    CutsceneManager& cutscenes = stage.managers.cutscenes;
    cutscenes.biometricCutscene = timeline;
    cutscenes.biometricCutsceneObject = set;
    cutscenes.propPlayer = actor;
}

} // namespace od
