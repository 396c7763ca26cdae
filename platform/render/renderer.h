#pragma once

#include <array>

#include "platform/render/texture.h"

namespace od {

/// The stages of a frame, in the order they are drawn. Choosing is the processor's: what is in
/// sight, and which of its triangles.
enum class Pass { Choosing, Shadows, Opaque, Transparent, Outlines, Effects, Ui };
inline constexpr std::array kPassNames{"choosing", "shadows", "opaque", "transparent",
                                       "outlines", "effects", "ui"};

/// What a frame's triangles are drawn for.
enum class Source { World, Hands, Shadows, Transparent, Outlines, Effects, Ui };
inline constexpr std::array kSourceNames{"world",    "hands",   "shadows", "transparent",
                                         "outlines", "effects", "ui"};

struct FrameStatistics {
    struct Handed {
        int drawCalls = 0;
        int triangles = 0;
    };

    int drawCalls = 0;
    int triangles = 0;
    /// The same, by what they were drawn for.
    std::array<Handed, kSourceNames.size()> bySource{};
    /// What the frame had to make before it could draw: each is a hitch in play.
    int texturesUploaded = 0;
    int programsMade = 0;
    /// Milliseconds, while the renderer profiles; zero otherwise.
    std::array<double, kPassNames.size()> passMs{};
};

/// The drawing back end. A run without one draws nothing and is otherwise the same.
class Renderer {
public:
    /// Whether the engine draws each frame. Without, only `draw` and `capture` do.
    bool drawsEveryFrame = true;
    /// Waits for the picture after each pass and times it, which makes the frame slower.
    bool profilesPasses = false;
    /// While false, every draw chooses what the cameras see afresh, as in a frame in which the
    /// camera moves, in place of keeping each mesh's choice while nothing in sight has changed.
    bool keepsChoices = true;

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
    /// Uploads every texture of the scene's objects, shown or hidden, and makes and draws with
    /// every program out of sight, so that nothing waits for the frame that first shows it. The
    /// engine calls it once each scene after the first is built, behind the screen that covers
    /// the change.
    virtual void prepare() = 0;
    /// Draws afresh, counting the fragments shaded in place of shading them, and gives how many
    /// came to each pixel of the screen on average. The picture is then not worth showing.
    virtual double fragmentsPerPixel() = 0;

    /// Medians of `medianDrawTimes`, in milliseconds.
    struct DrawTimes {
        /// Until the picture is complete.
        double frameMs = 0;
        /// Until this thread has handed the last of it to the rasteriser: the part of the frame
        /// in which the rasteriser may wait for the processor.
        double handedOverMs = 0;
    };
    /// Draws the same picture `times` times, waiting for each.
    DrawTimes medianDrawTimes(int times);
};

} // namespace od
