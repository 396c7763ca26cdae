#pragma once

#include "platform/animation/animator.h"

namespace od {

class Cabinet : public Component {
public:
    static inline Handle<Cabinet> instance;

    /// As the door's animation last reported it.
    bool isCabinetOpen = false;
    Handle<Animator> cabinetAnimator;

    /// Swings the door the other way.
    void CabinetAnimation() {
        cabinetAnimator->setTrigger(isCabinetOpen ? "CabinetClose" : "CabinetOpen");
    }

private:
    void onCreate() override {
        if (!instance) instance = *this;
        cabinetAnimator = object().get<Animator>();
    }
};

} // namespace od
