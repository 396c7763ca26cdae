#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace od {

inline BoxCollider& addBox(std::string name, Vec3 center, Vec3 size) {
    SceneObject& object = createObject(std::move(name));
    object.setPosition(center);
    return object.add<BoxCollider>(size);
}

/// A wide slab on the ground layer, with its top at height 0.
inline BoxCollider& addFloor() {
    BoxCollider& floor = addBox("floor", {0, -0.25f, 0}, {60, 0.5f, 60});
    floor.object().layer = Layer::Ground;
    return floor;
}

} // namespace od
