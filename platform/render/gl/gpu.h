#pragma once

#include <optional>

#include "platform/render/gl/geometry.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/weak_cache.h"

namespace od {

enum class Sampling {
    Plain,     ///< At full size only: light maps, whose islands would bleed, and glyphs.
    Mipmapped, ///< Smooth when shrunk.
    World,     ///< Mipmapped, and subject to the quality settings.
};

/// What the passes share: the GPU's copies of meshes and textures, and the frame's figures.
class Gpu {
public:
    FrameStatistics statistics;
    /// What the draws that follow are counted for.
    Source source = Source::World;

    Gpu();

    /// Resets the figures, and frees the copies of what no longer exists.
    void beginFrame();

    /// Both bring the copy up to date first. A mesh's attributes are its position, colour,
    /// coordinates, light-map coordinates and normal.
    void bind(Texture& texture, int unit, Sampling sampling);
    void draw(const Mesh& mesh) { draw(mesh, mesh.indices()); }
    /// Only these of its triangles.
    void draw(const Mesh& mesh, std::span<const std::uint32_t> indices);
    void draw(const Geometry& geometry, std::span<const std::uint32_t> indices);
    /// Hands what is queued to the rasteriser, whose threads shade it while this thread goes on.
    /// The draws hand over every so many triangles of their own accord.
    void handOver();

private:
    struct MeshCopy {
        MeshCopy();

        Geometry geometry;
        std::uint32_t version = 0;
    };

    struct Filter {
        bool mipmapped = false;
        int baseLevel = 0;
        float anisotropy = 1;
        bool operator==(const Filter&) const = default;
    };

    struct TextureCopy {
        GlTexture name;
        /// Of the first level; 0 before the upload.
        int longerSide = 0;
        /// Storage for every level was made with the first, and levels are written into it.
        bool fixedLevels = false;
        bool hasMipmaps = false;
        std::optional<Filter> filter;
    };

    /// Without mipmaps, they are made when a filter first asks for them.
    static void upload(Texture& texture, TextureCopy& copy, bool withMipmaps);
    /// Lays what was written since on the copy.
    static void update(Texture& texture, TextureCopy& copy);
    Filter filterFor(Sampling sampling, int longerSide) const;
    void apply(const Filter& filter, TextureCopy& copy) const;

    /// Since the rasteriser was last handed what is queued.
    int queuedTriangles_ = 0;
    WeakCache<MeshCopy> meshes_;
    WeakCache<TextureCopy> textures_;
    float anisotropy_ = 1;
};

/// Makes the bound texture filter linearly and stop at its edges.
void setPlainSampling();

} // namespace od
