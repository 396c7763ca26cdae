/*
 * Notes whether the water's particles last hit a plant or the floor.
 */
#include "game/props/water_collision_detector.h"

#include "platform/scene/scene_object.h"

namespace od {

void WaterCollisionDetector::onCreate() {
    if (!instance) instance = *this;
}

void WaterCollisionDetector::onParticleCollision(SceneObject& other) {
    const std::string& tag = other.tag;
    if (tag == "Plant" || tag == "Plant 2" || tag == "Plant 3" || tag == "Plant 4") {
        // Holds until a particle hits the floor. Hits on other tags, or no hits at all, leave it
        // as it was.
        isWaterColliding = true;
        logInfo("Water particle hit the plant!");
    } else if (tag == "Floor") {
        isWaterColliding = false;
        logInfo("Water particle hit the Floor!");
    }
}

} // namespace od
