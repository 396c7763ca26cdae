#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics.h"
#include "platform/physics/proxy.h"
#include "platform/physics/touches.h"

namespace od {

/// The Bullet world. The scene objects and the rigid bodies hold the truth: it is copied in before
/// each step or query, and out after each step.
class Simulation {
public:
    Simulation();

    void add(Collider& collider);
    void remove(const Collider& collider);
    /// The body's collider becomes scenery.
    void release(const RigidBody& body);

    /// Moves the bodies by their velocities, as far as they get. What touches then lasts until
    /// the next step; a touch that goes on keeps its entry and its memory.
    const TouchSet& step(const std::vector<RigidBody*>& bodies);

    /// A ray when `radius` is 0.
    std::optional<CastHit> cast(const Ray& ray, float radius, float distance, QueryFilter filter);
    /// `cast` with no radius for each ray, the hits in the rays' order.
    void castRays(std::span<const Ray> rays, std::span<const float> distances, QueryFilter filter,
                  std::vector<std::optional<CastHit>>& hits);
    std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, QueryFilter filter);
    bool checkSphere(Vec3 center, float radius, QueryFilter filter);

private:
    /// Keeps triggers out of the contacts, and gives the others their friction.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    void followObjects();
    Proxy* proxyOf(const RigidBody& body) const;
    /// Whether the proxy was made anew for it.
    static bool load(Proxy& proxy, const RigidBody& body);
    /// Null for a body that has no live collider.
    static void unload(Proxy* proxy, RigidBody& body);
    /// The two proxies' entry, with the older one first, emptied when first met in a step.
    Touch& touchOf(const Proxy& a, const Proxy& b, TouchSet& touches);
    void collectContacts(TouchSet& touches);
    void collectTriggers(Proxy& mover, TouchSet& touches);
    /// Those whose bounds meet the shape's, in the order they came alive. The list is the same
    /// each time, and lasts until the next call.
    const std::vector<Proxy*>& near(const btConvexShape& shape, const btTransform& place);
    /// Those whose bounds meet the box from `low` to `high`, as `near`.
    const std::vector<Proxy*>& within(const btVector3& low, const btVector3& high);
    /// Where a ray of at most `distance` ends, and its `length`; empty for one that goes nowhere.
    static std::optional<Vec3> endOf(const Ray& ray, float distance, float& length);
    /// Calls `visit` with each collider that passes the filter and overlaps the sphere, in the
    /// order they came alive, until it returns false.
    template <class Visit>
    void visitOverlaps(Vec3 center, float radius, QueryFilter filter, Visit visit,
                       std::vector<std::pair<const Proxy*, bool>>* offered = nullptr);

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    /// Bullet's own steps walk over every object, scenery too, which from a cold cache costs more
    /// than the step itself. These visit only the bodies that move.
    struct Dynamics : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        // No body is kinematic in Bullet's sense: a kinematic rigid body is given no mass, and its
        // proxy follows it.
        void saveKinematicState(btScalar /*timeStep*/) override {}
        // Scenery sleeps, and a proxy updates its own bounds when it is moved.
        void updateAabbs() override;
        // Bullet numbers the islands of every object in each step, and marks scenery as no
        // island's. Scenery keeps those marks, so after the step that follows an object's arrival
        // only the bodies that move are numbered.
        void calculateSimulationIslands() override;
        void addRigidBody(btRigidBody* body) override;
        void addRigidBody(btRigidBody* body, int group, int mask) override;

        /// The bodies that move, in the order of the world's own list.
        const std::vector<btRigidBody*>& movingInOrder();
        /// What a step does before it looks for pairs: each body's bounds then reach as far as
        /// its velocity would take it.
        void predictMotion(btScalar step) { predictUnconstraintMotion(step); }

        std::vector<btRigidBody*> moving_;
        bool arrived_ = true;
    };

    Dynamics world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<Proxy>> proxies_;
    std::vector<Proxy*> near_;
    std::vector<std::optional<Vec3>> ends_;
    std::vector<float> lengths_;
    std::vector<Proxy*> movers_;
    TouchSet touching_;
    /// The pairs met in this step.
    std::vector<std::pair<int, int>> met_;
    /// Whether each proxy has caught up with its object since the last one came alive; from then
    /// on only those whose objects have moved need to.
    bool followedAll_ = false;
    std::unordered_map<const SceneObject*, std::vector<Proxy*>> byObject_;
    std::vector<Handle<SceneObject>> moved_;
    std::vector<Proxy*> following_;
    int lastSerial_ = 0;

    /// Counts what a query could meet differently: a proxy made, moved, rebuilt or removed.
    std::uint64_t changes_ = 0;
    /// A query as it was last asked. The same query meets the same again while nothing has
    /// changed and each proxy that it considered passes the filter as it did.
    struct LastQuery {
        Vec3 from{0};
        Vec3 to{0};
        float length = 0;
        float radius = 0;
        QueryFilter filter;
        std::optional<std::uint64_t> changes;
        std::vector<std::pair<const Proxy*, bool>> offered;
    };
    struct LastCast : LastQuery {
        std::optional<CastHit> hit;
    };
    struct LastCheck : LastQuery {
        bool found = false;
    };
    /// Whether `last` was asked just this, with nothing changed since; if not, it is made this
    /// query, considering nothing yet.
    bool askedAgain(LastQuery& last, Vec3 from, Vec3 to, float length, float radius,
                    QueryFilter filter);
    /// The last ray, and the last sphere's sweep.
    std::array<LastCast, 2> lastCasts_;
    LastCheck lastCheck_;

    /// What the last step was given, and what it gave. A step that is given the same again, after
    /// one that left every body where it found it, would give the same again.
    struct StepMemory {
        struct Mover {
            btRigidBody* solid = nullptr;
            btTransform place;
            btVector3 velocity;
            btVector3 spin;
            btVector3 linearFactor;
            btVector3 angularFactor;
        };
        /// A pair that the broadphase holds, and what the contacts between them would be given.
        struct Pair {
            const btCollisionObject* first = nullptr;
            const btCollisionObject* second = nullptr;
            bool eitherTrigger = false;
            float firstFriction = 0;
            float secondFriction = 0;
        };
        std::optional<std::uint64_t> changes;
        std::vector<Mover> movers;
        std::vector<Pair> pairs;
        /// The movers' velocities after the step.
        std::vector<std::pair<btVector3, btVector3>> gave;
        bool leftInPlace = false;
    };
    /// Whether this step is given just what the last was, which then left its bodies in place;
    /// if not, the memory is made this step's, with what it gives yet to be noted.
    bool givenAgain(const std::vector<Proxy*>& movers);
    /// Notes what the step gave, once Bullet has taken it.
    void noteWhatItGave();
    StepMemory lastStep_;
    StepMemory thisStep_;
};

} // namespace od
