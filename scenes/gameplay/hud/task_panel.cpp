#include "scenes/gameplay/day.h"
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"

namespace od {

void addTaskPanel(SceneObject& canvas, Managers& managers) {
    constexpr int kRowsInColumn = 10;
    UIManager& hud = managers.hud;
    hud.taskPanel = addPanel(canvas, "TaskPanel");
    SceneObject& card =
        addCard(*hud.taskPanel, centred({0, -40}, {1300, 860}), "Today's to-do list");
    addCloseButton(card, "CloseTasks").onClick.add(hud, &UIManager::HideTaskPanel);

    int index = 0;
    for (const Objectives& objective : listedObjectives(managers.objectives.allObjectives)) {
        const Vec2 corner(40 + 620 * (index / kRowsInColumn), -152 - 68 * (index % kRowsInColumn));
        SceneObject& row =
            addBox(card, alignedTo(anchor::kTopLeft, corner, {600, 60}), palette::kSand, 18)
                .object();
        addLabel(row, filling(70, 10, 14, 10), objective.objectiveText,
                 plain(31, palette::kNavy, Align::Left));
        managers.tasks.taskCompleteImages.emplace_back(
            addCheckBox(row, alignedTo(anchor::kLeft, {14, 0}, {40, 40})));
        ++index;
    }
}

} // namespace od
