#pragma once

#include "game/objectives/objectives.h"

namespace od {

/// Plays the three scenes at the coffee machine. Each is an animated object, hidden when idle.
class CoffeeManager : public Component {
public:
    static inline Handle<CoffeeManager> instance;

    Handle<SceneObject> CoffeeMachine;
    Handle<SceneObject> CoffeeMachineMobilePickUp;
    Handle<SceneObject> CoffeeMachineDeliver;
    Handle<SceneObject> deliveryCoffeCup;

    /// Ends by itself after ten seconds. The other two end when their animations say so.
    void MakeCoffee();
    void MakeCoffeeWithMobilePickUp() { begin(*CoffeeMachineMobilePickUp); }
    void MakeCoffeeDeliverOne() { begin(*CoffeeMachineDeliver); }

    void CoffeeSound();
    void CoffeMobilePickupComplete() { end(*CoffeeMachineMobilePickUp, TaskType::MakeCoffee); }
    void CoffeDeliveryAnimationComplete();

private:
    void onCreate() override;
    static void begin(SceneObject& scene);
    static void end(SceneObject& scene, TaskType task);
};

} // namespace od
