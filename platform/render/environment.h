#pragma once

#include "platform/core/color.h"
#include "platform/core/run.h"

namespace od {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f};
    FogMode mode = FogMode::ExponentialSquared;
    /// Per metre. Linear fog is solid at a distance of 1 / `density`.
    float density = 0.01f;
};

/// The light on meshes that have no light map: sky above, ground below, and one sun.
struct Lighting {
    Color sky{0.88f, 0.88f, 0.90f};
    Color ground{0.66f, 0.62f, 0.58f};
    Color sun{0.24f, 0.21f, 0.15f};
    /// The way the sunlight travels, which must be downward for there to be shadows.
    Vec3 sunDirection{0.3f, -0.9f, 0.25f};
    /// How much of the light a `ShadowCaster` takes.
    float shadowStrength = 0.3f;
};

/// Both go back to their defaults when a scene is unloaded.
inline Fog& fog() {
    return perRun<Fog>();
}

inline Lighting& lighting() {
    return perRun<Lighting>();
}

} // namespace od
