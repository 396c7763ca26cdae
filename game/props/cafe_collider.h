#pragma once

#include "platform/scene/component.h"

namespace od {

/// The cafeteria's trigger volume. It is used up only by completing its task.
class CafeCollider : public Component {
public:
    static inline Handle<CafeCollider> instance;

    bool triggerEnabled = true;

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    bool taskPerformed = false;
};

} // namespace od
