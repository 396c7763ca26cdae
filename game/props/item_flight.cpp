/*
 * Swaps one object for another by hiding the first, flying a temporary copy to the second and
 * showing that on arrival. Both public functions go through fly, and a drop also rescales the copy
 * on the way.
 */
#include "game/props/item_flight.h"

#include "game/audio/sound_controller.h"
#include "platform/scene/world.h"
#include "platform/tween/object_tweens.h"

namespace od {
namespace {

SceneObject& fly(SceneObject& from, SceneObject& to, SceneObject& parent, float duration,
                 Action arrived) {
    playCue(&SoundController::PanelOpeningSound);
    SceneObject& copy = world().copy(from, from.parent());
    from.hide();
    copy.setParent(&parent);
    copy.show();

    // The target's position and rotation are read once, at the start, so the copy does not follow
    // a target that moves during the flight.
    tweenPosition(copy, to.position(), duration).ease(Ease::InOutSine);
    // Position and rotation take the same time, so this one completion serves for both.
    tweenRotation(copy, to.rotation(), duration)
        .ease(Ease::InOutSine)
        .onComplete(to, [&copy, &to, arrived = std::move(arrived)] {
            copy.hide();
            copy.destroy();
            to.show();
            if (arrived) arrived();
        });
    return copy;
}

} // namespace

void flyToHand(SceneObject& worldItem, SceneObject& handItem, SceneObject& parent, Action arrived) {
    fly(worldItem, handItem, parent, 0.25f, std::move(arrived));
}

void flyToPlace(SceneObject& worldItem, SceneObject& handItem, SceneObject& parent,
                Action arrived) {
    constexpr float kDuration = 0.5f;
    SceneObject& copy = fly(handItem, worldItem, parent, kDuration, std::move(arrived));
    // Lasts as long as the flight, since the copy is destroyed when that ends.
    tweenScale(copy, Vec3(kDroppedScale), kDuration).ease(Ease::InOutSine);
}

} // namespace od
