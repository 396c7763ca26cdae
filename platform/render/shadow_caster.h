#pragma once

#include "platform/render/listed.h"

namespace od {

/// Casts the soft shadow of its object's meshes, and its descendants', on the level surface below.
/// It is for things that move: the light map holds the shadows of the rest.
class ShadowCaster : public Listed<ShadowCaster> {
public:
    /// The height of that surface in the world.
    float groundHeight;

    explicit ShadowCaster(float ground = 0) : groundHeight(ground) {}

private:
    std::unique_ptr<Component> copy() const override {
        return std::make_unique<ShadowCaster>(*this);
    }
};

} // namespace od
