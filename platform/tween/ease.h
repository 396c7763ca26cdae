#pragma once

namespace od {

/// The standard easing equations. After `Linear` they come in threes: in, out, and both.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, ///< There, back, and there again.
};
// clang-format on

/// Exactly 0 at `t` = 0 and before, exactly 1 at `t` = 1 and after.
float eased(Ease ease, float t);

} // namespace od
