#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace od {

/// How a surface looks: its vertex colours, times `color`, times `texture`, times the light.
struct Material {
    Color color = kWhite;
    std::shared_ptr<Texture> texture;
    /// Baked light, in place of the scene's `Lighting`. Mid grey shows the plain colour.
    std::shared_ptr<Texture> lightMap;
    bool unlit = false;
    bool transparent = false;
    bool doubleSided = false;
};

} // namespace od
