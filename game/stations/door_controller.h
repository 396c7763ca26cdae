#pragma once

#include "platform/animation/animator.h"

namespace od {

/// The glass door between the reception and the office.
class DoorController : public Component {
public:
    static inline Handle<DoorController> instance;

    Handle<Animator> doorAnimator;
    /// Kept only once the door is in the player's use.
    bool isDoorOpen = false;

    void OpenGlassDoor();
    void CloseGlassDoor();

private:
    void onCreate() override;
};

/// A volume on one side of the door. The first that the player enters opens it; the other shuts it.
/// A player who turns back inside that one opens it again.
class DoorTrigger : public Component {
public:
    static inline Handle<DoorTrigger> lastTriggerThatOpened;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void open();
};

} // namespace od
