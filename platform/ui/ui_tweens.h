#pragma once

#include "platform/tween/object_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace od {

/// Its target is the object, as for any other move. `axis` is X or Y.
Tween& tweenAnchoredPosition(SceneObject& object, Axis axis, float to, float duration);

/// Their target is the component.
Tween& tweenAlpha(Graphic& graphic, float to, float duration);
Tween& tweenAlpha(CanvasGroup& group, float to, float duration);

} // namespace od
