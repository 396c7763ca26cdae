#pragma once

#include <set>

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
    /// Draws once with each program that `material` can be drawn with, whole and faded, into the
    /// bound target, unless that has been done before.
    void rehearse(const Material& material);

private:
    void drawAll(const View& view, const std::vector<View::Item>& items);
    void draw(const View& view, const View::Item& item);

    Gpu& gpu_;
    ProgramVariants programs_;
    std::set<unsigned> rehearsed_;
};

} // namespace od
