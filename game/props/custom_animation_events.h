#pragma once

#include "platform/scene/component.h"

namespace od {

/// On an animated object: what its clips' events call.
class CustomAnimationEvents : public Component {
public:
    void CabinetOpenEvent();
    void CabinetClosingEvent();
    void ChargingCompleteEvent();
    void CoffeMobilePickUpCompleteEvent();
    void CoffeeSoundEvent();
    void PrinterAnimationCompeterEvent();
    void CoffeeMachineDeiveryEvent();
};

} // namespace od
