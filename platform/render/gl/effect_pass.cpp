/*
 * Draws one picture onto another through a quad, plain, blurred or displaced, and runs image
 * effects in a chain. The drawing ends in fill, which reads the bound picture and writes to the
 * bound target, so both must be bound before it. blit notes its destination in lastDestination_,
 * from which applyEffects learns whether an effect wrote its output. The targets between effects
 * come from a pool that borrow fills and trim thins out.
 */
#include "platform/render/gl/effect_pass.h"

#include <bit>

#include "platform/core/clocks.h"
#include "platform/core/screen.h"
#include "platform/scene/scene_object.h"

namespace od {
namespace {

constexpr std::string_view kEffectVertex = R"(
layout(location = 0) in vec3 position;
out vec2 uv;
void main() {
    uv = position.xy + 0.5;
    gl_Position = vec4(position.xy * 2.0, 0, 1);
})";

constexpr std::string_view kEffectFragment = R"(
uniform sampler2D source;
uniform vec2 texel;
uniform float strength;
uniform float phase;
in vec2 uv;
out vec4 pixel;
void main() {
#if defined(BLUR)
    vec2 rising = texel * strength;
    vec2 falling = vec2(rising.x, -rising.y);
    pixel = (texture(source, uv + rising) + texture(source, uv - rising) +
             texture(source, uv + falling) + texture(source, uv - falling)) * 0.25;
#elif defined(DISPLACE)
    pixel = texture(source, uv + sin(uv.yx * 18.0 + phase) * strength * 0.01);
#else
    pixel = texture(source, uv);
#endif
})";

} // namespace

// The values of `EffectShader` are the mixes of these features.
EffectPass::EffectPass(Gpu& gpu)
    : gpu_(gpu), programs_(kEffectVertex, kEffectFragment, {"BLUR", "DISPLACE"}) {}

std::shared_ptr<RenderTarget> EffectPass::borrow(glm::ivec2 size) {
    size = glm::max(size, 1);
    for (Temporary& temporary : temporaries_) {
        // The pool itself holds one reference, so a count above 1 means that someone still holds
        // the target.
        if (temporary.target.use_count() > 1 || temporary.target->size() != size) continue;
        temporary.borrowed = true;
        return temporary.target;
    }
    temporaries_.push_back({std::make_shared<RenderTarget>(TargetFormat{size})});
    return temporaries_.back().target;
}

void EffectPass::trim() {
    // A target that is borrowed again between two trims stays; clearing the marks afterwards makes
    // it earn its place anew.
    std::erase_if(temporaries_, [](const Temporary& temporary) { return !temporary.borrowed; });
    for (Temporary& temporary : temporaries_) temporary.borrowed = false;
}

void EffectPass::blit(const RenderTexture& source, RenderTexture& destination,
                      const EffectMaterial& material) {
    static_cast<const RenderTarget&>(source).bindPicture();
    static_cast<const RenderTarget&>(destination).bind();
    fill(source.size(), material);
    lastDestination_ = &destination;
}

void EffectPass::blitToWindow(const RenderTarget& source) {
    source.bindPicture();
    bindWindow();
    fill(source.size(), {});
}

void EffectPass::fill(glm::ivec2 sourceSize, const EffectMaterial& material) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    setBlending(false);
    const Program& program = programs_.use(unsigned(material.shader));
    program.set("texel", 1.0f / Vec2(sourceSize));
    program.set("strength", material.strength);
    // The sine repeats every 2 pi, so the wrap leaves the picture unchanged and keeps the phase
    // small however long the game runs.
    program.set("phase", float(std::fmod(clocks().gameTime() * 2, 2 * kPi)));
    gpu_.draw(*Mesh::quad());
}

void EffectPass::rehearse(std::span<const std::function<void()>> binds) {
    // The rasteriser's code tells only whether each side of a picture is a power of two.
    const auto side = [](int length) { return std::has_single_bit(unsigned(length)) ? 8 : 9; };
    // A 1920 by 1024 window gives a picture of 9 by 8, which keeps these draws small.
    const RenderTarget picture(
        TargetFormat{glm::ivec2(side(screen().size.x), side(screen().size.y))});
    RenderTarget temporary(TargetFormat{glm::ivec2(8)});
    for (const EffectShader shader : {EffectShader::Blur, EffectShader::Displace}) {
        blit(picture, temporary, {shader});
    }
    for (const auto& bind : binds) {
        picture.bindPicture();
        bind();
        fill(picture.size(), {});
    }
}

void EffectPass::applyEffects(const std::vector<SceneObject*>& viewers, RenderTarget& picture) {
    const auto& live = ImageEffect::live();
    std::shared_ptr<RenderTarget> result;
    // This walks a copy, so a change to the live list during an effect does not disturb the loop.
    for (const Handle<ImageEffect> effect :
         std::vector<Handle<ImageEffect>>(live.begin(), live.end())) {
        if (std::ranges::find(viewers, &effect->object()) == viewers.end()) continue;
        const auto output = borrow(picture.size());
        // The pool may hand back a target that an earlier effect wrote, whose old mark would pass
        // for this effect's.
        lastDestination_ = nullptr;
        guarded(*effect,
                [&] { effect->onRenderImage(*this, result ? *result : picture, *output); });
        // Unless the effect's last blit went to its output, that output is dropped and the next
        // effect reads the earlier result. Only the result is held between effects, so a third
        // effect can reuse the first one's target.
        if (lastDestination_ == output.get()) result = output;
    }
    if (result) blit(*result, picture);
}

} // namespace od
