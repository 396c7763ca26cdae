#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace od {

enum class PixelFormat { Rgba, Gray };

/// Rows from the top down, without padding.
struct Bitmap {
    glm::ivec2 size{0};
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;

    /// Every byte is 0.
    static Bitmap blank(glm::ivec2 size, PixelFormat format = PixelFormat::Rgba);

    int channels() const { return format == PixelFormat::Rgba ? 4 : 1; }
    std::uint8_t* at(glm::ivec2 pixel) { return &bytes[offsetOf(pixel)]; }
    const std::uint8_t* at(glm::ivec2 pixel) const { return &bytes[offsetOf(pixel)]; }

private:
    std::size_t offsetOf(glm::ivec2 pixel) const {
        return std::size_t(pixel.y * size.x + pixel.x) * channels();
    }
};

/// Throws if the file cannot be written.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// An image to draw with. Its coordinates run from (0, 0) at the top left to (1, 1).
class Texture : public Tracked {
public:
    /// Pixels written after the renderer took the texture's pixels, for it to lay on its copy.
    struct Patch {
        glm::ivec2 corner{0};
        Bitmap pixels;
    };

    /// The run's texture for a shipped PNG or JPEG file, which is not read until it is drawn. It is
    /// shared while anything holds it, and read again once nothing has.
    static std::shared_ptr<Texture> load(std::string_view assetName);

    explicit Texture(Bitmap bitmap);
    /// From the bytes of an image file that the asset holds, or without them from the asset itself.
    explicit Texture(std::string assetName, std::string encoded = {});

    /// Decodes on first use. A missing or damaged file is logged once and gives one white pixel.
    /// Once the renderer has taken the pixels of a texture that is not a file's, they are its
    /// alone, and this throws.
    const Bitmap& bitmap();
    glm::ivec2 size();

    /// Pastes `patch`, which must have the same format and fit, with its top left at `corner`.
    void write(glm::ivec2 corner, const Bitmap& patch);

    // For the renderer.
    /// Frees the pixels, which its copy now holds. A file's can be decoded again; what is written
    /// from now on waits as patches.
    void releasePixels();
    /// In the order written.
    std::vector<Patch> takePatches() { return std::exchange(patches_, {}); }

private:
    Bitmap decode() const;
    const Bitmap& keep(Bitmap bitmap);

    std::string assetName_;
    std::string encoded_;
    std::optional<Bitmap> bitmap_;
    glm::ivec2 size_{0};
    PixelFormat format_ = PixelFormat::Rgba;
    /// The renderer holds the pixels.
    bool released_ = false;
    /// The one white pixel that stands for a damaged file.
    bool fallback_ = false;
    std::vector<Patch> patches_;
};

} // namespace od
