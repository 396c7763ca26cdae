#pragma once

#include <unordered_map>

#include "platform/core/run.h"
#include "platform/scene/live_list.h"
#include "platform/scene/scene_object.h"

namespace od {

/// Which copy stands for which original, while a tree of objects is being copied.
class CopyMap {
public:
    /// Points `handle` at its target's copy. A handle out of the copied tree is left alone.
    template <class T>
    void redirect(Handle<T>& handle) const {
        const auto found = copies_.find(handle.get());
        if (found != copies_.end()) handle = static_cast<T*>(found->second);
    }

private:
    friend class World;

    std::unordered_map<const Tracked*, Tracked*> copies_;
};

/// Owns every scene object and makes the components' calls.
class World {
public:
    SceneObject& create(std::string name);

    /// Runs `make` with the life calls held back, so that every field is set before any callback.
    /// Then the components on shown objects are created, in the order they were added.
    void build(const Action& make);

    /// Copies `original` and its descendants to the same world position and rotation under
    /// `parent` (which may be null), with its local scale. See `Component::copy`.
    SceneObject& copy(const SceneObject& original, SceneObject* parent);

    /// The first shown object of that name; empty if there is none.
    Handle<SceneObject> find(std::string_view name) const;

    /// The first component of that type on a shown object; empty if there is none.
    template <class T>
    Handle<T> findComponent() const {
        for (const auto& object : objects_) {
            if (!object->isShown()) continue;
            if (const Handle<T> component = object->get<T>()) return component;
        }
        return {};
    }

    /// Every object, shown or not, in the order they were made.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    /// Puts in `moved`, in place of what it held, the watched objects that have moved since the
    /// last call, in the order they moved; one may come more than once, and one that is gone is
    /// empty. False when more have moved than are kept: then any of them may have.
    bool takeMoved(std::vector<Handle<SceneObject>>& moved) {
        moved.clear();
        std::swap(moved, moved_);
        return !std::exchange(movesOverflowed_, false);
    }

    // For the engine's loop.
    void start();
    void physicsStep() { tick(stepped_, &Component::onPhysicsStep); }
    void update() { tick(updated_, &Component::onUpdate); }
    void lateUpdate() { tick(lateUpdated_, &Component::onLateUpdate); }
    void notifyFocus(bool hasFocus);
    void destroyDoomed();
    void destroyScene();
    void destroyAll();

private:
    friend class Component;
    friend class SceneObject;

    using Components = std::vector<Handle<Component>>;
    using Ticking = LiveList<Component>;

    bool deferLife(Component& component);
    /// A started component takes part in the recurring calls while it is live.
    void joinTicks(Component& component);
    void leaveTicks(const Component& component);
    void awaitStart(Component& component) { starting_.emplace_back(component); }
    void doom(SceneObject& object) { doomed_.emplace_back(object); }
    void noteMoved(SceneObject& object);
    void copyInto(SceneObject& copy, const SceneObject& original, CopyMap& map, Components& made);
    static void tick(Ticking& components, void (Component::*hook)());

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Handle<SceneObject>> doomed_;
    std::vector<Handle<SceneObject>> moved_;
    bool movesOverflowed_ = false;
    Components deferred_;
    Components starting_;
    Ticking stepped_;
    Ticking updated_;
    Ticking lateUpdated_;
    /// The place of the last component to start, in the recurring calls.
    std::uint64_t lastStarted_ = 0;
    bool building_ = false;
};

inline World& world() {
    return Run::get<World>();
}

/// A new root object in the current scene.
inline SceneObject& createObject(std::string name) {
    return world().create(std::move(name));
}

} // namespace od
