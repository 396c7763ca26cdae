/*
 * Builds the task window: the common window frame around a list of all the day's objectives, with
 * its root and ticks handed to the managers.
 */
#include "scenes/gameplay/laptop/windows.h"
#include "scenes/gameplay/objective_list.h"

namespace od {

void addTasksWindow(SceneObject& desktop, Managers& managers) {
    const AppWindow window = addAppWindow(desktop, apps::kTasks);
    managers.laptop.taskPanel = window.root;
    window.close.onClick.add(managers.laptop, &DesktopController::DisableTaskPanel);
    managers.tasks.taskCompleteImagesDesktop =
        addObjectiveList(window.body, filling(-8, -4, -8, -4), managers.objectives.allObjectives);
}

} // namespace od
