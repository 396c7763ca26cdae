#pragma once

#include <span>

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/program.h"
#include "platform/render/view.h"

namespace od {

/// Draws meshes with their materials, and marks the outlined ones in the stencil buffer.
class MeshPass {
public:
    explicit MeshPass(Gpu& gpu);

    void drawOpaque(const View& view);
    void drawTransparent(const View& view);
    /// Draws once into the bound target with each program that one of `materials` can be drawn
    /// with, whole and faded, outlined or not, with its textures bound as a frame binds them.
    void rehearse(std::span<const Material* const> materials);

private:
    void drawAll(const View& view, const std::vector<View::Item>& items);
    void draw(const View& view, const View::Item& item);

    Gpu& gpu_;
    ProgramVariants programs_;
};

} // namespace od
