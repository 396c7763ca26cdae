#pragma once

#include <optional>

#include "platform/render/gl/gl_object.h"
#include "platform/render/image_effect.h"

namespace od {

struct TargetFormat {
    glm::ivec2 size{1};
    /// With depth and stencil.
    bool forScene = false;
    int samples = 0;

    bool operator==(const TargetFormat&) const = default;
};

/// A framebuffer of our own. Its rows run from the bottom up.
class RenderTarget final : public RenderTexture {
public:
    explicit RenderTarget(const TargetFormat& format);

    glm::ivec2 size() const override { return format_.size; }
    const TargetFormat& format() const { return format_; }

    /// Sends the drawing here.
    void bind() const;
    /// Makes its picture the texture of unit 0, which may unbind the target being drawn into.
    void bindPicture() const;

private:
    struct Multisampled {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
    };

    void attach(GLenum attachment, GLuint renderbuffer, GLenum format) const;

    TargetFormat format_;
    GlFramebuffer framebuffer_;
    GlTexture picture_;
    GlRenderbuffer depth_;
    std::optional<Multisampled> multisampled_;
};

/// Sends the drawing to the window.
void bindWindow();

} // namespace od
