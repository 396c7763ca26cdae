#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/view.h"

namespace od {

/// Draws meshes with their materials, and marks the outlined ones in the stencil buffer.
class MeshPass {
public:
    explicit MeshPass(Device& device);

    void drawOpaque(const View& view);
    void drawTransparent(const View& view);

private:
    void drawAll(const View& view, const std::vector<const MeshDraw*>& draws);
    void draw(const View& view, const MeshDraw& draw);

    Device& device_;
    ProgramVariants programs_;
};

} // namespace od
