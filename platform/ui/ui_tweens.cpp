/*
 * Each tween here is a getter and a setter handed to tweenValue. Both hold references, so the
 * rectangle, graphic or group has to live as long as they are called.
 */
#include "platform/ui/ui_tweens.h"

namespace od {

Tween& tweenAnchoredPosition(SceneObject& object, Axis axis, float to, float duration) {
    // The object must already have a UiRect.
    UiRect& rect = *object.get<UiRect>();
    const int index = static_cast<int>(axis);
    const auto set = [&rect, index](float value) {
        // Read afresh at each step, so a tween of the other axis can run at the same time.
        Vec2 position = rect.anchoredPosition();
        position[index] = value;
        rect.setAnchoredPosition(position);
    };
    return tweenValue(
        object, [&rect, index] { return rect.anchoredPosition()[index]; }, set, to, duration);
}

Tween& tweenAlpha(Graphic& graphic, float to, float duration) {
    return tweenValue(
        graphic, [&graphic] { return graphic.color().a; },
        [&graphic](float alpha) { graphic.setColor(graphic.color().withAlpha(alpha)); }, to,
        duration);
}

Tween& tweenAlpha(CanvasGroup& group, float to, float duration) {
    return tweenValue(
        group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, to,
        duration);
}

} // namespace od
