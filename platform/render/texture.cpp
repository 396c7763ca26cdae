/*
 * Decodes image files to RGBA when their pixels are first needed, and follows those pixels until
 * the renderer takes them over. While the texture holds them, `write` changes them in place; after
 * `releasePixels` it queues patches instead. A name in `assetName_` means that the pixels can be
 * decoded again, so writing clears it, and so does falling back to the white pixel.
 */
#include "platform/render/texture.h"

#include <map>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/run.h"

namespace od {
namespace {

/// Weak, so that the pixels and the GPU's copy of a picture go with the last scene that shows it.
struct LoadedTextures {
    std::map<std::string, std::weak_ptr<Texture>> byName;
};

} // namespace

Bitmap Bitmap::blank(glm::ivec2 size, PixelFormat format) {
    Bitmap bitmap{size, format};
    bitmap.bytes.resize(std::size_t(size.x) * size.y * bitmap.channels());
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (!stbi_write_png(file.c_str(), bitmap.size.x, bitmap.size.y, bitmap.channels(),
                        bitmap.bytes.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::shared_ptr<Texture> Texture::load(std::string_view assetName) {
    // A reference into the map, so that assigning to it below renews an expired entry in place.
    std::weak_ptr<Texture>& loaded = perRun<LoadedTextures>().byName[std::string(assetName)];
    std::shared_ptr<Texture> texture = loaded.lock();
    if (!texture) loaded = texture = std::make_shared<Texture>(std::string(assetName));
    return texture;
}

Texture::Texture(Bitmap bitmap) {
    keep(std::move(bitmap));
}

Texture::Texture(std::string assetName, std::string encoded)
    : assetName_(std::move(assetName)), encoded_(std::move(encoded)) {}

const Bitmap& Texture::bitmap() {
    if (bitmap_) return *bitmap_;
    if (assetName_.empty()) throw std::logic_error("the texture's pixels are the renderer's");
    try {
        return keep(decode());
    } catch (const AssetError& error) {
        logError(error.what());
        assetName_.clear();
        fallback_ = true;
        return keep(Bitmap{{1, 1}, PixelFormat::Rgba, {255, 255, 255, 255}});
    }
}

glm::ivec2 Texture::size() {
    return bitmap_ || released_ ? size_ : bitmap().size;
}

const Bitmap& Texture::keep(Bitmap bitmap) {
    size_ = bitmap.size;
    format_ = bitmap.format;
    return bitmap_.emplace(std::move(bitmap));
}

Bitmap Texture::decode() const {
    const std::string file = encoded_.empty() ? readAsset(assetName_) : encoded_;
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()),
                              &size.x, &size.y, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!pixels) throw AssetError(assetPath(assetName_), "its image is damaged");

    Bitmap decoded = Bitmap::blank(size);
    std::copy_n(pixels.get(), decoded.bytes.size(), decoded.bytes.begin());
    return decoded;
}

void Texture::write(glm::ivec2 corner, const Bitmap& patch) {
    const glm::ivec2 end = corner + patch.size;
    // Decoding fills in `size_` and `format_`, which the check below reads.
    if (!released_) bitmap();
    // `end` is exclusive: in a texture 16 wide, a patch 4 wide fits at x = 12 but not at 13.
    if (patch.format != format_ || std::min(corner.x, corner.y) < 0 ||
        glm::any(glm::greaterThan(end, size_))) {
        throw std::out_of_range("the patch does not fit the texture");
    }
    if (patch.bytes.empty()) return;

    // Once it is written, a file's picture can no longer be had again from the file.
    assetName_.clear();
    if (released_) {
        patches_.push_back({corner, patch});
        // These pixels may have been decoded again since the release, and they lack the patch.
        bitmap_.reset();
        return;
    }
    for (int y = 0; y < patch.size.y; ++y) {
        std::copy_n(patch.at({0, y}), patch.size.x * patch.channels(),
                    bitmap_->at({corner.x, corner.y + y}));
    }
}

void Texture::releasePixels() {
    released_ = true;
    // The white pixel stays, because with its name cleared `bitmap` could not make it again and
    // would throw.
    if (!fallback_) bitmap_.reset();
}

} // namespace od
