/*
 * Turns fingers and held keys into input axes: the stick sets its pair from where it is pushed,
 * and the look pad adds up drags.
 */
#include "platform/ui/touch_controls.h"

#include "platform/ui/ui.h"

namespace od {
namespace {

constexpr float kDeadZone = 0.12f;

Vec2 pushOfKeys() {
    const auto held = [](Key a, Key b) { return float(input().isHeld(a) || input().isHeld(b)); };
    return {held(Key::D, Key::Right) - held(Key::A, Key::Left),
            held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

} // namespace

void Stick::press(const Finger& finger) {
    // The first finger keeps the stick until its own release; others are ignored.
    if (!finger_) finger_ = finger;
    refresh();
}

void Stick::drag(const Finger& finger) {
    if (finger_ && finger_->id == finger.id) finger_ = finger;
    refresh();
}

void Stick::release(const Finger& finger, bool /*tapped*/) {
    if (finger_ && finger_->id == finger.id) finger_.reset();
    refresh();
}

void Stick::refresh() {
    Vec2 push =
        finger_ ? Vec2(object().toLocal(Vec3(finger_->position, 0))) / travel : pushOfKeys();
    // Without a finger the keys push, but not while something covers the stick's centre.
    if (glm::length(push) < kDeadZone || !isLive() || (!finger_ && !ui().canReach(object()))) {
        push = Vec2(0);
    }
    // Only long pushes shrink: W with D gives (1, 1), which becomes about (0.71, 0.71).
    value_ = push / std::max(1.0f, glm::length(push));

    input().setAxis("Horizontal", value_.x);
    input().setAxis("Vertical", value_.y);
    if (knob) knob->setLocalPosition(Vec3(value_ * travel, 0));
}

void LookPad::drag(const Finger& finger) {
    if (!isLive()) return;
    // A drag over half the canvas height adds 20.
    const Vec2 amount = finger.moved / canvasSize().y * kAxisPerScreenHeight;
    input().addToAxis("Mouse X", amount.x);
    input().addToAxis("Mouse Y", amount.y);
}

} // namespace od
