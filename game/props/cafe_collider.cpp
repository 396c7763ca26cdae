#include "game/props/cafe_collider.h"

#include "game/objectives/objective_manager.h"
#include "platform/physics/collider.h"

namespace od {

void CafeCollider::onCreate() {
    if (!instance) instance = *this;
}

void CafeCollider::onTriggerEnter(Collider& other) {
    if (!triggerEnabled || taskPerformed || other.object().tag != "Player") return;
    logInfo("Player triggered and task performed once!");
    if (!isCurrentTask(TaskType::GoToCafetria)) return;

    instance->triggerEnabled = false;
    taskPerformed = true;
    ObjectiveManager::instance->CompleteCurrentTask();
}

void CafeCollider::onTriggerStay(Collider& other) {
    // A quick player is inside before the task is set up, and would have to go out and come back.
    if (triggerEnabled && isCurrentTask(TaskType::GoToCafetria)) onTriggerEnter(other);
}

} // namespace od
