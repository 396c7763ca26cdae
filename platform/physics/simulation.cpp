#include "platform/physics/simulation.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/clocks.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace od {
namespace {

/// The solver sees a surface from this far off, and so stops a walking body at it, not in it.
constexpr float kContactReach = 0.1f;
constexpr float kTouchingGap = 0.005f;
constexpr float kRestingSpeed = 0.01f;
constexpr float kLongestCast = 1000;

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

btTransform placeAt(Vec3 position) {
    return btTransform(btQuaternion::getIdentity(), toBullet(position));
}

bool passes(const Collider& collider, QueryFilter filter) {
    return filter.layers.contains(collider.object().layer) &&
           (filter.triggers || !collider.isTrigger);
}

template <class Callback>
struct Filtered : Callback {
    QueryFilter filter;

    Filtered(Vec3 from, Vec3 to, QueryFilter which)
        : Callback(toBullet(from), toBullet(to)), filter(which) {}

    bool needsCollision(btBroadphaseProxy* candidate) const override {
        const auto& object = *static_cast<btCollisionObject*>(candidate->m_clientObject);
        return passes(Proxy::of(object).collider, filter);
    }

    std::optional<CastHit> hit(const btCollisionObject* object, float length) const {
        if (!this->hasHit()) return std::nullopt;
        return CastHit{Proxy::of(*object).collider, fromBullet(this->m_hitPointWorld),
                       fromBullet(this->m_hitNormalWorld), this->m_closestHitFraction * length};
    }
};

void setFriction(Proxy& proxy, bool atRest) {
    const auto& own = proxy.collider.material;
    const PhysicsMaterial material = own ? *own : PhysicsMaterial{};
    proxy.solid().setFriction(atRest ? material.staticFriction : material.dynamicFriction);
}

} // namespace

bool Simulation::Dispatcher::needsCollision(const btCollisionObject* a,
                                            const btCollisionObject* b) {
    Proxy& first = Proxy::of(*a);
    Proxy& second = Proxy::of(*b);
    if (first.collider.isTrigger || second.collider.isTrigger) return false;
    const bool atRest = first.atRest && second.atRest;
    setFriction(first, atRest);
    setFriction(second, atRest);
    return true;
}

Simulation::Simulation() : configuration_(smallPools()) {
    gContactBreakingThreshold = kContactReach;
    dispatcher_.setDispatcherFlags(0); // The reach is the same for shapes of every size.
    world_.setGravity({0, 0, 0});      // Each body applies its own.
    world_.setForceUpdateAllAabbs(false);

    // A body that is found inside something is moved out briskly, and gains no speed from that.
    world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    world_.getSolverInfo().m_erp2 = 0.8f;
}

void Simulation::add(Collider& collider) {
    Proxy& proxy = *proxies_.emplace_back(std::make_unique<Proxy>(world_, collider, ++lastSerial_));
    collider.object().watchMoves();
    byObject_[&collider.object()].push_back(&proxy);
    followedAll_ = false;
}

void Simulation::remove(const Collider& collider) {
    const auto found = byObject_.find(&collider.object());
    if (found != byObject_.end()) {
        std::erase_if(found->second,
                      [&](const Proxy* proxy) { return &proxy->collider == &collider; });
        if (found->second.empty()) byObject_.erase(found);
    }
    std::erase_if(proxies_, [&](const auto& proxy) { return &proxy->collider == &collider; });
}

void Simulation::release(const RigidBody& body) {
    if (Proxy* proxy = proxyOf(body)) {
        proxy->setMass(0);
        proxy->atRest = true;
    }
}

const TouchSet& Simulation::step(const std::vector<RigidBody*>& bodies) {
    followObjects();
    std::vector<Proxy*>& movers = movers_;
    movers.clear();
    for (RigidBody* body : bodies) {
        if (Proxy* proxy = movers.emplace_back(proxyOf(*body))) load(*proxy, *body);
    }

    // Contacts kept from the last step would hold a body that has since been turned or moved.
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        dispatcher_.getManifoldByIndexInternal(i)->clearManifold();
    }
    world_.stepSimulation(kPhysicsStep, 0);

    met_.clear();
    collectContacts(touching_);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        unload(movers[i], *bodies[i]);
        if (movers[i]) collectTriggers(*movers[i], touching_);
    }
    std::erase_if(touching_, [&](const auto& entry) {
        return std::ranges::find(met_, entry.first) == met_.end();
    });
    return touching_;
}

Touch& Simulation::touchOf(const Proxy& a, const Proxy& b, TouchSet& touches) {
    if (b.serial < a.serial) return touchOf(b, a, touches);
    const std::pair pair{a.serial, b.serial};
    Touch& touch = touches.try_emplace(pair, Touch{a.collider, b.collider}).first->second;
    if (std::ranges::find(met_, pair) == met_.end()) {
        met_.push_back(pair);
        touch.isTrigger = false;
        touch.contacts.clear();
    }
    return touch;
}

void Simulation::followObjects() {
    // Following reads each object's pose, which places it and its ancestors, so that any later
    // move of theirs is noted.
    const bool allNoted = world().takeMoved(moved_);
    if (!std::exchange(followedAll_, true) || !allNoted) {
        for (const auto& proxy : proxies_) proxy->follow();
        return;
    }
    following_.clear();
    for (const Handle<SceneObject> object : moved_) {
        const auto found = object ? byObject_.find(object.get()) : byObject_.end();
        if (found != byObject_.end())
            following_.insert(following_.end(), found->second.begin(), found->second.end());
    }
    // In the order they came alive, as a walk over all of them would go.
    std::ranges::sort(following_, {}, &Proxy::serial);
    following_.erase(std::unique(following_.begin(), following_.end()), following_.end());
    for (Proxy* proxy : following_) proxy->follow();
}

Proxy* Simulation::proxyOf(const RigidBody& body) const {
    const Collider* collider = body.object().get<Collider>().get();
    const auto found = std::ranges::find_if(
        proxies_, [&](const auto& proxy) { return &proxy->collider == collider; });
    return found == proxies_.end() ? nullptr : found->get();
}

void Simulation::load(Proxy& proxy, const RigidBody& body) {
    proxy.setMass(body.isKinematic ? 0 : body.effectiveMass());
    proxy.atRest = glm::distance(body.previous_.position, body.current_.position) <
                   kRestingSpeed * kPhysicsStep;
    btRigidBody& solid = proxy.solid();
    solid.setLinearFactor(toBullet(body.freeAxes()));
    solid.setAngularFactor(body.constraints.freezeRotation ? 0 : 1);
    solid.setLinearVelocity(toBullet(body.velocity_));
    solid.setAngularVelocity(toBullet(body.spin_));
}

void Simulation::unload(Proxy* proxy, RigidBody& body) {
    Pose pose = body.current_;
    if (!proxy || body.isKinematic) {
        pose.position += body.velocity_ * kPhysicsStep;
        return body.finishStep(pose, body.velocity_, Vec3(0));
    }

    const Pose moved = proxy->objectPose();
    pose.position = moved.position;
    if (!body.constraints.freezeRotation) pose.rotation = moved.rotation;
    body.finishStep(pose, fromBullet(proxy->solid().getLinearVelocity()),
                    fromBullet(proxy->solid().getAngularVelocity()));
}

void Simulation::collectContacts(TouchSet& touches) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const Proxy& a = Proxy::of(*manifold.getBody0());
        const Proxy& b = Proxy::of(*manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
            const Vec3 towardsA = fromBullet(point.m_normalWorldOnB);
            touchOf(a, b, touches)
                .contacts.push_back({fromBullet(point.getPositionWorldOnB()),
                                     a.serial < b.serial ? towardsA : -towardsA});
        }
    }
}

void Simulation::collectTriggers(Proxy& mover, TouchSet& touches) {
    const btTransform& place = mover.solid().getWorldTransform();
    for (const Proxy* other : near(mover.shape(), place)) {
        if (other == &mover || !(other->collider.isTrigger || mover.collider.isTrigger)) continue;
        if (other->overlaps(mover.shape(), place)) touchOf(mover, *other, touches).isTrigger = true;
    }
}

const std::vector<Proxy*>& Simulation::near(const btConvexShape& shape, const btTransform& place) {
    struct Gather : btBroadphaseAabbCallback {
        std::vector<Proxy*>& found;

        explicit Gather(std::vector<Proxy*>& list) : found(list) {}
        bool process(const btBroadphaseProxy* candidate) override {
            found.push_back(
                &Proxy::of(*static_cast<btCollisionObject*>(candidate->m_clientObject)));
            return true;
        }
    } gather(near_);

    near_.clear();
    btVector3 low;
    btVector3 high;
    shape.getAabb(place, low, high);
    broadphase_.aabbTest(low, high, gather);
    std::ranges::sort(near_, {}, &Proxy::serial);
    return near_;
}

std::optional<CastHit> Simulation::cast(const Ray& ray, float radius, float distance,
                                        QueryFilter filter) {
    const float length = std::min(distance, kLongestCast);
    const Vec3 end = ray.origin + normalizedOrZero(ray.direction) * length;
    if (!(length > 0) || end == ray.origin) return std::nullopt;
    followObjects();

    if (radius <= 0) {
        Filtered<btCollisionWorld::ClosestRayResultCallback> result(ray.origin, end, filter);
        // The default method can miss a face that is within a few centimetres of the start.
        result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        world_.rayTest(toBullet(ray.origin), toBullet(end), result);
        return result.hit(result.m_collisionObject, length);
    }
    const btSphereShape sphere(radius);
    Filtered<btCollisionWorld::ClosestConvexResultCallback> result(ray.origin, end, filter);
    world_.convexSweepTest(&sphere, placeAt(ray.origin), placeAt(end), result);
    return result.hit(result.m_hitCollisionObject, length);
}

template <class Visit>
void Simulation::visitOverlaps(Vec3 center, float radius, QueryFilter filter, Visit visit) {
    followObjects();
    const btSphereShape sphere(radius);
    const btTransform place = placeAt(center);
    for (const Proxy* proxy : near(sphere, place)) {
        if (passes(proxy->collider, filter) && proxy->overlaps(sphere, place) &&
            !visit(proxy->collider)) {
            return;
        }
    }
}

std::vector<Handle<Collider>> Simulation::overlapSphere(Vec3 center, float radius,
                                                        QueryFilter filter) {
    std::vector<Handle<Collider>> found;
    visitOverlaps(center, radius, filter, [&](Collider& collider) {
        found.emplace_back(collider);
        return true;
    });
    return found;
}

bool Simulation::checkSphere(Vec3 center, float radius, QueryFilter filter) {
    bool found = false;
    visitOverlaps(center, radius, filter, [&](Collider& /*collider*/) {
        found = true;
        return false;
    });
    return found;
}

} // namespace od
