/*
 * Finds a walkable way over a square grid with an A* search. Whether a cell has room is asked of
 * the physics once, when the search first needs it, and kept in `free_` for later routes. The plan
 * does not notice colliders that move, so `forget` must be called before a route that depends on
 * the change.
 */
#include "tools/playtest/floor_plan.h"

#include <queue>
#include <tuple>

#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace od {
namespace {

constexpr float kCellSize = 0.2f;
constexpr float kClearance = 0.33f;
/// The player can stand closer to a wall than the plan allows, and must get away from there.
constexpr float kSqueezeDistance = 0.35f;
// The grid has no edge, so this bound is what ends a search for a goal that cannot be reached on
// open ground.
constexpr std::size_t kLargestSearch = 40'000;

// Cells are centred on multiples of their size: (3, -2) lies at (0.6, -0.4).
Spot middleOf(std::pair<int, int> cell) {
    return Spot(cell.first, cell.second) * kCellSize;
}

bool isObstacle(Handle<Collider> collider) {
    const SceneObject& object = collider->object();
    return object.tag != "Player" && !object.name.ends_with("GlassDoor");
}

// The four spheres overlap and cover heights from 0.07 to 1.83, which leaves out the floor itself.
bool hasRoomAt(Spot spot) {
    constexpr QueryFilter kSolids{.layers = LayerMask::all(), .triggers = false};
    return std::ranges::none_of(std::array{0.4f, 0.75f, 1.1f, 1.5f}, [&](float height) {
        return std::ranges::any_of(
            physics().overlapSphere(above(spot, height), kClearance, kSolids), isObstacle);
    });
}

} // namespace

bool FloorPlan::isFree(Cell cell) {
    const auto [entry, isNew] = free_.try_emplace(cell);
    if (isNew) entry->second = hasRoomAt(middleOf(cell));
    return entry->second;
}

std::vector<Spot> FloorPlan::route(Spot from, Spot towards,
                                   const std::function<bool(Spot)>& isGoal) {
    struct Step {
        float estimate;
        float walked;
        Cell cell;
        Cell previous;

        // The fields after the estimate settle ties, so equal queries give the same route.
        bool operator>(const Step& other) const {
            return std::tie(estimate, walked, cell, previous) >
                   std::tie(other.estimate, other.walked, other.cell, other.previous);
        }
    };
    constexpr auto kMoves =
        std::to_array<Cell>({{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}});

    const Cell start{roundToInt(from.x / kCellSize), roundToInt(from.y / kCellSize)};
    std::map<Cell, Cell> cameFrom;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    open.push({0, 0, start, start});

    while (!open.empty() && cameFrom.size() < kLargestSearch) {
        const Step step = open.top();
        open.pop();
        // A cell can be queued several times. The first to come off has the shortest walk, because
        // a move never shortens the straight line to `towards` by more than its own length.
        if (!cameFrom.try_emplace(step.cell, step.previous).second) continue;

        // A cell without room may be crossed near the start, but is never a goal.
        if (isFree(step.cell) && isGoal(middleOf(step.cell))) {
            std::vector<Spot> spots{middleOf(step.cell)};
            // The way is followed back to the start, which is left out; if the start is itself the
            // goal, it is the one spot returned.
            for (Cell cell = step.previous; cell != start; cell = cameFrom.at(cell)) {
                spots.push_back(middleOf(cell));
            }
            std::ranges::reverse(spots);
            return spots;
        }
        for (const auto& [dx, dz] : kMoves) {
            const Cell next{step.cell.first + dx, step.cell.second + dz};
            const Spot spot = middleOf(next);
            if (cameFrom.contains(next)) continue;
            if (!isFree(next) && glm::distance(spot, from) > kSqueezeDistance) continue;
            const float walked = step.walked + glm::distance(spot, middleOf(step.cell));
            open.push({walked + glm::distance(spot, towards), walked, next, step.cell});
        }
    }
    return {};
}

} // namespace od
