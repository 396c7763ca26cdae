#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/program.h"
#include "platform/ui/draw_list.h"

namespace od {

/// Draws the UI over the window, at the screen's full size.
class UiPass {
public:
    explicit UiPass(Device& device);

    void draw(const DrawList& list);

private:
    Device& device_;
    ProgramVariants programs_;
    Geometry geometry_;
    std::vector<std::uint32_t> indices_;
};

} // namespace od
