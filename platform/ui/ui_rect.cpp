/*
 * Turns a Place into a size and a position within the parent's rectangle. The helpers only fill in
 * a Place and leave its pivot central; setPlace stores it and layOut resolves it, then goes down
 * through the children, so that they follow a change to their parent.
 */
#include "platform/ui/ui_rect.h"

namespace od {

Place centredOn(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = offset, .size = size};
}

Place centred(Vec2 offset, Vec2 size) {
    return centredOn(anchor::kCentre, offset, size);
}

Place alignedTo(Vec2 anchor, Vec2 offset, Vec2 size) {
    // A size of 320 by 112 at the bottom right with offset (-50, 40) gets position (-210, 96),
    // which puts its right edge at -50 and its bottom at 40.
    return centredOn(anchor, offset + size * (anchor::kCentre - anchor), size);
}

Place across(Vec2 anchor, float offsetY, float height, float margin) {
    return {.anchorMin = {0, anchor.y},
            .anchorMax = {1, anchor.y},
            .position = {0, offsetY + height * (0.5f - anchor.y)},
            .size = {-2 * margin, height}};
}

Place filling(float margin) {
    return filling(margin, margin, margin, margin);
}

Place filling(float left, float top, float right, float bottom) {
    return {.anchorMin = anchor::kBottomLeft,
            .anchorMax = anchor::kTopRight,
            .position = Vec2(left - right, bottom - top) / 2.0f,
            .size = -Vec2(left + right, bottom + top)};
}

void UiRect::setPlace(const Place& place) {
    place_ = place;
    layOut(place.position);
}

Rect UiRect::worldBounds() const {
    const Vec2 position(object().position());
    const Vec2 scale(object().scale());
    return {position + bounds().min * scale, position + bounds().max * scale};
}

void UiRect::setAnchoredPosition(Vec2 position) {
    object().setLocalPosition(Vec3(anchorPoint_ + position, 0));
}

void UiRect::layOut(Vec2 position) {
    const Handle<UiRect> parent = object().parent() ? object().parent()->get<UiRect>() : nullptr;
    const Rect around = parent ? parent->bounds() : Rect{};
    size_ = around.size() * (place_.anchorMax - place_.anchorMin) + place_.size;
    anchorPoint_ =
        around.min + around.size() * glm::mix(place_.anchorMin, place_.anchorMax, place_.pivot);
    setAnchoredPosition(position);

    // The child's offset is read against its old anchor point before layOut replaces that, so a
    // child moved since setPlace keeps its offset.
    for (SceneObject* child : object().children()) {
        if (const auto rect = child->get<UiRect>()) rect->layOut(rect->anchoredPosition());
    }
}

} // namespace od
