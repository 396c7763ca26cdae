/*
 * Rebuilds the task rows for an objective by copying a hidden prefab, and shows or hides the ticks
 * of finished objectives in two parallel lists.
 */
#include "game/objectives/task_manager.h"

namespace od {

void TaskManager::onCreate() {
    if (!instance) instance = *this;
}

void TaskManager::InstantiateSubTasks(const Objectives& objective) {
    // The list is emptied before the rows go, so it never holds a destroyed one.
    for (const Handle<SubTask> row : std::exchange(subTaskList, {})) {
        row->object().hide();
        row->object().destroy();
    }
    for (const Tasks& task : objective.subtasks) {
        SceneObject& row = world().copy(*subTaskPrefab, &*subTaskParent);
        subTaskList.emplace_back(row.get<SubTask>())->TaskText(task.taskText);
        row.show();
    }
}

void TaskManager::MarkObjectiveComplete(int index) {
    for (const auto* ticks : {&taskCompleteImages, &taskCompleteImagesDesktop}) {
        // Each list is checked by itself: with ticks for 10 and 8 objectives, index 9 shows one
        // tick.
        if (index >= 0 && index < std::ssize(*ticks)) (*ticks)[index]->show();
    }
}

void TaskManager::ResetAllTasks() {
    for (const auto* ticks : {&taskCompleteImages, &taskCompleteImagesDesktop}) {
        for (const Handle<SceneObject> tick : *ticks) tick->hide();
    }
}

} // namespace od
