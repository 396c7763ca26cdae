#include "platform/render/gl/gpu.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <GLES2/gl2ext.h>

#include "platform/render/quality_settings.h"

namespace od {
namespace {

constexpr float kForcedAnisotropy = 4;

/// A software rasteriser sets up each triangle on this thread and starts shading only when it is
/// handed the queue. Handing it over in batches of about this many triangles lets its threads shade
/// one batch while this one sets up the next, instead of all of the frame after the last draw.
constexpr int kTrianglesToHandOver = 1000;

/// The next smaller level of a texture, as a linear blit makes it: each pixel is the level above
/// filtered at the same place, which at an even side is the mean of four.
Bitmap halved(const Bitmap& above) {
    const glm::ivec2 size = glm::max(above.size / 2, 1);
    Bitmap below = Bitmap::blank(size, above.format);
    const int channels = above.channels();
    const Vec2 scale = Vec2(above.size) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 at = glm::max((Vec2(x, y) + 0.5f) * scale - 0.5f, Vec2(0));
            const glm::ivec2 low(at);
            const glm::ivec2 high = glm::min(low + 1, above.size - 1);
            const Vec2 weight = at - Vec2(low);
            for (int c = 0; c < channels; ++c) {
                const auto mix = [&](int row) {
                    return glm::mix(float(above.at({low.x, row})[c]),
                                    float(above.at({high.x, row})[c]), weight.x);
                };
                below.at({x, y})[c] =
                    std::uint8_t(std::lround(glm::mix(mix(low.y), mix(high.y), weight.y)));
            }
        }
    }
    return below;
}

/// Into storage made for every level at once, or as a level of its own.
void writeLevel(int index, const Bitmap& level, bool inPlace) {
    const bool gray = level.format == PixelFormat::Gray;
    const GLenum format = gray ? GL_RED : GL_RGBA;
    if (inPlace) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.size.x, level.size.y, format,
                        GL_UNSIGNED_BYTE, level.bytes.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, index, gray ? GL_R8 : GL_RGBA8, level.size.x, level.size.y, 0,
                     format, GL_UNSIGNED_BYTE, level.bytes.data());
    }
}

} // namespace

void setPlainSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Gpu::MeshCopy::MeshCopy()
    : geometry(sizeof(MeshVertex), {{offsetof(MeshVertex, position), 3},
                                    {offsetof(MeshVertex, color), 4, GL_UNSIGNED_BYTE},
                                    {offsetof(MeshVertex, uv), 2},
                                    {offsetof(MeshVertex, lightMapUv), 2},
                                    {offsetof(MeshVertex, normal), 3}}) {}

Gpu::Gpu() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (std::strstr(extensions, "GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy_);
        anisotropy_ = std::min(anisotropy_, kForcedAnisotropy);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Gpu::beginFrame() {
    statistics = {};
    meshes_.dropOrphans();
    textures_.dropOrphans();
}

void Gpu::draw(const Mesh& mesh, std::span<const std::uint32_t> indices) {
    MeshCopy& copy = meshes_[mesh];
    if (std::exchange(copy.version, mesh.version()) != mesh.version()) {
        copy.geometry.setVertices(mesh.vertices());
        mesh.copied();
    }
    draw(copy.geometry, indices);
}

void Gpu::draw(const Geometry& geometry, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    geometry.draw(indices);
    const int triangles = int(indices.size() / 3);
    ++statistics.drawCalls;
    statistics.triangles += triangles;
    FrameStatistics::Handed& handed = statistics.bySource[std::size_t(source)];
    ++handed.drawCalls;
    handed.triangles += triangles;
    queuedTriangles_ += triangles;
    if (queuedTriangles_ >= kTrianglesToHandOver) handOver();
}

void Gpu::handOver() {
    if (queuedTriangles_ == 0) return;
    glFlush();
    queuedTriangles_ = 0;
}

void Gpu::bind(Texture& texture, int unit, Sampling sampling) {
    TextureCopy& copy = textures_[texture];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.longerSide == 0) ++statistics.texturesUploaded;
    upload(texture, copy, sampling != Sampling::Plain);
    const Filter filter = filterFor(sampling, copy.longerSide);
    if (filter != copy.filter) apply(filter, copy);
}

// The rasteriser's own mipmaps cost it a hundred milliseconds and more for each kind of texture,
// which at launch would hold back the first frame; the processor makes them in a few.
void Gpu::upload(Texture& texture, TextureCopy& copy, bool withMipmaps) {
    if (copy.longerSide > 0) {
        update(texture, copy);
        return;
    }

    const Bitmap& bitmap = texture.bitmap();
    const bool gray = bitmap.format == PixelFormat::Gray;
    copy.longerSide = std::max({bitmap.size.x, bitmap.size.y, 1});
    // Given level by level, the driver holds the first level twice until the texture is next
    // drawn: for the office's atlas, 16 MB more at the height of the load.
    copy.fixedLevels = withMipmaps;
    if (copy.fixedLevels) {
        glTexStorage2D(GL_TEXTURE_2D, std::bit_width(unsigned(copy.longerSide)),
                       gray ? GL_R8 : GL_RGBA8, bitmap.size.x, bitmap.size.y);
    }
    writeLevel(0, bitmap, copy.fixedLevels);
    setPlainSampling();
    copy.hasMipmaps = withMipmaps;
    if (copy.hasMipmaps) {
        std::optional<Bitmap> level;
        for (int index = 1; (level ? level->size : bitmap.size) != glm::ivec2(1); ++index) {
            level = halved(level ? *level : bitmap);
            writeLevel(index, *level, copy.fixedLevels);
        }
    }
    copy.filter.reset();
    // The copy is all that is drawn from now on: what is written later comes as patches.
    texture.releasePixels();
}

void Gpu::update(Texture& texture, TextureCopy& copy) {
    const std::vector<Texture::Patch> patches = texture.takePatches();
    if (patches.empty()) return;
    for (const Texture::Patch& patch : patches) {
        const bool gray = patch.pixels.format == PixelFormat::Gray;
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.pixels.size.x,
                        patch.pixels.size.y, gray ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.bytes.data());
    }
    // The copy alone has the pixels, so the rasteriser makes the levels; the pictures that are
    // painted once they are drawn are small.
    if (copy.hasMipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.filter.reset();
    }
}

Gpu::Filter Gpu::filterFor(Sampling sampling, int longerSide) const {
    if (sampling != Sampling::World) return {.mipmapped = sampling == Sampling::Mipmapped};

    const QualitySettings& quality = qualitySettings();
    const int lastLevel = int(std::bit_width(unsigned(longerSide))) - 1;
    const bool anisotropic = quality.anisotropicFiltering == AnisotropicFiltering::ForcedOn;
    return {.mipmapped = true,
            .baseLevel = std::clamp(quality.textureMipmapLimit, 0, lastLevel),
            .anisotropy = anisotropic ? anisotropy_ : 1};
}

void Gpu::apply(const Filter& filter, TextureCopy& copy) const {
    if (filter.mipmapped && !std::exchange(copy.hasMipmaps, true)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, filter.baseLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (anisotropy_ > 1) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, filter.anisotropy);
    }
    copy.filter = filter;
}

} // namespace od
