#pragma once

#include "platform/render/renderer.h"

namespace od {

/// Gives the run a renderer on OpenGL ES 3.0. The context must be current for as long as it lives,
/// and have a framebuffer of the screen's size with depth and stencil.
Renderer& provideGlRenderer();

} // namespace od
