#include "platform/render/gl/gl_renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/screen.h"
#include "platform/core/side_thread.h"
#include "platform/render/gl/mesh_pass.h"
#include "platform/render/gl/outline_pass.h"
#include "platform/render/gl/shadow_pass.h"
#include "platform/render/gl/ui_pass.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/text/font.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"

namespace od {
namespace {

void clearTarget(ClearMode mode, Color background) {
    if (mode == ClearMode::Nothing) return;
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (mode == ClearMode::Everything ? GL_COLOR_BUFFER_BIT : 0));
}

/// Threads that help this one choose what the cameras see, while the rasteriser's threads wait for
/// it.
unsigned chooserCount() {
    constexpr unsigned kMost = 3;
    return std::min(std::max(std::thread::hardware_concurrency(), 1u) - 1, kMost);
}

void returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

class GlRenderer final : public Renderer {
public:
    GlRenderer() {
        glDisable(GL_DITHER);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void draw() override {
        gpu_.beginFrame();
        const int programsBefore = ProgramVariants::made();
        effects_.trim();
        const std::vector<Handle<Camera>> cameras = Camera::inDrawingOrder();
        // The rasteriser clears the window while this thread lays out the UI and chooses what
        // the cameras see. Under a UI that covers it, the colour does not show.
        timed(Pass::Opaque, [&] {
            bindWindow();
            clearTarget(ClearMode::Everything,
                        counting_ || cameras.empty() ? kBlack : cameras[0]->background);
            glFlush();
        });
        timed(Pass::Ui, [&] {
            gpu_.source = Source::Ui;
            ui().paint(drawList_);
            ui_.prepare(drawList_);
        });
        if (!drawList_.coversScreen() && !cameras.empty()) drawWorld(cameras);
        // The rasteriser shades the last of the world while the UI is set up over it.
        gpu_.handOver();
        timed(Pass::Ui, [&] {
            gpu_.source = Source::Ui;
            countingFragments() = counting_;
            ui_.draw(drawList_);
            countingFragments() = false;
        });
        gpu_.statistics.programsMade = ProgramVariants::made() - programsBefore;
    }

    void finish() override { glFinish(); }

    Bitmap capture() override {
        draw();
        return readWindow();
    }

    void prepare() override {
        uploadTextures();

        // The rasteriser makes its code for a program when it first draws with it, and again for
        // each target format, blending, depth and stencil state, layout of vertices and kind of
        // bound texture, and each costs memory for the rest of the run. So each pass draws here
        // as it will in play, into the window (a corner that the next frame clears) and into a
        // target of the scene's formats, with the scene's own textures.
        const std::vector<Material> pictured = picturedMaterials();
        std::vector<const Material*> materials = meshMaterials();
        for (const Material& material : pictured) materials.push_back(&material);
        const std::vector<Texture*> pictures = uiPictures();
        const RenderTarget stage(TargetFormat{.size = glm::ivec2(8), .forScene = true});
        const auto inWindow = [&] {
            bindWindow();
            glViewport(0, 0, stage.size().x, stage.size().y);
        };
        const std::array<std::function<void()>, 2> binds{inWindow, [&] { stage.bind(); }};
        shadows_.rehearse(binds);
        effects_.rehearse(binds);
        for (const auto& bind : binds) {
            bind();
            meshes_.rehearse(materials);
            outlines_.rehearse();
        }
        // The UI is drawn over the window alone.
        inWindow();
        ui_.rehearse(pictures, perRun<Fonts>().atlas());
        glFinish();

        // Nothing is compiled in play, so the compiler's built-in functions (some 6 MB) can go
        // until the next scene needs them, and the pages freed by the load go back to the system.
        glReleaseShaderCompiler();
        returnFreedPages();
    }

    double fragmentsPerPixel() override {
        counting_ = true;
        draw();
        counting_ = false;
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const Bitmap counts = readWindow();
        double fragments = 0;
        for (std::size_t i = 0; i < counts.bytes.size(); i += 4) fragments += counts.bytes[i];
        return fragments / double(std::max(counts.bytes.size() / 4, std::size_t(1)));
    }

    bool isAccelerated() const override {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return !name.starts_with("llvmpipe") && !name.starts_with("softpipe");
    }

    FrameStatistics statistics() const override { return gpu_.statistics; }

private:
    using Clock = std::chrono::steady_clock;

    void uploadTextures() {
        for (const auto& object : world().objects()) {
            object->forEach<MeshRenderer>([&](const MeshRenderer& renderer) {
                for (const MeshPart& part : renderer.parts) {
                    if (!part.material) continue;
                    if (part.material->texture)
                        gpu_.bind(*part.material->texture, 0, Sampling::World);
                    if (part.material->lightMap)
                        gpu_.bind(*part.material->lightMap, 1, Sampling::Plain);
                }
            });
            object->forEach<ParticleSystem>([&](const ParticleSystem& particles) {
                gpu_.bind(*shapeTexture(particles.shape), 0, Sampling::World);
            });
            object->forEach<SpriteRenderer>([&](const SpriteRenderer& sprite) {
                if (sprite.texture) gpu_.bind(*sprite.texture, 0, Sampling::World);
            });
            object->forEach<Image>([&](const Image& image) {
                if (image.texture) gpu_.bind(*image.texture, 0, Sampling::Mipmapped);
            });
        }
    }

    std::vector<const Material*> meshMaterials() const {
        std::vector<const Material*> materials;
        for (const auto& object : world().objects()) {
            object->forEach<MeshRenderer>([&](const MeshRenderer& renderer) {
                for (const MeshPart& part : renderer.parts) {
                    if (part.material) materials.push_back(part.material.get());
                }
            });
        }
        return materials;
    }

    /// Sprites and particles are unlit pictures, blended.
    std::vector<Material> picturedMaterials() const {
        const auto pictured = [](std::shared_ptr<Texture> texture) {
            return Material{.texture = std::move(texture), .unlit = true, .transparent = true};
        };
        std::vector<Material> materials{pictured(nullptr)};
        for (const auto& object : world().objects()) {
            object->forEach<ParticleSystem>([&](const ParticleSystem& particles) {
                materials.push_back(pictured(shapeTexture(particles.shape)));
            });
            object->forEach<SpriteRenderer>([&](const SpriteRenderer& sprite) {
                if (sprite.texture) materials.push_back(pictured(sprite.texture));
            });
        }
        return materials;
    }

    std::vector<Texture*> uiPictures() const {
        std::vector<Texture*> pictures;
        for (const auto& object : world().objects()) {
            object->forEach<Image>([&](const Image& image) {
                if (image.texture) pictures.push_back(image.texture.get());
            });
        }
        std::sort(pictures.begin(), pictures.end());
        pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
        return pictures;
    }

    /// Adds the time that `work` takes on the processor and the rasteriser to its pass.
    template <class Work>
    void timed(Pass pass, Work work) {
        if (!profilesPasses) return work();
        glFinish();
        const Clock::time_point start = Clock::now();
        work();
        glFinish();
        const std::chrono::duration<double, std::milli> time = Clock::now() - start;
        gpu_.statistics.passMs[std::size_t(pass)] += time.count();
    }

    Bitmap readWindow() const {
        Bitmap picture = Bitmap::blank(screen().size);
        const auto [width, height] = std::pair(picture.size.x, picture.size.y);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
        for (int y = 0; y < height / 2; ++y) {
            std::swap_ranges(picture.at({0, y}), picture.at({0, y + 1}),
                             picture.at({0, height - 1 - y}));
        }
        return picture;
    }

    void drawWorld(const std::vector<Handle<Camera>>& cameras) {
        chooseTarget();
        for (const Handle<Camera> camera : cameras) {
            const std::vector<SceneObject*> viewers = camera->viewers();
            for (SceneObject* viewer : viewers) viewer->notify(&Component::onPreRender);
            const ClearMode first = offscreen_ ? ClearMode::Everything : ClearMode::Nothing;
            drawCamera(*camera, camera == cameras[0] ? first : camera->clearMode);
            for (SceneObject* viewer : viewers) viewer->notify(&Component::onPostRender);
            gpu_.source = Source::Effects;
            if (offscreen_)
                timed(Pass::Effects, [&] { effects_.applyEffects(viewers, *offscreen_); });
        }
        if (offscreen_) timed(Pass::Effects, [&] { effects_.blitToWindow(*offscreen_); });
    }

    /// The cameras draw straight into the window unless something calls for a target of our own.
    /// Fragments are counted in the window, where each pixel is one of the screen's.
    void chooseTarget() {
        const int samples = qualitySettings().antiAliasing;
        const TargetFormat format{.size = glm::max(screen().resolution.value_or(screen().size), 1),
                                  .forScene = true,
                                  .samples = samples > 1 ? samples : 0};
        if (counting_ ||
            (format.size == screen().size && format.samples == 0 && ImageEffect::live().empty())) {
            offscreen_.reset();
        } else if (!offscreen_ || offscreen_->format() != format) {
            offscreen_.emplace(format);
        }
    }

    void drawCamera(const Camera& camera, ClearMode clearMode) {
        const glm::ivec2 size = offscreen_ ? offscreen_->size() : screen().size;
        timed(Pass::Choosing, [&] {
            draws_.clear();
            for (Drawable* drawable : Drawable::live()) {
                if (!camera.cullingMask.contains(drawable->object().layer)) continue;
                drawable->collect(camera.object().rotation(), draws_);
            }
            if (!keepsChoices) {
                carried_.forget();
                world_.forget();
            }
            const bool multisampled = offscreen_ && offscreen_->format().samples > 1;
            carried_.multisampled = world_.multisampled = multisampled;
            // The UI's opaque pieces are drawn over the picture, so nothing behind them shows,
            // unless an image effect reads the picture first.
            world_.covered.clear();
            const Vec2 screenSize(screen().size);
            for (const Rect& area :
                 offscreen_ ? std::span<const Rect>() : drawList_.occludedAreas()) {
                world_.covered.push_back(
                    {Vec2(area.min.x, screenSize.y - area.max.y) / screenSize,
                     Vec2(area.max.x, screenSize.y - area.min.y) / screenSize});
            }
            carried_.covered = world_.covered;
            carried_.look(camera, size, draws_);
        });
        // The world is chosen beside this thread while it hands over the view model, which lies
        // nearer than all of it and so needs nothing of its choice. Timed passes come one by one.
        const auto chooseWorld = [&] { world_.look(camera, size, draws_); };
        std::optional<SideThread::Running> choosing;
        if (profilesPasses) {
            timed(Pass::Choosing, chooseWorld);
        } else {
            choosing.emplace(chooser_.start(chooseWorld));
        }

        countingFragments() = counting_;
        const auto bindTarget = [&] { offscreen_ ? offscreen_->bind() : bindWindow(); };
        timed(Pass::Opaque, [&] {
            bindTarget();
            clearTarget(clearMode, counting_ ? kBlack : camera.background);
            gpu_.source = Source::Hands;
            meshes_.drawOpaque(carried_);
            // Shaded while the world is chosen.
            gpu_.handOver();
        });
        if (choosing) choosing->join();
        gpu_.source = Source::Shadows;
        countingFragments() = false;
        timed(Pass::Shadows, [&] { shadows_.prepare(world_, draws_); });
        countingFragments() = counting_;
        timed(Pass::Opaque, [&] {
            bindTarget();
            gpu_.source = Source::World;
            meshes_.drawOpaque(world_);
        });
        gpu_.source = Source::Shadows;
        timed(Pass::Shadows, [&] { shadows_.draw(world_); });
        gpu_.source = Source::Transparent;
        timed(Pass::Transparent, [&] { meshes_.drawTransparent(world_); });
        gpu_.source = Source::Outlines;
        timed(Pass::Outlines, [&] { outlines_.draw(world_); });
        gpu_.source = Source::Hands;
        timed(Pass::Transparent, [&] { meshes_.drawTransparent(carried_); });
        countingFragments() = false;
    }

    Gpu gpu_;
    EffectPass effects_{gpu_};
    MeshPass meshes_{gpu_};
    ShadowPass shadows_{gpu_, effects_};
    OutlinePass outlines_{gpu_};
    UiPass ui_{gpu_};
    std::optional<RenderTarget> offscreen_;
    bool counting_ = false;
    std::vector<MeshDraw> draws_;
    WorkerPool choosers_{chooserCount()};
    SideThread chooser_;
    View world_{View::Of::World, choosers_};
    View carried_{View::Of::ViewModel, choosers_};
    DrawList drawList_;
};

} // namespace

Renderer& provideGlRenderer() {
    return Run::provide<Renderer, GlRenderer>();
}

} // namespace od
