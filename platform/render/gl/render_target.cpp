/*
 * Keeps a texture to draw into, with an optional multisampled framebuffer in front of it. `bind`
 * sends drawing to the multisampled one if there is one, and `bindPicture` resolves that into the
 * texture before it is sampled.
 */
#include "platform/render/gl/render_target.h"

#include "platform/core/screen.h"
#include "platform/render/gl/gpu.h"

namespace od {

RenderTarget::RenderTarget(const TargetFormat& format) : format_(format) {
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size().x, size().y);
    setPlainSampling();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);

    if (format.samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.emplace().framebuffer);
        attach(GL_COLOR_ATTACHMENT0, multisampled_->color, GL_RGBA8);
    }
    // Attaches to whichever framebuffer was bound last, so it must follow the block above: depth
    // then goes to the framebuffer that `bind` draws into.
    if (format.forScene) attach(GL_DEPTH_STENCIL_ATTACHMENT, depth_, GL_DEPTH24_STENCIL8);
}

void RenderTarget::attach(GLenum attachment, GLuint renderbuffer, GLenum format) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Capped at what the driver offers: 8 asked with a limit of 4 gives 4, and 0 gives plain
    // storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(format_.samples, mostSamples),
                                     format, size().x, size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_->framebuffer : framebuffer_);
    glViewport(0, 0, size().x, size().y);
}

void RenderTarget::bindPicture() const {
    // A renderbuffer cannot be sampled, so its color is copied over first. Both framebuffer
    // bindings change, so call `bind` again before drawing more.
    if (multisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_);
}

void bindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen().size.x, screen().size.y);
}

} // namespace od
