#include "platform/physics/simulation.h"

#include <bit>
#include <stdexcept>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <fmt/format.h>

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

/// Bullet's casts stop within a millimetre of a surface; a box grown by this much holds every
/// point at which they stop.
constexpr float kCastSlack = 0.01f;

/// Whether the sweep of a sphere of `radius` from `from` to `to` comes within reach of the proxy's
/// box before the share `before` of its way: a cheap test that leaves out only boxes that Bullet's
/// own cast would miss or meet no sooner.
bool mayMeet(const Proxy& proxy, const btVector3& from, const btVector3& to, float radius,
             float before) {
    if (proxy.shape().getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
    const auto& box = static_cast<const btBoxShape&>(proxy.shape());
    const btTransform& place = proxy.solidPlace();
    const btVector3 start = place.invXform(from);
    const btVector3 way = place.invXform(to) - start;
    const btVector3 reach =
        box.getHalfExtentsWithMargin() + btVector3(1, 1, 1) * (radius + kCastSlack);
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > reach[axis]) return false;
            continue;
        }
        const float near = (-reach[axis] - start[axis]) / way[axis];
        const float far = (reach[axis] - start[axis]) / way[axis];
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave) return false;
    }
    return enter <= before;
}

/// Where a ray from `from` to `to` enters the box: the share of its way and the face's normal.
/// Empty when it misses, or starts inside the box or within reach of it: Bullet's own cast then
/// decides, as it does for a ray that only grazes the box, so that either finds what it always did.
std::optional<std::pair<float, btVector3>> entryInto(const Proxy& proxy, const btBoxShape& box,
                                                     const btVector3& from, const btVector3& to) {
    const btTransform& place = proxy.solidPlace();
    const btVector3 start = place.invXform(from);
    const btVector3 way = place.invXform(to) - start;
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 outside = start.absolute() - half;
    if (std::max({outside.x(), outside.y(), outside.z()}) < kCastSlack) return std::nullopt;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = 1;
    btVector3 face(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            if (std::abs(start[axis]) >= half[axis]) return std::nullopt;
            continue;
        }
        const float side = way[axis] > 0 ? -1.0f : 1.0f;
        const float near = (side * half[axis] - start[axis]) / way[axis];
        const float far = (-side * half[axis] - start[axis]) / way[axis];
        if (near > enter) {
            enter = near;
            face = btVector3(0, 0, 0);
            face[axis] = side;
        }
        leave = std::min(leave, far);
    }
    if (!(enter > 0) || enter > leave) return std::nullopt;
    return std::pair{enter, place.getBasis() * face};
}

/// Whether a sphere surely overlaps the proxy's box, or surely does not; empty when it is too close
/// to call, or the shape is no box, and Bullet must measure.
std::optional<bool> sphereMeetsBox(const Proxy& proxy, const btVector3& center, float radius) {
    // Bullet rounds a box's edges by its margin, which moves its surface by less than a millimetre.
    constexpr float kUndecided = 0.005f;
    if (proxy.shape().getShapeType() != BOX_SHAPE_PROXYTYPE) return std::nullopt;
    const auto& box = static_cast<const btBoxShape&>(proxy.shape());
    const btVector3 local = proxy.solidPlace().invXform(center);
    const btVector3 half = box.getHalfExtentsWithMargin();
    btVector3 outside(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        outside[axis] = std::max(std::abs(local[axis]) - half[axis], 0.0f);
    }
    const float gap = outside.length();
    if (gap > radius + kUndecided) return false;
    if (gap < radius - kUndecided) return true;
    return std::nullopt;
}

/// Walks the broadphase along a ray as Bullet's own ray test does, in the same order, and keeps
/// the first collider that passes the filter. A box that the ray plainly enters is met where it
/// enters, in a few steps, where Bullet's cast takes thousands; any other shape, and a box that
/// the ray starts at or grazes, goes through Bullet's cast.
struct RayWalk : btBroadphaseRayCallback {
    btVector3 from;
    btVector3 to;
    QueryFilter filter;
    float nearest = 1;
    const Proxy* met = nullptr;
    btVector3 normal{0, 1, 0};
    /// Where to note each proxy considered, and whether it passed the filter.
    std::vector<std::pair<const Proxy*, bool>>* offered = nullptr;

    RayWalk(Vec3 start, Vec3 end, QueryFilter which)
        : from(toBullet(start)), to(toBullet(end)), filter(which) {
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] =
                direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* candidate) override {
        if (nearest == 0) return false;
        consider(*static_cast<btCollisionObject*>(candidate->m_clientObject));
        return true;
    }

    void consider(btCollisionObject& solid) {
        const Proxy& proxy = Proxy::of(solid);
        const bool passed = passes(proxy.collider, filter);
        if (offered) offered->emplace_back(&proxy, passed);
        if (!passed || !mayMeet(proxy, from, to, 0, nearest)) return;
        if (proxy.shape().getShapeType() == BOX_SHAPE_PROXYTYPE) {
            if (const auto entry =
                    entryInto(proxy, static_cast<const btBoxShape&>(proxy.shape()), from, to)) {
                if (isNearer(entry->first, proxy)) keep(proxy, entry->first, entry->second);
                return;
            }
        }
        btCollisionWorld::ClosestRayResultCallback single(from, to);
        // Bullet's default method can miss a face that is within a few centimetres of the start.
        single.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        single.m_closestHitFraction = nearest;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &solid,
                                        solid.getCollisionShape(), solid.getWorldTransform(),
                                        single);
        if (single.m_collisionObject && isNearer(single.m_closestHitFraction, proxy))
            keep(proxy, single.m_closestHitFraction, single.m_hitNormalWorld);
    }

    std::optional<CastHit> hit(const Ray& ray, Vec3 end, float length) const {
        if (!met) return std::nullopt;
        return CastHit{met->collider, ray.origin + (end - ray.origin) * nearest, fromBullet(normal),
                       nearest * length};
    }

    /// Of two met at the same point, the one that came alive first, whatever the broadphase's
    /// order.
    bool isNearer(float fraction, const Proxy& proxy) const {
        return fraction < nearest || (fraction == nearest && met && proxy.serial < met->serial);
    }

    void keep(const Proxy& proxy, float fraction, const btVector3& faceNormal) {
        nearest = fraction;
        met = &proxy;
        normal = faceNormal;
    }
};

/// A sphere's sweep that meets only what passes the filter, and notes what it was offered.
struct SphereSweep : btCollisionWorld::ClosestConvexResultCallback {
    QueryFilter filter;
    float radius;
    std::vector<std::pair<const Proxy*, bool>>& offered;

    SphereSweep(Vec3 from, Vec3 to, QueryFilter which, float sphereRadius,
                std::vector<std::pair<const Proxy*, bool>>& offeredList)
        : ClosestConvexResultCallback(toBullet(from), toBullet(to)),
          filter(which),
          radius(sphereRadius),
          offered(offeredList) {}

    bool needsCollision(btBroadphaseProxy* candidate) const override {
        const Proxy& proxy = Proxy::of(*static_cast<btCollisionObject*>(candidate->m_clientObject));
        const bool passed = passes(proxy.collider, filter);
        offered.emplace_back(&proxy, passed);
        return passed &&
               mayMeet(proxy, m_convexFromWorld, m_convexToWorld, radius, m_closestHitFraction);
    }
};

float frictionOf(const Proxy& proxy, bool atRest) {
    const auto& own = proxy.collider.material;
    const PhysicsMaterial material = own ? *own : PhysicsMaterial{};
    return atRest ? material.staticFriction : material.dynamicFriction;
}

void setFriction(Proxy& proxy, bool atRest) {
    proxy.solid().setFriction(frictionOf(proxy, atRest));
}

/// To the bit, so that not even the sign of a zero differs.
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool sameBits(const btVector3& a, const btVector3& b) {
    return sameBits(a.x(), b.x()) && sameBits(a.y(), b.y()) && sameBits(a.z(), b.z()) &&
           sameBits(a.w(), b.w());
}

bool sameBits(const btTransform& a, const btTransform& b) {
    return sameBits(a.getBasis()[0], b.getBasis()[0]) &&
           sameBits(a.getBasis()[1], b.getBasis()[1]) &&
           sameBits(a.getBasis()[2], b.getBasis()[2]) && sameBits(a.getOrigin(), b.getOrigin());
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

const std::vector<btRigidBody*>& Simulation::Dynamics::movingInOrder() {
    moving_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        moving_.push_back(m_nonStaticRigidBodies[i]);
    }
    // In the order of the world's own list, as Bullet's walk over all of them goes.
    std::ranges::sort(moving_, {}, &btRigidBody::getWorldArrayIndex);
    return moving_;
}

void Simulation::Dynamics::updateAabbs() {
    for (btRigidBody* body : movingInOrder()) {
        if (body->isActive()) updateSingleAabb(body);
    }
}

void Simulation::Dynamics::addRigidBody(btRigidBody* body) {
    arrived_ = true;
    btDiscreteDynamicsWorld::addRigidBody(body);
}

void Simulation::Dynamics::addRigidBody(btRigidBody* body, int group, int mask) {
    arrived_ = true;
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}

void Simulation::Dynamics::calculateSimulationIslands() {
    if (std::exchange(arrived_, false))
        return btDiscreteDynamicsWorld::calculateSimulationIslands();

    // As Bullet numbers them: each body that moves by its place among them, then the unions of
    // the pairs, the contacts foreseen and the joints, then each body takes its island's number.
    const std::vector<btRigidBody*>& bodies = movingInOrder();
    btSimulationIslandManager& islands = *getSimulationIslandManager();
    int index = 0;
    for (btRigidBody* body : bodies) {
        if (body->isStaticOrKinematicObject()) continue;
        body->setIslandTag(index++);
        body->setHitFraction(1);
        body->setCompanionId(-1);
    }
    islands.initUnionFind(index);
    islands.findUnions(getDispatcher(), this);
    btUnionFind& unions = islands.getUnionFind();
    const auto unite = [&](const btCollisionObject* a, const btCollisionObject* b) {
        if (a && b && !a->isStaticOrKinematicObject() && !b->isStaticOrKinematicObject())
            unions.unite(a->getIslandTag(), b->getIslandTag());
    };
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        unite(m_predictiveManifolds[i]->getBody0(), m_predictiveManifolds[i]->getBody1());
    }
    for (int i = 0; i < m_constraints.size(); ++i) {
        if (m_constraints[i]->isEnabled())
            unite(&m_constraints[i]->getRigidBodyA(), &m_constraints[i]->getRigidBodyB());
    }
    index = 0;
    for (btRigidBody* body : bodies) {
        if (body->isStaticOrKinematicObject()) continue;
        body->setIslandTag(unions.find(index));
        unions.getElement(index).m_sz = body->getWorldArrayIndex();
        body->setCompanionId(-1);
        ++index;
    }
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
    ++changes_;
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
    ++changes_;
}

void Simulation::release(const RigidBody& body) {
    if (Proxy* proxy = proxyOf(body)) {
        if (proxy->setMass(0)) ++changes_;
        proxy->atRest = true;
    }
}

const TouchSet& Simulation::step(const std::vector<RigidBody*>& bodies) {
    followObjects();
    std::vector<Proxy*>& movers = movers_;
    movers.clear();
    for (RigidBody* body : bodies) {
        Proxy* proxy = movers.emplace_back(proxyOf(*body));
        if (proxy && load(*proxy, *body)) ++changes_;
    }

    if (givenAgain(movers)) {
        // A body that stands still is stepped the same again and again. Its contacts and the
        // velocities that the solver gave it are kept; the broadphase still goes through its step,
        // with the same bounds, so that it holds and orders its pairs as it would have.
        world_.predictMotion(kPhysicsStep);
        world_.updateAabbs();
        world_.computeOverlappingPairs();
        for (std::size_t i = 0; i < lastStep_.movers.size(); ++i) {
            btRigidBody& solid = *lastStep_.movers[i].solid;
            solid.setLinearVelocity(lastStep_.gave[i].first);
            solid.setAngularVelocity(lastStep_.gave[i].second);
            // Where the step would have left it, with its predicted place there too.
            solid.setCenterOfMassTransform(btTransform(solid.getWorldTransform()));
        }
    } else {
        // Contacts kept from the last step would hold a body that has since been turned or moved.
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            dispatcher_.getManifoldByIndexInternal(i)->clearManifold();
        }
        // What the step moves, its proxy follows once the body has given the object its pose.
        world_.stepSimulation(kPhysicsStep, 0);
        noteWhatItGave();
    }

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

bool Simulation::givenAgain(const std::vector<Proxy*>& movers) {
    StepMemory& now = thisStep_;
    now.changes = changes_;
    now.movers.clear();
    for (Proxy* proxy : movers) {
        if (!proxy) continue;
        btRigidBody& solid = proxy->solid();
        now.movers.push_back({&solid, solid.getWorldTransform(), solid.getLinearVelocity(),
                              solid.getAngularVelocity(), solid.getLinearFactor(),
                              solid.getAngularFactor()});
    }
    // The pairs decide which contacts are sought, and the parties' frictions are set as they are.
    now.pairs.clear();
    const btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        const Proxy& first = Proxy::of(*a);
        const Proxy& second = Proxy::of(*b);
        const bool atRest = first.atRest && second.atRest;
        now.pairs.push_back({a, b, first.collider.isTrigger || second.collider.isTrigger,
                             frictionOf(first, atRest), frictionOf(second, atRest)});
    }

    const StepMemory& last = lastStep_;
    const auto sameMover = [](const StepMemory::Mover& a, const StepMemory::Mover& b) {
        return a.solid == b.solid && sameBits(a.place, b.place) &&
               sameBits(a.velocity, b.velocity) && sameBits(a.spin, b.spin) &&
               sameBits(a.linearFactor, b.linearFactor) &&
               sameBits(a.angularFactor, b.angularFactor);
    };
    const auto samePair = [](const StepMemory::Pair& a, const StepMemory::Pair& b) {
        return a.first == b.first && a.second == b.second && a.eitherTrigger == b.eitherTrigger &&
               sameBits(a.firstFriction, b.firstFriction) &&
               sameBits(a.secondFriction, b.secondFriction);
    };
    if (last.leftInPlace && last.changes == now.changes &&
        std::ranges::equal(last.movers, now.movers, sameMover) &&
        std::ranges::equal(last.pairs, now.pairs, samePair))
        return true;
    std::swap(lastStep_, thisStep_);
    lastStep_.gave.clear();
    lastStep_.leftInPlace = false;
    return false;
}

void Simulation::noteWhatItGave() {
    StepMemory& step = lastStep_;
    step.leftInPlace = true;
    for (const StepMemory::Mover& mover : step.movers) {
        step.gave.emplace_back(mover.solid->getLinearVelocity(), mover.solid->getAngularVelocity());
        if (!sameBits(mover.solid->getWorldTransform(), mover.place)) step.leftInPlace = false;
    }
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
        for (const auto& proxy : proxies_) {
            if (proxy->follow()) ++changes_;
        }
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
    for (Proxy* proxy : following_) {
        if (proxy->follow()) ++changes_;
    }
}

Proxy* Simulation::proxyOf(const RigidBody& body) const {
    const auto found = byObject_.find(&body.object());
    if (found == byObject_.end()) return nullptr;
    const Collider* collider = body.object().get<Collider>().get();
    const auto proxy = std::ranges::find_if(
        found->second, [&](const Proxy* each) { return &each->collider == collider; });
    return proxy == found->second.end() ? nullptr : *proxy;
}

bool Simulation::load(Proxy& proxy, const RigidBody& body) {
    const bool remade = proxy.setMass(body.isKinematic ? 0 : body.effectiveMass());
    proxy.atRest = glm::distance(body.previous_.position, body.current_.position) <
                   kRestingSpeed * kPhysicsStep;
    btRigidBody& solid = proxy.solid();
    solid.setLinearFactor(toBullet(body.freeAxes()));
    solid.setAngularFactor(body.constraints.freezeRotation ? 0 : 1);
    solid.setLinearVelocity(toBullet(body.velocity_));
    solid.setAngularVelocity(toBullet(body.spin_));
    return remade;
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

const std::vector<Proxy*>& Simulation::within(const btVector3& low, const btVector3& high) {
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
    broadphase_.aabbTest(low, high, gather);
    std::ranges::sort(near_, {}, &Proxy::serial);
    return near_;
}

const std::vector<Proxy*>& Simulation::near(const btConvexShape& shape, const btTransform& place) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(place, low, high);
    return within(low, high);
}

std::optional<Vec3> Simulation::endOf(const Ray& ray, float distance, float& length) {
    length = std::min(distance, kLongestCast);
    const Vec3 end = ray.origin + normalizedOrZero(ray.direction) * length;
    if (!(length > 0) || end == ray.origin) return std::nullopt;
    return end;
}

std::optional<CastHit> Simulation::cast(const Ray& ray, float radius, float distance,
                                        QueryFilter filter) {
    float length = 0;
    const auto end = endOf(ray, distance, length);
    if (!end) return std::nullopt;
    followObjects();

    // A view or a body that stands still casts the same again and again.
    LastCast& last = lastCasts_[radius > 0 ? 1 : 0];
    if (askedAgain(last, ray.origin, *end, length, radius, filter)) return last.hit;
    last.hit.reset();
    if (radius <= 0) {
        RayWalk walk(ray.origin, *end, filter);
        walk.offered = &last.offered;
        broadphase_.rayTest(walk.from, walk.to, walk);
        last.hit = walk.hit(ray, *end, length);
        return last.hit;
    }
    const btSphereShape sphere(radius);
    SphereSweep result(ray.origin, *end, filter, radius, last.offered);
    world_.convexSweepTest(&sphere, placeAt(ray.origin), placeAt(*end), result);
    if (result.hasHit()) {
        last.hit = CastHit{Proxy::of(*result.m_hitCollisionObject).collider,
                           fromBullet(result.m_hitPointWorld), fromBullet(result.m_hitNormalWorld),
                           result.m_closestHitFraction * length};
    }
    return last.hit;
}

void Simulation::castRays(std::span<const Ray> rays, std::span<const float> distances,
                          QueryFilter filter, std::vector<std::optional<CastHit>>& hits) {
    if (distances.size() != rays.size()) {
        throw std::invalid_argument(
            fmt::format("{} rays were given {} distances", rays.size(), distances.size()));
    }
    hits.assign(rays.size(), std::nullopt);
    ends_.assign(rays.size(), std::nullopt);
    lengths_.assign(rays.size(), 0);
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 high = -low;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        ends_[i] = endOf(rays[i], distances[i], lengths_[i]);
        if (!ends_[i]) continue;
        for (const Vec3& point : {rays[i].origin, *ends_[i]}) {
            low.setMin(toBullet(point));
            high.setMax(toBullet(point));
        }
    }
    if (low.x() > high.x()) return;
    followObjects();

    // One look into the broadphase for all of them. Each ray then meets the same boxes, and
    // keeps the same one, as on a walk of its own.
    const std::vector<Proxy*>& candidates = within(low, high);
    for (std::size_t i = 0; i < rays.size(); ++i) {
        if (!ends_[i]) continue;
        RayWalk walk(rays[i].origin, *ends_[i], filter);
        btVector3 wayLow = walk.from;
        btVector3 wayHigh = walk.from;
        wayLow.setMin(walk.to);
        wayHigh.setMax(walk.to);
        for (Proxy* proxy : candidates) {
            const btBroadphaseProxy& bounds = *proxy->solid().getBroadphaseHandle();
            if (TestAabbAgainstAabb2(wayLow, wayHigh, bounds.m_aabbMin, bounds.m_aabbMax))
                walk.consider(proxy->solid());
        }
        hits[i] = walk.hit(rays[i], *ends_[i], lengths_[i]);
    }
}

bool Simulation::askedAgain(LastQuery& last, Vec3 from, Vec3 to, float length, float radius,
                            QueryFilter filter) {
    if (last.changes == changes_ && last.from == from && last.to == to && last.length == length &&
        last.radius == radius && last.filter == filter &&
        std::ranges::all_of(last.offered, [&](const auto& offered) {
            return passes(offered.first->collider, filter) == offered.second;
        }))
        return true;
    last.from = from;
    last.to = to;
    last.length = length;
    last.radius = radius;
    last.filter = filter;
    last.changes = changes_;
    last.offered.clear();
    return false;
}

template <class Visit>
void Simulation::visitOverlaps(Vec3 center, float radius, QueryFilter filter, Visit visit,
                               std::vector<std::pair<const Proxy*, bool>>* offered) {
    followObjects();
    const btSphereShape sphere(radius);
    const btTransform place = placeAt(center);
    for (const Proxy* proxy : near(sphere, place)) {
        const bool passed = passes(proxy->collider, filter);
        if (offered) offered->emplace_back(proxy, passed);
        if (!passed) continue;
        const std::optional<bool> sure = sphereMeetsBox(*proxy, toBullet(center), radius);
        if ((sure ? *sure : proxy->overlaps(sphere, place)) && !visit(proxy->collider)) return;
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
    // A body that stands still checks for its ground again and again.
    followObjects();
    LastCheck& last = lastCheck_;
    if (askedAgain(last, center, center, 0, radius, filter)) return last.found;
    last.found = false;
    visitOverlaps(
        center, radius, filter,
        [&](Collider& /*collider*/) {
            last.found = true;
            return false;
        },
        &last.offered);
    return last.found;
}

} // namespace od
