#include "game/interaction/interactions.h"
#include "platform/core/screen.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

/// Under the player's eyes. Keeps its arrow over a goal, at a size that can be read from any
/// distance. When the goal is out of view, the arrow points to it from near the screen's edge.
class Beacon : public Component {
public:
    Beacon(const Stage::Goal& goal, SceneObject& arrow) : goal_(goal), arrow_(arrow) {}

private:
    /// How far from the middle of the view the arrow's tip may go, at a distance of 1.
    static Vec2 reach() {
        const Vec2 size(screen().size);
        return {0.48f * size.x / size.y, 0.4f};
    }

    void onLateUpdate() override {
        arrow_->setActive(goal_.collider->isLive());
        const Vec3 seen = object().toLocal(goal_.markerPosition);
        const Vec2 outward = glm::abs(Vec2(seen)) / reach();
        if (seen.z > std::max(outward.x, outward.y) || isNearAndAhead(seen)) {
            arrow_->setPose({goal_.markerPosition, kNoRotation});
            arrow_->setLocalScale(Vec3(0.25f + 0.2f * glm::length(seen)));
        } else {
            pointFromEdge(seen);
        }
    }

    /// Someone who looks at a goal from close by has its marker above the view, and needs no hint.
    bool isNearAndAhead(Vec3 seen) const {
        const Vec3 goal = object().toLocal(goal_.collider->object().position());
        return glm::length(seen) < 3 && angleBetween(goal, kForward) < 35;
    }

    void pointFromEdge(Vec3 seen) {
        constexpr float kDistance = 2;
        // The way to something behind is to turn round, not to look up or down.
        const Vec2 way = seen.z > 0 ? Vec2(seen) : Vec2(seen.x < 0 ? -1 : 1, 0);
        const Vec2 outward = glm::abs(way) / reach();
        const Vec2 tip = way / std::max(outward.x, outward.y);
        arrow_->setLocalPosition(Vec3(tip, 1) * kDistance);
        arrow_->setLocalEuler({0, 0, glm::degrees(std::atan2(way.x, -way.y))});
        arrow_->setLocalScale(Vec3(0.55f));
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
