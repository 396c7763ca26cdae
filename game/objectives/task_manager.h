#pragma once

#include "game/objectives/objectives.h"
#include "game/objectives/sub_task.h"

namespace od {

/// The rows of the current objective's tasks, and the ticks of the day's objectives.
class TaskManager : public Component {
public:
    static inline Handle<TaskManager> instance;

    /// By objective index, in the HUD's list and in the laptop's. Either may be shorter than the
    /// day.
    std::vector<Handle<SceneObject>> taskCompleteImages;
    std::vector<Handle<SceneObject>> taskCompleteImagesDesktop;
    /// A hidden row with a `SubTask`.
    Handle<SceneObject> subTaskPrefab;
    Handle<SceneObject> subTaskParent;
    std::vector<Handle<SubTask>> subTaskList;

    void InstantiateSubTasks(const Objectives& objective);
    void MarkTaskComplete(int index) { subTaskList.at(index)->TaskCompleted(); }
    void MarkObjectiveComplete(int index);
    void ResetAllTasks();

private:
    void onCreate() override;
    void onStart() override { ResetAllTasks(); }
};

} // namespace od
