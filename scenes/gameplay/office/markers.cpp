#include "game/interaction/interactions.h"
#include "platform/core/screen.h"
#include "platform/render/model.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

/// A room that is entered by one door. The layout's rooms are boxes that stand square to the axes.
class Room {
public:
    Room(std::string_view area, std::string_view door) {
        const ModelNode& box = Model::load("models/layout.glb").node(area);
        centre_ = box.pose.position;
        halfSize_ = box.scale;
        const Pose doorway = layoutPose(door);
        door_ = doorway.position;
        inward_ = glm::normalize(projectOnPlane(doorway.rotation * kForward, kUp));
    }

    bool holds(Vec3 point) const {
        const Vec3 offset = glm::abs(point - centre_);
        return offset.x <= halfSize_.x && offset.z <= halfSize_.z;
    }

    /// Where to go next to pass through the door, inwards or outwards: first to a step in front
    /// of it, and from there straight through.
    Vec3 wayThrough(Vec3 from, bool inwards) const {
        constexpr float kStep = 1.2f;
        constexpr float kLaneHalfWidth = 0.5f;
        const Vec3 offset = projectOnPlane(from - door_, kUp);
        const float along = glm::dot(offset, inward_);
        const bool inLane = std::abs(along) <= kStep + 0.3f &&
                            glm::length(offset - inward_ * along) <= kLaneHalfWidth;
        const float side = inwards == inLane ? 1.0f : -1.0f;
        return door_ + inward_ * (side * kStep);
    }

private:
    Vec3 centre_;
    Vec3 halfSize_;
    Vec3 door_;
    Vec3 inward_;
};

/// The rooms whose walls the marker leads round, each by its door.
std::vector<Room> roomsWithDoors() {
    constexpr std::array<std::array<std::string_view, 2>, 3> kRooms{{
        {"room.Reception", "at.ReceptionDoor"},
        {"room.Manager", "at.ManagerDoor"},
        {"room.Cafeteria", "at.CafeteriaEntrance"},
    }};
    std::vector<Room> rooms;
    rooms.reserve(kRooms.size());
    for (const auto& [area, door] : kRooms) rooms.emplace_back(area, door);
    return rooms;
}

/// Where to head from `from` for `goal`: out of the room that holds `from` but not `goal`, then
/// into the one that holds `goal`, each through its door, and then straight on.
std::optional<Vec3> waypoint(const std::vector<Room>& rooms, Vec3 from, Vec3 goal) {
    for (const Room& room : rooms) {
        if (room.holds(from) && !room.holds(goal)) return room.wayThrough(from, false);
    }
    for (const Room& room : rooms) {
        if (room.holds(goal) && !room.holds(from)) return room.wayThrough(from, true);
    }
    return {};
}

/// Under the player's eyes. Keeps its arrow over a goal, at one size from any distance. When the
/// goal is out of view, the arrow points to it from near the screen's edge. A goal behind a wall
/// is led to through the doors on the way.
class Beacon : public Component {
public:
    Beacon(const Stage::Goal& goal, SceneObject& arrow,
           std::shared_ptr<const std::vector<Room>> rooms)
        : goal_(goal), arrow_(arrow), rooms_(std::move(rooms)) {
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
        constexpr float kWaypointHeight = 1.5f;
        arrow_->setActive(isWanted());
        Vec3 target = goal_.collider->object().position();
        Vec3 marker = goal_.markerPosition;
        const Vec3 feet = projectOnPlane(object().position(), kUp);
        if (const auto way = waypoint(*rooms_, feet, target))
            target = marker = *way + kUp * kWaypointHeight;

        const Vec3 seen = object().toLocal(target);
        const Vec2 outward = glm::abs(Vec2(seen)) / reach();
        seen.z > std::max(outward.x, outward.y) ? hover(marker) : pointFromEdge(seen);
    }

    /// The rules leave a marker on for a moment after its work is done.
    bool isWanted() const {
        const ObjectiveManager& objectives = *ObjectiveManager::instance;
        return goal_.collider->isLive() && !objectives.isReportPending() &&
               objectives.currentTaskIndication.get() == &object();
    }

    void hover(Vec3 marker) {
        constexpr float kHighestTip = 0.3f;
        const Vec3 seen = object().toLocal(marker);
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
    std::shared_ptr<const std::vector<Room>> rooms_;
};

/// Stands in for something in a room that the view turns to when a task is set up. While its
/// room's walls stand between, it waits at the next door on the way, where the marker points, so
/// that the view never turns to face a wall.
class WayPost : public Component {
public:
    WayPost(SceneObject& thing, SceneObject& eyes, std::shared_ptr<const std::vector<Room>> rooms)
        : thing_(thing), eyes_(eyes), rooms_(std::move(rooms)) {}

private:
    void onLateUpdate() override {
        const Vec3 eyes = eyes_->position();
        const Vec3 thing = thing_->position();
        // Where it stands follows from those two alone.
        if (std::exchange(seenFrom_, std::pair{eyes, thing}) == std::pair{eyes, thing}) return;
        const auto way = waypoint(*rooms_, projectOnPlane(eyes, kUp), thing);
        object().setPosition(way ? *way + kUp * eyes.y : thing);
    }

    Handle<SceneObject> thing_;
    Handle<SceneObject> eyes_;
    std::shared_ptr<const std::vector<Room>> rooms_;
    std::optional<std::pair<Vec3, Vec3>> seenFrom_;
};

/// Puts a way post in the place of each thing in a room that the view turns to.
void addWayPosts(Stage& stage, const std::shared_ptr<const std::vector<Room>>& rooms) {
    using At = ObjectiveManager;
    constexpr std::array kTurnedTo{&At::desktop,
                                   &At::printer,
                                   &At::document,
                                   &At::managerDesk,
                                   &At::coffeeMachine,
                                   &At::cabinet,
                                   &At::charger,
                                   &At::wallSocket,
                                   &At::wrenchTool,
                                   &At::deliveryCoffeeCup,
                                   &At::wateringCan,
                                   &At::plant0,
                                   &At::plant1,
                                   &At::plant2,
                                   &At::plant3,
                                   &At::cafeIndicator,
                                   &At::lunch,
                                   &At::shelf,
                                   &At::messyCoffeeCup,
                                   &At::messyTissuePaper,
                                   &At::messyWaterBottle,
                                   &At::dustbin,
                                   &At::reception};
    for (const auto field : kTurnedTo) {
        Handle<SceneObject>& thing = stage.managers.objectives.*field;
        const bool inRoom = std::ranges::any_of(
            *rooms, [&](const Room& room) { return room.holds(thing->position()); });
        if (!inRoom) continue;
        SceneObject& post = createObject(fmt::format("WayTo {}", thing->name));
        post.add<WayPost>(*thing, stage.player.eyes, rooms);
        thing = post;
    }
}

/// It is hidden with the player, and as part of the view model it shows through walls.
SceneObject& addMarker(const Stage& stage, const std::string& tag, const Stage::Goal& goal,
                       std::shared_ptr<const std::vector<Room>> rooms) {
    constexpr float kBobTime = 1.1f;
    SceneObject& marker = addHiddenChild(stage.player.eyes, "Marker " + tag);
    marker.layer = Layer::ViewModel;
    SceneObject& arrow = marker.addChild("Arrow");
    SceneObject& model = addProp("Marker", arrow);
    playWhenShown(model, Clip::looping(kBobTime))
        .move(model, {{0, Vec3(0)}, {kBobTime / 2, kUp * 0.08f}, {kBobTime, Vec3(0)}})
        .turn(model, {{0, Vec3(0)}, {kBobTime, {0, 90, 0}, Ease::Linear}});
    marker.add<Beacon>(goal, arrow, std::move(rooms));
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
    const auto rooms = std::make_shared<const std::vector<Room>>(roomsWithDoors());
    std::map<std::string_view, Handle<SceneObject>> markers;
    for (const auto& [tag, goal] : stage.goals) markers[tag] = addMarker(stage, tag, goal, rooms);
    addWayPosts(stage, rooms);

    for (Objectives& objective : stage.managers.objectives.allObjectives) {
        for (Tasks& task : objective.subtasks) task.taskIndication = markers[goalOf(task.taskType)];
    }
    stage.managers.tutorial.collectDocumentArrow = markers["Document"];
}

} // namespace od
