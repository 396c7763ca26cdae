#include "game/interaction/interactions.h"
#include "platform/core/screen.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

/// Under the player's eyes. Keeps its arrow over a goal, at one size from any distance. When the
/// goal is out of view, the arrow points to it from near the screen's edge.
class Beacon : public Component {
public:
    Beacon(const Stage::Goal& goal, SceneObject& arrow) : goal_(goal), arrow_(arrow) {
        arrow.setLocalScale(Vec3(0.36f * kDistance));
    }

private:
    /// From the eyes: beyond whatever is in the hands.
    static constexpr float kDistance = 2;

    /// Half of what the arrow's tip may reach at a distance of 1, clear of the HUD.
    static Vec2 reach() {
        const Vec2 size(screen().size);
        return {0.48f * size.x / size.y, 0.46f};
    }

    void onLateUpdate() override {
        arrow_->setActive(isWanted());
        const Vec3 goal = object().toLocal(goal_.collider->object().position());
        const Vec2 outward = glm::abs(Vec2(goal)) / reach();
        goal.z > std::max(outward.x, outward.y) ? hover() : pointFromEdge(goal);
    }

    /// The rules leave a marker on for a moment after its work is done.
    bool isWanted() const {
        const ObjectiveManager& objectives = *ObjectiveManager::instance;
        return goal_.collider->isLive() && !objectives.isReportPending() &&
               objectives.currentTaskIndication.get() == &object();
    }

    void hover() {
        constexpr float kHighestTip = 0.3f;
        const Vec3 seen = object().toLocal(goal_.markerPosition);
        const Vec2 tip = Vec2(seen) / std::max(seen.z, 0.1f);
        place(glm::clamp(tip, -reach(), {reach().x, kHighestTip}), Vec2(kDown));
    }

    void pointFromEdge(Vec3 goal) {
        // The way to something behind is to turn round, not to look up or down.
        const Vec2 way = goal.z > 0 ? Vec2(goal) : Vec2(goal.x < 0 ? -1 : 1, 0);
        const Vec2 outward = glm::abs(way) / reach();
        place(way / std::max(outward.x, outward.y), way);
    }

    void place(Vec2 tip, Vec2 pointing) {
        const float roll = glm::degrees(std::atan2(pointing.x, -pointing.y));
        arrow_->setLocalPosition(Vec3(tip, 1) * kDistance);
        arrow_->setLocalRotation(lookAlong(Vec3(tip, 1)) * fromEuler({0, 0, roll}));
    }

    Stage::Goal goal_;
    Handle<SceneObject> arrow_;
};

/// It is hidden with the player, and as part of the view model it shows through walls.
SceneObject& addMarker(const Stage& stage, const std::string& tag, const Stage::Goal& goal) {
    constexpr float kBobTime = 1.1f;
    SceneObject& marker = addHiddenChild(stage.player.eyes, "Marker " + tag);
    marker.layer = Layer::ViewModel;
    SceneObject& arrow = marker.addChild("Arrow");
    SceneObject& model = addProp("Marker", arrow);
    playWhenShown(model, Clip::looping(kBobTime))
        .move(model, {{0, Vec3(0)}, {kBobTime / 2, kUp * 0.08f}, {kBobTime, Vec3(0)}})
        .turn(model, {{0, Vec3(0)}, {kBobTime, {0, 90, 0}, Ease::Linear}});
    marker.add<Beacon>(goal, arrow);
    return marker;
}

/// Empty for a task that sends the player nowhere.
std::string_view goalOf(TaskType task) {
    if (isDoneOnLaptop(task)) return "Desk";
    if (task == TaskType::GoToCafetria) return "Cafeteria";
    const Interaction* interaction = interactionFor(task);
    return interaction ? interaction->tag : "";
}

} // namespace

void addMarkers(Stage& stage) {
    std::map<std::string_view, Handle<SceneObject>> markers;
    for (const auto& [tag, goal] : stage.goals) markers[tag] = addMarker(stage, tag, goal);

    for (Objectives& objective : stage.managers.objectives.allObjectives) {
        for (Tasks& task : objective.subtasks) task.taskIndication = markers[goalOf(task.taskType)];
    }
    stage.managers.tutorial.collectDocumentArrow = markers["Document"];
}

} // namespace od
