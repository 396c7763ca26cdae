#pragma once

#include "platform/scene/component.h"

namespace od {

/// On the watering can's particles: notes whether the water last fell on a plant or on the floor.
class WaterCollisionDetector : public Component {
public:
    static inline Handle<WaterCollisionDetector> instance;

    bool isWaterColliding = false;

private:
    void onCreate() override;
    void onParticleCollision(SceneObject& other) override;
};

} // namespace od
