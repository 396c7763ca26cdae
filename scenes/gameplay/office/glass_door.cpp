#include "game/stations/door_controller.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {

void slideGlassDoor(Clip& clip, const SceneObject& scenery, Curve::Key from, Curve::Key to) {
    for (const std::string_view name : {"GlassDoorLeft", "GlassDoorRight"}) {
        SceneObject& leaf = scenery.descendant(name);
        const Vec3 travel = layoutPose(fmt::format("at.{}Open", name)).position - leaf.position();
        clip.move(leaf, {{from.time, travel * from.value}, {to.time, travel * to.value}});
    }
}

void addGlassDoor(Stage& stage) {
    constexpr float kSlideTime = 0.45f;
    SceneObject& barrier = addLayoutBox("solid.GlassDoor").object();
    SceneObject& door = createObject("GlassDoor");
    door.setPose(barrier.pose());

    // Each state is one pose, and the slide is the fade into it, so the door can turn back half
    // way. The first has none: after the cutscene, the door closes from where that left it.
    auto& animator = door.add<Animator>();
    animator.addState("untouched");
    Clip& open = animator.addState("open", Clip(kSlideTime));
    slideGlassDoor(open, stage.scenery, {0, 1}, {kSlideTime, 1});
    open.showBetween(barrier, 0, kSlideTime / 3);
    Clip& shut = animator.addState("shut", Clip(kSlideTime));
    slideGlassDoor(shut, stage.scenery, {0, 0}, {kSlideTime, 0});
    shut.showBetween(barrier, 0, kForGood);
    animator.addTransition({.to = "open", .when = "doorOpening", .fade = kSlideTime});
    animator.addTransition({.to = "shut", .when = "doorClosing", .fade = kSlideTime});

    door.add<DoorController>().doorAnimator = stage.managers.cutscenes.doorAnimator = animator;
    addVolume("volume.DoorOutside").object().add<DoorTrigger>();
    addVolume("volume.DoorInside").object().add<DoorTrigger>();
}

} // namespace od
