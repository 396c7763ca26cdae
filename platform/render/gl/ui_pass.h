#pragma once

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/program.h"
#include "platform/ui/draw_list.h"

namespace od {

/// Draws the UI over the window, at the screen's full size.
class UiPass {
public:
    explicit UiPass(Gpu& gpu);

    void draw(const DrawList& list);

private:
    Gpu& gpu_;
    ProgramVariants programs_;
    Geometry geometry_;
};

} // namespace od
