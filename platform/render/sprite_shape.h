#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace od {

enum class SpriteShape { Disc, Puff, Ring, Sparkle };

/// The run's texture of that shape: white on nothing.
std::shared_ptr<Texture> shapeTexture(SpriteShape shape);

} // namespace od
