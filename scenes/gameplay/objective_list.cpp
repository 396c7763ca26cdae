/*
 * Lays out the listed objectives as labelled check boxes in two columns and returns their ticks in
 * order, for the caller to switch on. A small component on the list drives the first tick by
 * itself.
 */
#include "scenes/gameplay/objective_list.h"

#include "game/objectives/objective_manager.h"
#include "scenes/gameplay/day.h"
#include "scenes/style/widgets.h"

namespace od {
namespace {

/// Only the first day begins with the check-in, which stays done on every later one.
class DoneForGood : public Component {
public:
    explicit DoneForGood(Handle<SceneObject> tick) : tick_(tick) {}

private:
    void onUpdate() override {
        // Set again on every update, so anything else that is done to the first tick's visibility
        // is overwritten.
        tick_->setActive(ObjectiveManager::instance->currentObjectiveIndex > 0);
    }

    Handle<SceneObject> tick_;
};

} // namespace

std::vector<Handle<SceneObject>> addObjectiveList(SceneObject& parent, const Place& place,
                                                  const std::vector<Objectives>& day) {
    const auto listed = listedObjectives(day);
    // Rounds up, so that seven objectives make four rows: four on the left and three on the right.
    const std::size_t rows = (listed.size() + 1) / 2;
    SceneObject& list = addArea(parent, "Objectives", place);
    const Vec2 cell = list.get<UiRect>()->size() / Vec2(2, rows);
    const Vec2 gap(20, cell.y * 0.12f);

    std::vector<Handle<SceneObject>> ticks;
    for (const Objectives& objective : listed) {
        // The number of ticks so far is this objective's index. With four rows, index 5 falls in
        // column 1, row 1.
        const std::size_t column = ticks.size() / rows;
        const Vec2 middle = (Vec2(column, ticks.size() % rows) + 0.5f) * cell * Vec2(1, -1);
        SceneObject& row =
            addBox(list, centredOn(anchor::kTopLeft, middle, cell - gap), palette::kSand, 18)
                .object();
        addLabel(row, filling(70, 4, 14, 4), objective.objectiveText,
                 plain(31, palette::kNavy, Align::Left));
        ticks.emplace_back(
            addCheckBox(row, alignedTo(anchor::kLeft, {14, 0}, Vec2(cell.y * 0.6f))));
    }
    // Needs at least one listed objective, as there is no front tick otherwise.
    list.add<DoneForGood>(ticks.front());
    return ticks;
}

} // namespace od
