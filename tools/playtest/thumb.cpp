/*
 * Turns pressing, walking and looking into pointer events for one finger. Whether position_ holds
 * a value decides what is sent: touch sends Down when it is empty and Move otherwise, and leave
 * empties it. The stick and look pad calls keep the finger down between frames, so their caller
 * has to lift it.
 */
#include "tools/playtest/thumb.h"

#include "game/interaction/player_controller.h"
#include "game/player/zelko_cam.h"
#include "platform/core/screen.h"
#include "platform/ui/touch_controls.h"
#include "platform/ui/ui.h"

namespace od {
namespace {

// Searches depth first, an object before its children. The first match wins, and the handle stays
// empty without one.
template <class Control>
Handle<Control> controlWithin(const SceneObject& root) {
    Handle<Control> found = root.get<Control>();
    for (const SceneObject* child : root.children()) {
        if (!found) found = controlWithin<Control>(*child);
    }
    return found;
}

Handle<Stick> theStick() {
    return controlWithin<Stick>(*PlayerController::instance->playerControlsCanvas);
}

/// Where a drag would turn the view, if anywhere.
std::optional<Vec2> freeSpotOnLookPad() {
    for (const Vec2& share : {Vec2(0.65f, 0.5f), Vec2(0.8f, 0.35f), Vec2(0.55f, 0.75f)}) {
        const Vec2 spot = Vec2(screen().size) * share;
        const SceneObject* element = ui().elementAt(spot);
        if (element && element->get<LookPad>()) return spot;
    }
    return std::nullopt;
}

} // namespace

bool canWalk() {
    return isAtWork() && isUsable(theStick()->object());
}

void Thumb::touch(Vec2 pixels) {
    using enum PointerEvent::Phase;
    input().push(PointerEvent{position_ ? Move : Down, finger_, pixels});
    position_ = pixels;
}

void Thumb::leave(PointerEvent::Phase phase) {
    if (position_) input().push(PointerEvent{phase, finger_, *position_});
    position_.reset();
}

Routine Thumb::press(Element element, double seconds) {
    // A finger still down is cancelled first, or touch would send Move here instead of Down.
    slideOff();
    touch(Ui::centreOf(*element));
    co_await nextFrame();
    co_await linger(seconds);
    lift();
    co_await nextFrame();
}

void Thumb::pushStick(Vec2 push) {
    const Handle<Stick> stick = theStick();
    if (!position_) touch(Ui::centreOf(stick->object()));
    touch(canvasToPixels(Vec2(stick->object().toWorld(Vec3(push * stick->travel, 0)))));
}

void Thumb::dragView(Vec2 degrees) {
    const Zelko_Cam& view = *PlayerController::instance->zelko_Cam;
    const Vec2 degreesPerScreen =
        Vec2(view.ylookSenstivity, view.xlookSenstivity) * LookPad::kAxisPerScreenHeight;
    const Vec2 size(screen().size);
    // Both axes count in screen heights: at 180 degrees per height and 1080 pixels, 18 degrees
    // make 108 pixels.
    const Vec2 stroke = degrees / degreesPerScreen * size.y;

    // A stroke that would run off the screen starts afresh from a free spot; without one, nothing
    // turns.
    if (position_ && !Rect{Vec2(0), size}.contains(*position_ + stroke)) lift();
    const std::optional<Vec2> from = position_ ? position_ : freeSpotOnLookPad();
    if (!from) return;
    if (!position_) touch(*from);
    touch(*from + stroke);
}

} // namespace od
