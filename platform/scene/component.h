#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/scene/routine.h"

namespace od {

class Collider;
class CopyMap;
class SceneObject;
struct Collision;

/// A behaviour on a scene object. The engine calls the `on...` hooks; what one throws is logged
/// and stops nothing else.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& original) : Tracked(original), enabled_(original.enabled_) {}

    /// Not available inside the constructor.
    SceneObject& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is shown: the time between `onEnable` and `onDisable`.
    bool isLive() const { return live_; }

    /// Runs the routine's first step at once; does nothing on a hidden object. Hiding or
    /// destroying the object ends its routines; disabling the component does not.
    RoutineHandle startRoutine(Routine routine);
    /// Does nothing for an empty handle.
    static void stopRoutine(RoutineHandle routine);
    void stopAllRoutines();

    /// Calls by name count scaled game time, and go on while the object is hidden.
    void callAfter(std::string name, float delay, Action action);
    void callRepeatedly(std::string name, float delay, float interval, Action action);
    bool isCalling(std::string_view name) const;
    void cancelCalls(std::string_view name);

    std::string describe() const override;

    /// Once, when the object is first shown, even if the component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, at the top of the component's first frame.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only if `onCreate` was called.
    virtual void onDestroy() {}
    virtual void onFocus(bool /*hasFocus*/) {}

    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    /// A particle of this object's particle system has hit `other`.
    virtual void onParticleCollision(SceneObject& /*other*/) {}
    /// Around the drawing of this object's camera.
    virtual void onPreRender() {}
    virtual void onPostRender() {}

    /// What a copy of the object gets in this component's place. By default, nothing.
    virtual std::unique_ptr<Component> copy() const { return nullptr; }
    /// Called on such a copy, to point its handles at the copied objects.
    virtual void onCopied(const CopyMap& /*copies*/) {}

private:
    friend class SceneObject;
    friend class World;

    /// Which of the recurring hooks the class overrides; the others are never called.
    struct Ticks {
        bool physicsStep = false;
        bool update = false;
        bool lateUpdate = false;
    };

    /// Makes whichever life calls are owed after a change of visibility or of `enabled`.
    void syncLife();

    SceneObject* object_ = nullptr;
    Ticks ticks_;
    /// Its place in the recurring calls, from its start.
    std::uint64_t tickOrder_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool hasRoutines_ = false;
};

} // namespace od
