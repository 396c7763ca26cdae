#pragma once

#include "platform/render/texture.h"

namespace od {

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// The drawing back end. A run without one draws nothing and is otherwise the same.
class Renderer {
public:
    /// Whether the engine draws each frame. Without, only `draw` and `capture` do.
    bool drawsEveryFrame = true;

    virtual ~Renderer() = default;

    /// Draws the cameras and then the UI. The picture may still be in the making afterwards.
    virtual void draw() = 0;
    /// Waits until it is complete.
    virtual void finish() = 0;
    /// Draws afresh, and gives the picture.
    virtual Bitmap capture() = 0;
    /// False when the processor does the drawing.
    virtual bool isAccelerated() const = 0;
    /// Of the last picture.
    virtual FrameStatistics statistics() const = 0;
};

} // namespace od
