#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/run.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/layer.h"

namespace od {

class Simulation;
class Touches;

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// Which colliders a query can meet.
struct QueryFilter {
    LayerMask layers = LayerMask::allBut({Layer::IgnoreRaycast});
    bool triggers = true;

    bool operator==(const QueryFilter&) const = default;
};

struct CastHit {
    Handle<Collider> collider;
    Vec3 point{0};
    Vec3 normal = kUp;
    /// How far the ray or the sphere travelled.
    float distance = 0;
};

/// The run's colliders and bodies. Queries see every object where it is at that moment.
class Physics {
public:
    Vec3 gravity{0, -9.81f, 0};

    Physics();
    ~Physics();

    /// The first collider on the way. A ray does not meet a collider that it starts inside.
    std::optional<CastHit> raycast(const Ray& ray, float distance = kNoLimit,
                                   QueryFilter filter = {});
    /// `raycast` along each of `rays` as far as its distance, into `hits` in the same order: in
    /// one look for rays that lie close together, such as a stream of drops. Throws
    /// `std::invalid_argument` unless there is a distance for each ray.
    void raycasts(std::span<const Ray> rays, std::span<const float> distances, QueryFilter filter,
                  std::vector<std::optional<CastHit>>& hits);
    /// A sphere that touches a collider from the start meets it only by moving into it.
    std::optional<CastHit> sphereCast(const Ray& ray, float radius, float distance,
                                      QueryFilter filter = {});
    /// In the order they came alive.
    std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, QueryFilter filter = {});
    /// Whether any collider overlaps the sphere: `overlapSphere` without the list.
    bool checkSphere(Vec3 center, float radius, QueryFilter filter = {});

    // For the engine's loop.
    void beginSteps() { placeBodies(1); }
    void step();
    void endSteps();

private:
    friend class Collider;
    friend class RigidBody;

    void placeBodies(float fraction);

    std::unique_ptr<Simulation> simulation_;
    std::unique_ptr<Touches> touches_;
    std::vector<RigidBody*> bodies_;
};

inline Physics& physics() {
    return Run::get<Physics>();
}

} // namespace od
