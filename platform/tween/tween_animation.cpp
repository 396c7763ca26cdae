/*
 * Starts a tween for each recipe on creation. Killing also clears the recipes, so that nothing
 * starts later if it comes first.
 */
#include "platform/tween/tween_animation.h"

namespace od {

void TweenAnimation::kill() {
    recipes.clear();
    for (const Handle<Tween> tween : running_) {
        if (tween) tween->kill();
    }
}

void TweenAnimation::onCreate() {
    for (const auto& recipe : recipes) running_.emplace_back(recipe(object()));
}

} // namespace od
