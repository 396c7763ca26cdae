/*
 * Owns the objects and leads them from creation through first-frame and recurring calls to
 * deletion. During a build, components' changes of life are put off until the outermost build
 * ends, so callbacks meet finished trees. Starting a component gives it a lasting place in the
 * tick lists, and doomed objects are all dismantled before any is deleted.
 */
#include "platform/scene/world.h"

namespace od {
namespace {

/// So that the notes stay few where nobody takes them.
constexpr std::size_t kMostMovesNoted = 1024;

} // namespace

SceneObject& World::create(std::string name) {
    return *objects_.emplace_back(std::make_unique<SceneObject>(std::move(name)));
}

void World::build(const Action& make) {
    // A nested build joins the outer one, whose end wakes its components too.
    if (building_) return make();

    building_ = true;
    try {
        make();
    } catch (...) {
        // Left set, the flag would make each later build count as nested, and its components would
        // never wake.
        building_ = false;
        deferred_.clear();
        throw;
    }
    building_ = false;
    for (const Handle<Component> component : std::exchange(deferred_, {})) component->syncLife();
}

bool World::deferLife(Component& component) {
    if (building_) deferred_.emplace_back(component);
    return building_;
}

SceneObject& World::copy(const SceneObject& original, SceneObject* parent) {
    SceneObject& root = create(original.name);
    build([&] {
        CopyMap map;
        Components made;
        copyInto(root, original, map, made);
        // Attached only after the copying, so that a copy placed under its own original does not
        // become part of what is copied.
        root.attachTo(parent);
        // Follows attachTo because the world pose is converted through the new parent. The local
        // scale stays as copied.
        root.setPose(original.pose());
        // Waits until the map is complete, so a component can also look up twins made after its
        // own.
        for (const Handle<Component> component : made) component->onCopied(map);
    });
    return root;
}

void World::copyInto(SceneObject& copy, const SceneObject& original, CopyMap& map,
                     Components& made) {
    map.copies_[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.setActive(original.active_);
    copy.setLocalPosition(original.localPosition_);
    copy.setLocalRotation(original.localRotation_);
    copy.setLocalScale(original.localScale_);

    for (const auto& component : original.components_) {
        auto twin = component->copy();
        if (!twin) continue;
        map.copies_[component.get()] = twin.get();
        made.emplace_back(*twin);
        // The concrete type is not known here, so the ticks come from the original.
        copy.adopt(std::move(twin), component->ticks_);
    }
    for (const SceneObject* child : original.children_) {
        copyInto(copy.addChild(child->name), *child, map, made);
    }
}

Handle<SceneObject> World::find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->isShown() && object->name == name) return *object;
    }
    return {};
}

void World::start() {
    // By index: a first-frame call may show more objects, and they start in this frame too.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].get();
        // An entry may be out of date: its component can have been deleted, hidden or doomed since
        // it was queued.
        if (!component || !component->live_ || component->object().doomed_) continue;
        if (std::exchange(component->started_, true)) continue;

        component->tickOrder_ = ++lastStarted_;
        // Joined before onStart, so that a component leaving the ticks during that call has
        // entries to remove.
        joinTicks(*component);
        guarded(*component, [&] { component->onStart(); });
    }
    starting_.clear();
}

// A component that comes back keeps its number and so its place: 3 goes between 2 and 5 again.
void World::joinTicks(Component& component) {
    const std::uint64_t order = component.tickOrder_;
    if (component.ticks_.physicsStep) stepped_.add(order, component);
    if (component.ticks_.update) updated_.add(order, component);
    if (component.ticks_.lateUpdate) lateUpdated_.add(order, component);
}

void World::leaveTicks(const Component& component) {
    const std::uint64_t order = component.tickOrder_;
    if (component.ticks_.physicsStep) stepped_.remove(order, component);
    if (component.ticks_.update) updated_.remove(order, component);
    if (component.ticks_.lateUpdate) lateUpdated_.remove(order, component);
}

void World::tick(Ticking& components, void (Component::*hook)()) {
    components.visit(
        [hook](Component& component) { guarded(component, [&] { (component.*hook)(); }); });
}

void World::noteMoved(SceneObject& object) {
    // Beyond the limit only the overflow is recorded, which tells that the notes are incomplete.
    if (moved_.size() < kMostMovesNoted) {
        moved_.emplace_back(object);
    } else {
        movesOverflowed_ = true;
    }
}

void World::notifyFocus(bool hasFocus) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        objects_[i]->notify(&Component::onFocus, hasFocus);
    }
}

void World::destroyDoomed() {
    if (doomed_.empty()) return;
    // All say goodbye before any is deleted, so they can still reach each other. By index: they
    // may doom more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) doomed_[i]->dismantle();
    // Descendants need not be in this list, so the deletion below goes by the dismantled flag.
    doomed_.clear();

    // Each was hidden first, and so has left the recurring calls.
    std::erase_if(objects_, [](const auto& object) { return object->dismantled_; });
}

void World::destroyScene() {
    for (const auto& object : objects_) {
        if (!object->parent() && !object->kept_) object->destroy();
    }
    destroyDoomed();
}

void World::destroyAll() {
    while (!objects_.empty()) {
        // Repeated on each pass, since an onDestroy may have made new objects and marked them as
        // kept.
        for (const auto& object : objects_) object->kept_ = false;
        destroyScene();
    }
}

} // namespace od
