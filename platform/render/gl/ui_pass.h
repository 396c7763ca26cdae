#pragma once

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/program.h"
#include "platform/ui/draw_list.h"

namespace od {

/// Draws the UI over the window, at the screen's full size.
class UiPass {
public:
    explicit UiPass(Gpu& gpu);

    /// Comes first in a frame: marks in the depth buffer what the UI is going to hide.
    void prepare(const DrawList& list);
    void draw(const DrawList& list);
    /// Draws a triangle into the bound target as a frame would: hiding, solid, flat, shaped, with
    /// each of `pictures`, and in glyphs of `atlas`.
    void rehearse(std::span<Texture* const> pictures, Texture& atlas);

private:
    void use(UiShading shading);

    Gpu& gpu_;
    ProgramVariants programs_;
    Geometry geometry_;
};

} // namespace od
