/*
 * Maintains a tree whose local poses are the source and whose world placements are a cache: a
 * change marks it stale downwards, and a read recomputes it through the ancestors. Visibility is
 * derived in the same way, from an object's own switch and its parent's state, and components hear
 * of it only once the whole subtree is updated. link changes just the tree and the stale marks, so
 * setParent and attachTo refresh visibility after it. Dismantling hides, notifies and unlinks; the
 * world deletes later.
 */
#include "platform/scene/scene_object.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "platform/scene/world.h"

namespace od {
namespace {

// A flattened axis cannot be undone, and 0 keeps infinities out of the poses: (6, 4, 5) by (2, 0,
// 5) gives (3, 0, 1).
Vec3 divideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : 0;
    }
    return value;
}

/// To the last bit, so that a value that is set again over itself changes nothing at all: not
/// even the sign of a zero.
template <class Value>
bool isSame(const Value& a, const Value& b) {
    for (typename Value::length_type i = 0; i < Value::length(); ++i) {
        // An == would take 0 and -0 for the same, and a NaN for different from itself.
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    }
    return true;
}

} // namespace

void SceneObject::setActive(bool active) {
    // Once dismantled, an object cannot be shown again, not even by its own onDestroy.
    if (active == active_ || dismantled_) return;
    active_ = active;
    refreshVisibility();
}

void SceneObject::destroy() {
    if (!std::exchange(doomed_, true)) world().doom(*this);
}

void SceneObject::keepAcrossScenes() {
    // The mark belongs on the root, because a scene change looks for it only there.
    if (parent_) return parent_->keepAcrossScenes();
    kept_ = true;
}

SceneObject& SceneObject::addChild(std::string childName) {
    SceneObject& child = createObject(std::move(childName));
    child.layer = layer;
    child.attachTo(this);
    return child;
}

void SceneObject::setParent(SceneObject* parent) {
    // Both are read before link, which changes the parent they are computed from.
    const Pose worldPose = pose();
    const Vec3 worldScale = scale();
    link(parent);
    setPose(worldPose);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    setLocalScale(parent ? divideOrZero(worldScale, parent->scale()) : worldScale);
    refreshVisibility();
}

void SceneObject::attachTo(SceneObject* parent) {
    link(parent);
    refreshVisibility();
}

void SceneObject::link(SceneObject* parent) {
    // Tested before anything changes, so a refused parent leaves the tree as it was. The object
    // itself is refused too.
    if (parent && parent->isWithin(*this)) {
        throw std::logic_error(describe() + " cannot become its own descendant");
    }
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    markMoved();
}

std::size_t SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The size is taken after the removal, so an index that is too large means last: among three
    // siblings, 9 becomes 2.
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), this);
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

SceneObject* SceneObject::find(std::string_view descendantName) const {
    // Depth first: all that lies below one child is searched before the next child is looked at.
    for (SceneObject* child : children_) {
        if (child->name == descendantName) return child;
        if (SceneObject* deeper = child->find(descendantName)) return deeper;
    }
    return nullptr;
}

SceneObject& SceneObject::descendant(std::string_view descendantName) const {
    if (SceneObject* found = find(descendantName)) return *found;
    throw std::runtime_error(
        fmt::format("{} has nothing named \"{}\"", describe(), descendantName));
}

// Setting what is there already is no move: nothing below it is placed again, nor followed.
void SceneObject::setLocalPosition(Vec3 position) {
    if (isSame(position, localPosition_)) return;
    localPosition_ = position;
    markMoved();
}

void SceneObject::setLocalRotation(Quat rotation) {
    // toLocal and setRotation use the conjugate as the inverse, which holds only for unit length.
    const Quat normalized = glm::normalize(rotation);
    if (isSame(normalized, localRotation_)) return;
    localRotation_ = normalized;
    markMoved();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (isSame(scale, localScale_)) return;
    localScale_ = scale;
    markMoved();
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void SceneObject::setPose(const Pose& pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    // Undoes place() in reverse: the ancestors, then position, rotation and scale. For a root at x
    // = 10 with scale 2 and no rotation, world x = 16 gives 3.
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    return divideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void SceneObject::place() const {
    Mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);

    const Placement above = parent_ ? parent_->placed() : Placement{};
    // The version counts recomputations, not moves: three moves between two reads raise it by one.
    placement_ = {.matrix = above.matrix * local,
                  .rotation = above.rotation * localRotation_,
                  .scale = above.scale * localScale_,
                  .version = placement_.version + 1,
                  .stale = false};
}

void SceneObject::markMoved() {
    // Placing an object places its ancestors, so below a stale one all are stale already.
    if (std::exchange(placement_.stale, true)) return;
    if (watched_) world().noteMoved(*this);
    for (SceneObject* child : children_) child->markMoved();
}

void SceneObject::adopt(std::unique_ptr<Component> component, Component::Ticks ticks) {
    component->object_ = this;
    component->ticks_ = ticks;
    // The owner, the ticks and the place in the list are set first, as callbacks may already look
    // for the component.
    components_.emplace_back(std::move(component))->syncLife();
}

void SceneObject::refreshVisibility() {
    if (shown_ == (active_ && (!parent_ || parent_->shown_))) return;
    // The whole tree changes before any callback can look at it.
    propagateVisibility();
    syncLives();
}

void SceneObject::propagateVisibility() {
    shown_ = active_ && (!parent_ || parent_->shown_);
    for (SceneObject* child : children_) {
        // A child that is switched off is hidden already, with all below it, whatever happens
        // above.
        if (child->active_) child->propagateVisibility();
    }
}

void SceneObject::syncLives() {
    // By index: the callbacks may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->syncLife();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->active_) children_[i]->syncLives();
    }
}

void SceneObject::dismantle() {
    if (dismantled_) return;
    // Must precede the flag, after which setActive ignores every call.
    hide();
    dismantled_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.created_) guarded(component, [&] { component.onDestroy(); });
    }
    while (!children_.empty()) children_.back()->dismantle();
    link(nullptr);
}

} // namespace od
