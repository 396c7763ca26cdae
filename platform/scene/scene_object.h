#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace od {

/// A node of the scene: a name, a pose under a parent, and components. Made by `createObject` or
/// `addChild`, and owned by the world.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    SceneObject(const SceneObject&) = delete;

    /// The object's own switch. It is shown only while its ancestors' switches are on too.
    bool isActive() const { return active_; }
    bool isShown() const { return shown_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    /// Destroys the object and its descendants at the end of the frame.
    void destroy();
    /// Spares this object's whole tree, from its root, when the scene changes.
    void keepAcrossScenes();

    SceneObject& addChild(std::string childName);
    /// Null for a root.
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    /// Makes this the last child of `parent`, or a root, keeping its pose in the world.
    void setParent(SceneObject* parent);
    /// The same, keeping its local pose instead.
    void attachTo(SceneObject* parent);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    /// True also for the object itself.
    bool isWithin(const SceneObject& ancestor) const;
    /// The first descendant of that name, shown or not; null if there is none.
    SceneObject* find(std::string_view descendantName) const;
    /// The same, but throws if there is none.
    SceneObject& descendant(std::string_view descendantName) const;

    /// Outside `World::build`, a component added to a shown object is created inside this call.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        T& added = *component;
        adopt(std::move(component), ticksOf<T>());
        return added;
    }

    /// The first component of that type; empty if there is none.
    template <class T>
    Handle<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// Visits each component of that type, live or not.
    template <class T, class Visit>
    void forEach(Visit visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(components_[i].get())) visit(*match);
        }
    }

    template <class T>
    T& getOrAdd() {
        const Handle<T> found = get<T>();
        return found ? *found : add<T>();
    }

    /// Calls a hook on each live component, guarded.
    template <class... Params, class... Args>
    void notify(void (Component::*hook)(Params...), Args&&... arguments) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (component.isLive()) guarded(component, [&] { (component.*hook)(arguments...); });
        }
    }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 angles) { setLocalRotation(fromEuler(angles)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return placed().rotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    /// The product of the local scales up to the root.
    Vec3 scale() const { return placed().scale; }
    Pose pose() const { return {position(), rotation()}; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 angles) { setRotation(fromEuler(angles)); }
    void setPose(const Pose& pose);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// From this object's space to the world's.
    const Mat4& matrix() const { return placed().matrix; }
    Vec3 toWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;
    /// Changes whenever the object or an ancestor has moved, turned or been scaled.
    std::uint32_t poseVersion() const { return placed().version; }
    /// From now on, each time the object or an ancestor moves, turns or is scaled after its pose
    /// was last read, the world notes it (see `World::takeMoved`).
    void watchMoves() { watched_ = true; }

    std::string describe() const override { return '"' + name + '"'; }

private:
    friend class World;

    struct Placement {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
        bool stale = true;
    };

    // A hook that is inherited untouched still has the type of a member of `Component`.
    template <class T>
    static constexpr Component::Ticks ticksOf() {
        using Untouched = void (Component::*)();
        return {.physicsStep = !requires {{&T::onPhysicsStep} -> std::same_as<Untouched>;
    }
    , .update = !requires {
        { &T::onUpdate } -> std::same_as<Untouched>;
    }
    , .lateUpdate = !requires {
        { &T::onLateUpdate } -> std::same_as<Untouched>;
    }
};
} // namespace od

const Placement& placed() const {
    if (placement_.stale) place();
    return placement_;
}
void place() const;
void markMoved();
void adopt(std::unique_ptr<Component> component, Component::Ticks ticks);
void link(SceneObject* parent);
void refreshVisibility();
void propagateVisibility();
void syncLives();
void dismantle();

SceneObject* parent_ = nullptr;
std::vector<SceneObject*> children_;
std::vector<std::unique_ptr<Component>> components_;
Vec3 localPosition_{0};
Quat localRotation_ = kNoRotation;
Vec3 localScale_{1};
mutable Placement placement_;
bool active_ = true;
bool shown_ = true;
bool kept_ = false;
bool watched_ = false;
bool doomed_ = false;
bool dismantled_ = false;
}
;

} // namespace od
