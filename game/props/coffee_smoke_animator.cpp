/*
 * Cycles through the smoke objects in a routine, showing one at a time.
 */
#include "game/props/coffee_smoke_animator.h"

namespace od {

void CoffeeSmokeAnimator::onEnable() {
    if (playOnStart) StartSmokeAnimation();
}

void CoffeeSmokeAnimator::StartSmokeAnimation() {
    if (!routine_) routine_ = startRoutine(puff());
}

void CoffeeSmokeAnimator::StopSmokeAnimation() {
    stopRoutine(routine_);
    hideAll();
}

Routine CoffeeSmokeAnimator::puff() {
    // The flag is read between rounds only, so clearing it lets the current round finish. The
    // empty check keeps a list without slots from spinning with no wait.
    while (loop && !smokeObjects.empty()) {
        for (std::size_t i = 0; i < smokeObjects.size(); ++i) {
            hideAll();
            if (smokeObjects[i]) smokeObjects[i]->show();
            co_await seconds(activeTime);
            // The puff stays visible through this wait, since hiding comes with the next step: 0.2
            // + 0.05 = 0.25 seconds each by default.
            if (intervalTime > 0) co_await seconds(intervalTime);
        }
    }
}

void CoffeeSmokeAnimator::hideAll() {
    for (const Handle<SceneObject> smoke : smokeObjects) {
        if (smoke) smoke->hide();
    }
}

} // namespace od
