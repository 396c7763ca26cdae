/*
 * Makes the printer and the three things it can be seen doing: printing, jamming and being
 * repaired. Printing is a state of the printer's own animator, switched by "isRunning", while the
 * jam and the repair play when their smoke or sparkles are shown. All three move the printer's
 * body, and the jam leaves the lid where the repair picks it up.
 */
#include "game/props/custom_animation_events.h"
#include "scenes/gameplay/office/effects.h"
#include "scenes/gameplay/office/rooms.h"
#include "scenes/style/theme.h"

namespace od {
namespace {

constexpr float kPrintTime = 3.5f;

/// A tremble of `body` that lasts for `duration` seconds.
void rattle(Clip& clip, SceneObject& body, float duration, float degrees) {
    // The key values equal the seconds elapsed, so the function receives plain time. The rest
    // rotation is read now, so call this while the body is at rest.
    clip.drive(
        body, {{0, 0}, {duration, duration, Ease::Linear}},
        [&body, rest = body.localRotation(), duration, degrees](float time) {
            // Grows over the first quarter second and dies away over the last, so the body ends at
            // rest. With 0.5 degrees, the strength after 0.1 seconds is 0.4 * 0.5 = 0.2.
            const float strength = degrees * clamp01(4 * std::min(time, duration - time));
            body.setLocalRotation(rest * fromEuler(strength * Vec3(0, std::sin(time * 31),
                                                                   0.5f * std::sin(time * 47))));
        });
}

/// `report` is the document as it can be seen and picked: only between a run and the next rest.
void addPrintRun(SceneObject& printer, SceneObject& report) {
    SceneObject& sheet = partOf(printer, "sheet");
    // A difference of local positions, so sheet and tray need the same parent.
    const Vec3 way = partOf(printer, "tray").localPosition() - sheet.localPosition();
    sheet.hide();

    auto& animator = printer.add<Animator>();
    // Both are hidden here, so going back to idle also takes the report away.
    animator.addState("idle").showBetween(report, 0, 0).showBetween(sheet, 0, 0);
    Clip& run = animator.addState("running", Clip(kPrintTime));
    rattle(run, printer, kPrintTime - 0.3f, 0.5f);
    // The sheet comes out in four pushes with pauses of 0.2 seconds, and lies in the tray from 3.1
    // until the report takes its place at 3.5.
    run.showBetween(sheet, 0.5f, kPrintTime)
        .move(sheet, {{0.7f, Vec3(0)},
                      {1.1f, way * 0.3f},
                      {1.3f, way * 0.3f},
                      {1.7f, way * 0.5f},
                      {1.9f, way * 0.5f},
                      {2.3f, way * 0.7f},
                      {2.5f, way * 0.7f},
                      {3.1f, way}})
        .showBetween(report, kPrintTime, kForGood)
        .event(kPrintTime, printer.add<CustomAnimationEvents>(),
               &CustomAnimationEvents::PrinterAnimationCompeterEvent);
    animator.addTransition({"idle", "running", "isRunning", true});
    animator.addTransition({"running", "idle", "isRunning", false});
}

SceneObject& addJam(SceneObject& printer) {
    SceneObject& smoke = addSmoke(partOf(printer, "smoke"));
    Clip& jam = playWhenShown(smoke, Clip(1.2f));
    rattle(jam, printer, jam.length(), 2.5f);
    // The lid flies open to 32 degrees, then settles at 14. The repair's first key has to match
    // that angle, or the lid would jump.
    jam.turn(
        partOf(printer, "lid"),
        {{0, Vec3(0)}, {0.15f, {-32, 0, 0}, Ease::OutCubic}, {0.7f, {-14, 0, 0}, Ease::OutBounce}});

    SceneObject& warning = partOf(printer, "errorLight");
    // The blinker has its own animator, since the smoke's clip does not loop and this one does:
    // lit for 0.35 of every 0.6 seconds. Being under the smoke, it hides with it.
    SceneObject& blinker = smoke.addChild("Blinker");
    warning.setParent(&blinker);
    playWhenShown(blinker, Clip::looping(0.6f)).showBetween(warning, 0, 0.35f);
    return smoke;
}

SceneObject& addRepair(SceneObject& printer) {
    SceneObject& sparkles = addSparkles(partOf(printer, "repair"), palette::kMustard, 0.35f);
    playWhenShown(sparkles, Clip(0.5f))
        .turn(partOf(printer, "lid"), {{0, {-14, 0, 0}}, {0.4f, Vec3(0), Ease::OutBounce}})
        .scale(printer,
               {{0, Vec3(1)}, {0.15f, {0.96f, 1.1f, 0.96f}}, {0.5f, Vec3(1), Ease::OutBack}});
    return sparkles;
}

} // namespace

void addPrinter(Stage& stage) {
    Managers& managers = stage.managers;
    SceneObject& printer = addProp("Printer");
    SceneObject& target = stage.addTarget("Printer", printer);
    // The ray's box and the view's aim keep still while the printer shakes.
    target.setParent(nullptr);
    managers.objectives.printer = target;

    SceneObject& inTray = addAnchor("at.Document");
    SceneObject& report = addProp("Document", inTray);
    report.hide();
    managers.documents.printerDocument = inTray;
    // The target hangs under the report, so it too is hidden until a run has ended.
    managers.objectives.document = stage.addTarget("Document", report);
    addPrintRun(printer, report);

    PrinterController& controller = managers.printer;
    controller.printer = printer;
    controller.printerCollider = target.get<Collider>();
    controller.printerCamera = addView("view.Printer");
    controller.printerSmoke = addJam(printer);
    controller.printerRepairEffect = addRepair(printer);
    controller.documentPrinted = partOf(printer, "sheet");
}

} // namespace od
