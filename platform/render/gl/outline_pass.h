#pragma once

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/program.h"
#include "platform/render/outline.h"
#include "platform/render/silhouette.h"
#include "platform/render/view.h"

namespace od {

/// Strokes the silhouettes of outlined meshes on the screen. The stencil marks that `MeshPass` left
/// keep the strokes off the meshes themselves, so only the outer line remains.
class OutlinePass {
public:
    explicit OutlinePass(Gpu& gpu);

    void draw(const View& view);
    /// Strokes a line across the bound target, as an outline is stroked.
    void rehearse();

private:
    struct Vertex {
        /// In pixels from the middle of the target, with its depth in clip space.
        Vec3 position;
        /// In pixels: along the stroke from its start, across it, and its length.
        Vec3 stroke;
    };
    /// A large triangle of the outlined thing as drawn, on the screen, shrunk by a pixel.
    struct Cover {
        Rect box;
        /// Of its sides, pointing in, and how far each lies along its own.
        std::array<Vec2, 3> inward;
        std::array<float, 3> offset;

        bool holds(Vec2 point) const;
    };
    struct CachedSilhouette {
        std::optional<Silhouette> silhouette;
        std::uint32_t meshVersion = 0;
    };

    void draw(const View& view, const Outline& outline);
    void addCovers(const View& view, const View::Item& item);
    void addSilhouette(const View& view, const MeshDraw& draw);
    void addStroke(Vec3 from, Vec3 to);
    void drawStrokes(Color color);

    Gpu& gpu_;
    ProgramVariants programs_;
    Geometry geometry_;
    WeakCache<CachedSilhouette> silhouettes_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Cover> covers_;
    Vec2 halfSize_{1};
    float reach_ = 0;
};

} // namespace od
