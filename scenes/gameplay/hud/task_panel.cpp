/*
 * Builds the to-do panel from the day's objectives, lets the UIManager close it, and hands the
 * images that addObjectiveList returns to the task manager.
 */
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/gameplay/objective_list.h"
#include "scenes/style/widgets.h"

namespace od {

void addTaskPanel(SceneObject& canvas, Managers& managers) {
    UIManager& hud = managers.hud;
    hud.taskPanel = addPanel(canvas, "TaskPanel");
    SceneObject& card =
        addCard(*hud.taskPanel, centred({0, -40}, {1300, 860}), "Today's to-do list");
    addCloseButton(card, "CloseTasks").onClick.add(hud, &UIManager::HideTaskPanel);
    // The top inset of 148 keeps the list below the card's title.
    managers.tasks.taskCompleteImages =
        addObjectiveList(card, filling(30, 148, 30, 32), managers.objectives.allObjectives);
}

} // namespace od
