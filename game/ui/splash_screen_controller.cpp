/*
 * Fills the splash screen's bar while an optional image rides on its leading edge, and can play a
 * separate logo animation.
 */
#include "game/ui/splash_screen_controller.h"

#include "game/ui/loading_screen.h"
#include "game/ui/waiting_dots.h"
#include "platform/tween/object_tweens.h"

namespace od {

void SplashScreenController::onStart() {
    logInfo("Splash Screen");
    // Set before the fill starts, because rideBar reads it at each step.
    if (movingImage) movingImageRect = movingImage->rect();
    if (FillBar) fillLoadingBar(*this, FillBar, [this] { rideBar(); });
    startDots(*this, loadingText, "Loading", count);
}

void SplashScreenController::rideBar() {
    if (!movingImageRect) return;
    const SceneObject& bar = FillBar->object();
    // Measured from the bar's middle: with a width of 400 and a scale of 1, a fill of 0.75 gives
    // +100 and an empty bar -200.
    const float offset = (FillBar->fillAmount - 0.5f) * FillBar->rect().size().x * bar.scale().x;
    movingImageRect->object().setPosition(bar.position() + kRight * offset);
}

void SplashScreenController::LogoAnimation() {
    const auto moveTo = [this](float y, float duration) -> Tween& {
        return tweenPosition(*Logo, Axis::Y, y, duration, Space::Local);
    };
    moveTo(900, 0.01f);
    // The endless bob has to come last, since nothing appended after it would get a turn.
    Sequence()
        .append(moveTo(125, 0.5f).ease(Ease::OutBack))
        .append(
            tweenEuler(LogoRect->object(), {0, 360, 0}, 0.3f, Space::Local, RotateMode::Beyond360))
        .append(moveTo(135, 1).ease(Ease::Linear).loops(Tween::kEndless, LoopType::BackAndForth));
}

} // namespace od
