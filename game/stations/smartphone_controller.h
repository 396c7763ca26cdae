/*
 * Slides the phone between two local heights, -922 lowered and -187 raised, a travel of 735 in
 * half a second.
 */
#pragma once

#include "game/ui/dotween_utility.h"

namespace od {

/// The phone that slides up from the bottom of the screen.
class SmartphoneController : public DOTweenUtility {
public:
    static inline Handle<SmartphoneController> instance;

    static constexpr float kRaisedY = -187;
    static constexpr float kLoweredY = -922;

    Handle<SceneObject> smartPhone;

    void EnableSmartPhone() {
        smartPhone->show();
        LocalMoveY(smartPhone, kRaisedY, 0.5f, Ease::OutBack);
    }

    void DisableSmartphone() {
        // Hidden only when the slide is over, as hiding it at once would cut the movement off.
        LocalMoveY(smartPhone, kLoweredY, 0.5f, Ease::InBack, [this] { smartPhone->hide(); });
    }

private:
    void onCreate() override {
        if (!instance) instance = *this;
    }
};

} // namespace od
