/*
 * Draws small scenes into an offscreen window of 200 by 200 pixels, reads the picture back and
 * compares single pixels, whole images or the renderer's counters. Cards of plain colour are
 * placed so that their edges fall on known pixels. A shot draws the scene as it is at that moment,
 * so a test changes something and simply looks again. The counters describe the latest drawing and
 * have to be read after it. Many tests pair a saving, such as culling, with a change that must
 * bring the thing back.
 */
#include "platform/core/screen.h"
#include "platform/desktop/window.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/gl/program.h"
#include "platform/render/image_effect.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_loader.h"
#include "platform/text/font.h"
#include "platform/ui/elements.h"
#include "platform/ui/ui.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

constexpr Vec3 kRed{1, 0, 0};
constexpr Vec3 kGreen{0, 1, 0};
constexpr Vec3 kBlue{0, 0, 1};

/// A camera at the origin before a black background. At a distance of 1, a metre is 100 pixels.
class Picture : public EngineTest {
protected:
    // With 90 degrees of view, half the screen's height is 1 m at a distance of 1. In general x /
    // z * 100 is the offset from the middle in pixels, so a point at (1, 1, 2) is at pixel (150,
    // 50).
    Picture() {
        screen().size = {200, 200};
        Window::open(WindowMode::Offscreen);
        camera.fieldOfView = 90;
    }

    // The material is taken by value, so each card has its own and may be changed freely. A card
    // is unlit, and shows exactly its colour, unless it has a light map.
    static SceneObject& card(Vec3 position, float size, Vec3 rgb, Material material = {}) {
        material.color = {rgb.r, rgb.g, rgb.b};
        material.unlit = !material.lightMap;
        SceneObject& object = createObject("Card");
        object.add<MeshRenderer>().parts = {{Mesh::quad(), std::make_shared<Material>(material)}};
        object.setPosition(position);
        object.setLocalScale(Vec3(size));
        return object;
    }

    /// Alternate columns are black and white.
    static std::shared_ptr<Texture> stripes(int count) {
        Bitmap bitmap = Bitmap::blank({count, count});
        // i / 4 is the number of the pixel, as each has four bytes. The columns line up from row
        // to row only for an even count. A black column also has an alpha of 0.
        for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = i / 4 % 2 * 255;
        return std::make_shared<Texture>(bitmap);
    }

    static Bitmap shot() { return Run::get<Renderer>().capture(); }
    // Tells of the latest drawing, so a shot or a pixel has to come before it.
    static int triangles() { return Run::get<Renderer>().statistics().triangles; }
    static Vec3 pixel(const Bitmap& bitmap, int x, int y = 100) {
        // Rows count from the top, so a thing above the middle has a y below 100.
        const std::uint8_t* bytes = bitmap.at({x, y});
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.0f;
    }
    // Draws the whole picture for one pixel. Tests that read many take one shot and pass it on.
    static Vec3 pixel(int x = 100, int y = 100) { return pixel(shot(), x, y); }

    Camera& camera = createObject("Camera").add<Camera>();
};

TEST_F(Picture, SurfacesShowTheirLightTheirOrderAndTheFog) {
    // A light map of 64 / 255, about a quarter, gives half the colour: the map counts twice.
    const auto dim =
        std::make_shared<Texture>(Bitmap{{1, 1}, PixelFormat::Rgba, {64, 64, 64, 255}});
    card({1, 1, 2}, 1, kRed, {.lightMap = dim});
    // Seen from behind, a card is not drawn, so its place stays black.
    card({-1, 1, 2}, 1, kGreen).setEuler({0, 180, 0});
    card({0, -1, 2}, 1, kGreen);
    auto& glass = createObject("Glass").add<SpriteRenderer>();
    glass.object().setPosition({0, -0.5f, 1});
    glass.color = {0, 0, 1, 0.5f};

    EXPECT_THAT(pixel(150, 50), IsNear(kRed / 2.0f, 0.01f));
    EXPECT_EQ(pixel(50, 50), Vec3(0));
    EXPECT_THAT(pixel(100, 150), IsNear(Vec3(0, 0.5f, 0.5f), 0.01f));

    // At a depth of 2 a density of 0.25 makes half fog: the red of 0.5 falls to 0.25 and the green
    // fog adds 0.5.
    fog() = {true, {0, 1, 0}, FogMode::Linear, 0.25f};
    EXPECT_THAT(pixel(150, 50), IsNear(Vec3(0.25f, 0.5f, 0), 0.01f));
}

TEST_F(Picture, AProgramThatCannotBeMadeSaysWhyAndLeavesNoProgramBehind) {
    // Asks about each name in a range, since OpenGL has no call that counts programs. One left
    // behind after a failure would raise the sum.
    const auto programs = [] {
        int alive = 0;
        for (GLuint name = 1; name < 4096; ++name) alive += glIsProgram(name);
        return alive;
    };
    const int before = programs();
    constexpr std::string_view kVertex = "void main() { gl_Position = vec4(0); }";
    EXPECT_THAT([&] { Program(kVertex, "out vec4 pixel; void main() { pixel = missing; }"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot compile a shader")));
    // Here shade is declared but has no body, so each shader compiles and the failure comes at
    // linking.
    EXPECT_THAT(
        [&] { Program(kVertex, "out vec4 pixel; void shade();\nvoid main() { shade(); }"); },
        ThrowsMessage<std::runtime_error>(HasSubstr("cannot link a shader")));
    EXPECT_EQ(programs(), before);
}

TEST_F(Picture, WhatIsCarriedShowsThroughAWall) {
    // The wall is nearer than the green card and fills the view, so depth alone would hide the
    // card.
    card({0, 0, 0.3f}, 9, kRed);
    card({0, 0, 1}, 0.5f, kGreen).layer = Layer::ViewModel;
    EXPECT_EQ(pixel(), kGreen);
    camera.cullingMask = LayerMask::allBut({Layer::ViewModel});
    EXPECT_EQ(pixel(), kRed);
}

TEST_F(Picture, ALaterCameraClearsOnlyWhatItIsTold) {
    card({0, 0, 1}, 1, kRed);
    card({0, 0, 2}, 1, kGreen).layer = Layer::Body;
    auto& overlay = createObject("Overlay").add<Camera>();
    // The higher order draws this camera second, over the first one's picture.
    overlay.order = 1;
    overlay.cullingMask = {Layer::Body};

    // The red card's depth is forgotten, so the green one behind it is drawn; its 50 pixels end at
    // 75, and at 53 the red colour is still there.
    overlay.clearMode = ClearMode::DepthOnly;
    EXPECT_EQ(pixel(), kGreen);
    EXPECT_EQ(pixel(53), kRed);
    // With the depth kept as well, the nearer red card hides the green one.
    overlay.clearMode = ClearMode::Nothing;
    EXPECT_EQ(pixel(), kRed);
}

TEST_F(Picture, AThingIsCulledOnlyWhileAWallHidesAllOfIt) {
    SceneObject& wall = card({0, 0, 1}, 1, kRed);
    SceneObject& thing = card({0, 0, 4}, 1, kGreen);
    shot();
    // The wall covers pixels 50 to 150 and the thing 87.5 to 112.5, so two triangles of the four
    // are left.
    EXPECT_EQ(triangles(), 2);

    // The thing now ends at (1.54 + 0.5) / 4 * 100 = 51 right of the middle, one pixel beyond the
    // wall. That single pixel is enough to keep it.
    thing.setPosition({1.54f, 0, 4});
    EXPECT_EQ(pixel(150), kGreen);

    thing.setPosition({0, 0, 4});
    // Draws once with the thing hidden. When the wall then goes, the very next picture must show
    // it, and not one picture late.
    shot();
    wall.setPosition({3, 0, 1});
    EXPECT_EQ(pixel(), kGreen);
}

TEST_F(Picture, TrianglesThatWouldShadeNoPixelAreLeftOutUntilTheyWould) {
    // Matches pure red exactly, so a pixel that is only partly covered would not count.
    const auto redPixels = [] {
        const Bitmap picture = shot();
        int count = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) count += pixel(picture, x, y) == kRed;
        }
        return count;
    };
    // Between the middles of four pixels, then over the middle of one.
    SceneObject& speck = card({0.002f, 0.002f, 1}, 0.002f, kRed);
    // The speck is 0.2 pixels wide and lies between 0.1 and 0.3 past a pixel's border, while the
    // sample is at 0.5.
    EXPECT_EQ(redPixels(), 0);
    EXPECT_EQ(triangles(), 0);
    // Now it spans 0.4 to 0.6 and covers the sample in the middle of one pixel.
    speck.setPosition({0.005f, 0.005f, 1});
    EXPECT_EQ(redPixels(), 1);
    EXPECT_EQ(triangles(), 2);
    // A picture of several samples to a pixel takes them elsewhere, with the camera as it was.
    speck.setPosition({0.002f, 0.002f, 1});
    // Makes the choice for single samples first. The change of quality alone must then lead to a
    // new choice, as neither speck nor camera moves.
    shot();
    qualitySettings().antiAliasing = 4;
    shot();
    EXPECT_EQ(Run::get<Renderer>().statistics().bySource[std::size_t(Source::World)].triangles, 2);
    qualitySettings() = {};
    speck.hide();

    // Ten columns of small squares, the right half of them beside the view until it turns.
    std::vector<MeshVertex> corners;
    std::vector<std::uint32_t> strip;
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 2; ++row) {
            const auto first = std::uint32_t(corners.size());
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                // The squares run from x 0.55 to 1.55 and from y -0.1 to 0.1, at a depth of 1.
                const Vec2 at = (Vec2(column, row - 1) + corner) * 0.1f + Vec2(0.55f, 0);
                corners.push_back({.position = Vec3(at, 1), .normal = -kForward});
            }
            // Each square has four corners of its own, so its indices start at the number of
            // corners laid down before it.
            for (const std::uint32_t corner : {0, 1, 3, 0, 3, 2}) strip.push_back(first + corner);
        }
    }
    card({0, 0, 0}, 1, kRed).get<MeshRenderer>()->parts[0].mesh =
        std::make_shared<Mesh>(corners, strip);
    // From pixel 155 to the border at 200, and 20 high. Five of the ten columns begin before x 1,
    // which makes 5 * 2 * 2 = 20 triangles.
    EXPECT_EQ(redPixels(), 45 * 20);
    EXPECT_EQ(triangles(), 20);
    camera.object().setEuler({0, 30, 0});
    // Its far end, 26 degrees right of the middle.
    EXPECT_EQ(pixel(147), kRed);
    EXPECT_EQ(pixel(151), Vec3(0));
    // After the turn the whole strip is in view, and the half left out before has to be back.
    EXPECT_EQ(triangles(), 40);
}

TEST_F(Picture, AStillCameraSeesEachChangeBeforeIt) {
    MeshRenderer& thing = *card({0, 0, 1}, 1, kRed).get<MeshRenderer>();
    // A mesh of its own, since assign changes it in place and the common quad is used by other
    // cards.
    const auto mesh = std::make_shared<Mesh>(Mesh::quad()->vertices(), Mesh::quad()->indices());
    thing.parts[0].mesh = mesh;
    EXPECT_EQ(pixel(), kRed);

    // Split in two, to either side.
    std::vector<MeshVertex> halves;
    std::vector<std::uint32_t> triangles;
    for (const float offset : {-0.6f, 0.6f}) {
        // Must come before this half's corners are added: the size is then the number of corners
        // already there, which is what the indices have to skip.
        for (const std::uint32_t index : mesh->indices())
            triangles.push_back(index + std::uint32_t(halves.size()));
        for (MeshVertex vertex : mesh->vertices()) {
            vertex.position.x += offset;
            halves.push_back(vertex);
        }
    }
    // The same mesh object with new contents: neither the renderer nor the camera is told of it.
    // The halves leave a gap from pixel 90 to 110, where the black background shows.
    mesh->assign(halves, triangles);
    EXPECT_EQ(pixel(), Vec3(0));
    EXPECT_EQ(pixel(20), kRed);
    EXPECT_EQ(pixel(180), kRed);

    // A tint with an alpha below 1 also has to move the thing to the blended ones; over black that
    // leaves half the red.
    thing.tint.a = 0.5f;
    EXPECT_THAT(pixel(180), IsNear(kRed / 2.0f, 0.01f));
}

TEST_F(Picture, AMeshThatIsOnlyDrawnLooksAsOneThatIsReadOnceTheRendererHasItsCopy) {
    MeshRenderer& thing = *card({0, 0, 1}, 1, Vec3(1), {.texture = stripes(4)}).get<MeshRenderer>();
    std::vector<std::vector<std::uint8_t>> shots;
    for (const MeshUse use : {MeshUse::Read, MeshUse::Drawn}) {
        thing.parts[0].mesh =
            std::make_shared<Mesh>(Mesh::quad()->vertices(), Mesh::quad()->indices(), use);
        // Turned, its triangles are chosen afresh from what the mesh has kept.
        for (const float yaw : {0.0f, 20.0f, 0.0f}) {
            camera.object().setEuler({0, yaw, 0});
            shots.push_back(shot().bytes);
        }
    }
    // The first three shots are of the mesh that stays readable, the last three of the one that is
    // only drawn, in the same order of turns.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(shots[3 + i], shots[i]) << i;
}

TEST_F(Picture, AnOutlineRunsAroundTheWholeAtTheSameWidthNearOrFar) {
    SceneObject& thing = card({0, 0, 1}, 1, kRed);
    // As a child it moves along with the thing. It lies within the thing's outline, so it must not
    // get a line of its own.
    card({0, 0, 0.9f}, 0.2f, kRed).setParent(&thing);
    auto& outline = createObject("Target").add<Outline>(thing);
    outline.color = {0, 0, 1};
    outline.width = 0.02f;
    const auto linePixels = [] {
        const Bitmap picture = shot();
        int count = 0;
        // Counts along the middle row, which crosses the line once at the left and once at the
        // right.
        for (int x = 0; x < 200; ++x) count += pixel(picture, x).b > 0.9f;
        return count;
    };
    // An outline starts disabled.
    EXPECT_EQ(linePixels(), 0);

    outline.setEnabled(true);
    // A width of 0.02 of the screen's 200 pixels is 4, on two sides.
    EXPECT_EQ(linePixels(), 8);
    thing.setPosition({0, 0, 5});
    EXPECT_EQ(linePixels(), 8);
    // Hides the thing, now at 5, completely, and its line goes with it.
    card({0, 0, 1}, 1, kGreen);
    EXPECT_EQ(linePixels(), 0);
}

TEST_F(Picture, AnOutlineLeavesOutTheStrokesThatCannotShowUntilTheyCan) {
    SceneObject& thing = card({0, 0, 1}, 1, kRed);
    // Below the middle, clear of the card's diagonal and its edges.
    SceneObject& part = card({0, -0.3f, 0.9f}, 0.1f, kGreen);
    part.setParent(&thing);
    auto& outline = createObject("Target").add<Outline>(thing);
    outline.color = {0, 0, 1};
    outline.width = 0.02f;
    outline.setEnabled(true);
    // A stroke is a quad, hence half the triangles.
    const auto strokes = [] {
        return Run::get<Renderer>().statistics().bySource[std::size_t(Source::Outlines)].triangles /
               2;
    };
    const Bitmap within = shot();
    // The thing's four sides. The part's own four would lie wholly over the thing and are left
    // out.
    EXPECT_EQ(strokes(), 4);
    EXPECT_EQ(pixel(within, 100, 164), Vec3(0));

    // The part now reaches from about pixel 150 down to 161, below the thing's edge at 150, and
    // its line goes on to 165.
    part.setPosition({0, -0.5f, 0.9f});
    EXPECT_EQ(pixel(100, 164), kBlue);
    EXPECT_EQ(strokes(), 4 + 4);

    // Its right side beyond the picture's, until the camera turns to it.
    part.hide();
    // The card's left side is at x 1, exactly the picture's border, so the 4 pixels of its line
    // are the last ones in view.
    thing.setPosition({1.5f, 0, 1});
    EXPECT_EQ(pixel(198), kBlue);
    EXPECT_EQ(strokes(), 3);
    camera.object().setEuler({0, 60, 0});
    shot();
    EXPECT_EQ(strokes(), 4);
}

TEST_F(Picture, AShadowFollowsItsCasterAndTheQualitySettings) {
    // Looks straight down: the ground is 4 m below, and the world's z runs up the screen.
    camera.object().setEuler({90, 0, 0});
    card({0, -4, 0}, 20, Vec3(1)).setEuler({90, 0, 0});
    SceneObject& thing = card({0, -3, 0}, 1, kRed);
    thing.setEuler({90, 0, 0});
    thing.add<ShadowCaster>(-4);
    // For each metre down the light goes 2 to the side. From the card, 1 m above the ground, the
    // shadow falls at x 2, which is 2 / 4 * 100 = 50 pixels right of the middle and clear of the
    // card itself.
    lighting().sunDirection = {2, -1, 0};
    EXPECT_LT(pixel(150).r, 0.8f);

    // The shadow has to leave its old place and move with the card by 2 m, that is 50 pixels up
    // the screen.
    thing.setPosition({0, -3, 2});
    EXPECT_EQ(pixel(150).r, 1);
    EXPECT_LT(pixel(150, 50).r, 0.8f);

    const Bitmap medium = shot();
    qualitySettings().shadowResolution = ShadowResolution::Low;
    EXPECT_NE(shot().bytes, medium.bytes);
    // The ground is 4 m away, beyond this distance, so it gets no shadow. The assignment also puts
    // the resolution back to its default.
    qualitySettings() = {.shadowDistance = 3};
    EXPECT_EQ(pixel(150, 50).r, 1);
    qualitySettings() = {.shadows = ShadowQuality::Disabled};
    EXPECT_EQ(pixel(150, 50).r, 1);
}

TEST_F(Picture, EachQualitySettingChangesThePictureAndCanBeUndone) {
    // Tilted steeply, the stripes are squeezed far more in one direction than in the other, which
    // is where mipmaps and anisotropic filtering differ. The roll makes slanted edges for the
    // anti-aliasing.
    card({0, 0, 1}, 1, Vec3(1), {.texture = stripes(16)}).setEuler({75, 0, 10});
    const Bitmap plain = shot();
    for (const QualitySettings& quality : {
             QualitySettings{.textureMipmapLimit = 3},
             QualitySettings{.anisotropicFiltering = AnisotropicFiltering::ForcedOn},
             QualitySettings{.antiAliasing = 2},
         }) {
        qualitySettings() = quality;
        EXPECT_NE(shot().bytes, plain.bytes);
        // Going back to the defaults must give the first picture to the byte, so no setting may
        // leave anything behind.
        qualitySettings() = {};
        EXPECT_EQ(shot().bytes, plain.bytes);
    }
}

TEST_F(Picture, AShrunkTextureShowsTheMeanOfItsPixelsAtAnySide) {
    Bitmap odd = Bitmap::blank({15, 9});
    // An even grey of 102 / 255 = 0.4, opaque. Sides of 15 and 9 do not halve evenly, and a wrong
    // weight at the last row or column would change the shade.
    for (std::size_t i = 0; i < odd.bytes.size(); ++i) odd.bytes[i] = i % 4 == 3 ? 255 : 102;
    const std::pair<std::shared_ptr<Texture>, float> cases[]{
        {stripes(16), 0.5f}, {std::make_shared<Texture>(std::move(odd)), 0.4f}};
    // Four pixels across: two levels down, where each side has been halved twice.
    for (const auto& [texture, shade] : cases) {
        card({0, 0, 1}, 0.04f, Vec3(1), {.texture = texture});
        EXPECT_THAT(pixel(), IsNear(Vec3(shade), 0.02f)) << texture->size().x;
        // This takes the fixture's camera too, so a new one is made and the member must not be
        // used from here on.
        world().destroyAll();
        createObject("Camera").add<Camera>().fieldOfView = 90;
    }
}

TEST_F(Picture, ALowerResolutionIsStretchedOverTheScreen) {
    card({0.5f, 0.5f, 1}, 1, kRed);
    // One drawn pixel now covers 10 by 10 of the screen.
    screen().resolution = {20, 20};
    qualitySettings().antiAliasing = 2;
    EXPECT_EQ(pixel(190, 10), kRed);
    // The card's edge is at 100, between the middles of two drawn pixels at 95 and 105. Stretching
    // blends black and red there about equally.
    EXPECT_NEAR(pixel(100, 10).r, 0.5, 0.1);
}

struct Blurring : ImageEffect {
    void onRenderImage(Blitter& blitter, const RenderTexture& source,
                       RenderTexture& output) override {
        // Goes through a picture a quarter as wide and high, then draws to the output only if
        // there is a material. Without one the output is left untouched, and the scene must show
        // as it was.
        const auto small = blitter.temporary(source.size() / 4);
        blitter.blit(source, *small);
        if (material) blitter.blit(*small, output, *material);
    }

    std::optional<EffectMaterial> material;
};

TEST_F(Picture, AnEffectReworksThePictureOnlyIfItDraws) {
    card({0.5f, 0.5f, 1}, 1, kRed);
    auto& effect = camera.object().add<Blurring>();
    // Four pixels left of the card, black as long as the effect draws nothing.
    EXPECT_EQ(pixel(96, 50).r, 0);

    effect.material = {EffectShader::Blur, 2};
    // The blur carries red across the edge, while the middle of the card, red all around, keeps
    // its colour.
    EXPECT_GT(pixel(96, 50).r, 0.2f);
    EXPECT_EQ(pixel(150, 50), kRed);
}

TEST_F(Picture, EachPixelShadesTheFragmentsThatReachItAndNoneThatAreHidden) {
    // One mesh of two walls, the far one first.
    std::vector<MeshVertex> corners;
    // The far wall, 9 wide at 3, fills the view; the near one covers the middle quarter. They are
    // one mesh with the far wall first, so sorting whole objects could not avoid shading what the
    // near one hides.
    for (const auto& [z, size] : {std::pair(3.0f, 9.0f), {1.0f, 1.0f}}) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            corners.push_back({.position = Vec3(corner * size / 2.0f, z), .normal = -kForward});
        }
    }
    const auto walls = std::make_shared<Mesh>(
        std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    createObject("Walls").add<MeshRenderer>().parts = {
        {walls, std::make_shared<Material>(Material{.unlit = true})}};
    EXPECT_EQ(Run::get<Renderer>().fragmentsPerPixel(), 1);

    card({0, 0, 0.8f}, 0.5f, kGreen);
    EXPECT_EQ(Run::get<Renderer>().fragmentsPerPixel(), 1);
    // At 0.5 the card covers the right half of the screen. Being transparent, it is shaded on top
    // of what is behind it, which adds half a fragment for each pixel.
    card({0.5f, 0, 0.5f}, 1, kBlue, {.transparent = true});
    EXPECT_EQ(Run::get<Renderer>().fragmentsPerPixel(), 1.5);
    EXPECT_EQ(pixel(), kBlue);
}

TEST_F(Picture, WhatASceneHoldsOutOfSightIsReadyBeforeItShows) {
    // Handles, since the objects are made later, when the scene is loaded, and not here.
    Handle<SceneObject> thing;
    Handle<Image> image;
    Handle<ParticleSystem> particles;
    sceneLoader().add("First", [] {});
    sceneLoader().add("Second", [&] {
        createObject("Camera").add<Camera>().fieldOfView = 90;
        // The light map makes this card a lit one, so it needs two textures and another kind of
        // shading than a plain card.
        thing = card({0, 0, 2}, 1, kRed, {.texture = stripes(4), .lightMap = stripes(2)});
        thing->hide();
        image = addImage(addCanvas("Canvas", 0), "Image", filling(), {});
        image->texture = stripes(8);
        image->object().hide();
        auto& sparks = createObject("Sparks").add<ParticleSystem>();
        sparks.shape = SpriteShape::Ring;
        sparks.burst = 3;
        sparks.object().setPosition({0, 0, 1.5f});
        sparks.object().hide();
        particles = sparks;
    });
    sceneLoader().load(0);
    runFrames();
    sceneLoader().load(1);
    runFrames();
    // Every letter of a text to come is ready as well.
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold})
        EXPECT_TRUE(perRun<Fonts>().glyph(typeface, U'Q').region);

    // A mesh, a picture of the interface and particles, each by a different path to the screen. In
    // the frame that first shows them nothing may be uploaded or compiled, and each takes a single
    // draw call.
    for (SceneObject* each : {thing.get(), &image->object(), &particles->object()}) each->show();
    runFrames();
    EXPECT_EQ(Run::get<Renderer>().statistics().texturesUploaded, 0);
    EXPECT_EQ(Run::get<Renderer>().statistics().programsMade, 0);
    EXPECT_EQ(Run::get<Renderer>().statistics().drawCalls, 3);
}

TEST_F(Picture, WhatAnOpaquePanelHidesIsLeftOutUntilThePanelGoes) {
    card({-0.5f, 0, 1}, 0.5f, kRed);
    card({0.5f, 0, 1}, 0.5f, kGreen);
    // An image without settings is opaque white. The anchors stretch it over the left half of the
    // screen, where the red card is.
    Image& panel = addImage(addCanvas("Canvas", 0), "Panel",
                            {.anchorMin = anchor::kBottomLeft, .anchorMax = {0.5f, 1}}, {});
    const auto worldTriangles = [] {
        return Run::get<Renderer>().statistics().bySource[std::size_t(Source::World)].triangles;
    };
    EXPECT_EQ(pixel(50), Vec3(1));
    EXPECT_EQ(pixel(150), kGreen);
    // The green card's two triangles; the red card's two are left out, though no other thing of
    // the world hides it.
    EXPECT_EQ(worldTriangles(), 2);

    panel.object().hide();
    EXPECT_EQ(pixel(50), kRed);
    EXPECT_EQ(worldTriangles(), 4);
}

TEST_F(Picture, TheUiIsOnTopAndShowsChangesToItsTextures) {
    card({0, 0, 1}, 9, kRed);
    Image& image = addImage(addCanvas("Canvas", 0), "Image", filling(), {});
    image.texture = std::make_shared<Texture>(Bitmap::blank({8, 8}));
    // A blank bitmap is transparent, so the wall shows through. This first picture also makes the
    // renderer take its copy of the texture, so the write below has to reach that copy.
    EXPECT_EQ(pixel(12, 187), kRed);

    // One texel is 200 / 8 = 25 pixels wide, and row 7 is the lowest, so the written one fills the
    // bottom left corner.
    image.texture->write({0, 7}, {{1, 1}, PixelFormat::Rgba, {0, 0, 255, 255}});
    EXPECT_EQ(pixel(2, 197), kBlue);
    EXPECT_EQ(pixel(2, 2), kRed);
}

TEST_F(Picture, ALetterFirstShownOnceTheLettersAreDrawnShowsAsWell) {
    // A glyph as high as the screen, whose stroke crosses its middle, and one that leaves it dark.
    TextLabel& label = addLabel(addCanvas("Canvas", 0), filling(), ".", {.size = 1800});
    // Draws the label once with another letter, so that the one below has to be added to glyphs
    // already in use.
    EXPECT_EQ(pixel(), Vec3(0));

    label.setText("\u0416");
    EXPECT_EQ(pixel(), Vec3(1));
}

TEST_F(Picture, AnOpaqueBoxHidesWhatComesBeforeItAndNotWhatComesAfter) {
    // Canvas units in one pixel of the screen, 1920 / 200 = 9.6, so that sizes below can be given
    // in pixels.
    const float px = kReferenceSize.x / float(screen().size.x);
    card({0, 0, 1}, 9, kRed);
    SceneObject& canvas = addCanvas("Canvas", 0);
    addImage(canvas, "Glass", filling(), {.color = Color{0, 1, 0, 0.5f}});
    // From 40 to 160 on both axes, with round corners, and over its middle a square from 90 to
    // 110.
    addImage(canvas, "Box", centred({0, 0}, Vec2(120 * px)),
             {.color = kWhite, .cornerRadius = 30 * px});
    addImage(canvas, "Mark", centred({0, 0}, Vec2(20 * px)), {.color = Color{0, 0, 1, 1}});

    const Bitmap picture = shot();
    // Outside the box the half-opaque green still covers the red wall.
    EXPECT_THAT(pixel(picture, 20, 100), IsNear(Vec3(0.5f, 0.5f, 0), 0.01f));
    EXPECT_EQ(pixel(picture, 100, 100), kBlue);
    // Across the box, where its solid middle meets the rest, each pixel is the box's own: nothing
    // of what lies beneath shows through.
    for (int i = 42; i < 158; ++i) {
        // The mark covers this stretch in blue.
        if (i >= 90 && i < 110) continue;
        EXPECT_EQ(pixel(picture, i, 100), Vec3(1)) << i;
        EXPECT_EQ(pixel(picture, 100, i), Vec3(1)) << i;
        // On the diagonal the round corner cuts in: with its centre at 70 and a radius of 30 the
        // curve crosses at 70 - 21 = 49, so the check starts a little further inside.
        if (i >= 52 && i < 148) {
            EXPECT_EQ(pixel(picture, i, i), Vec3(1)) << i;
        }
    }
}

TEST_F(Picture, AUiBoxIsAQuadWhoseRoundEdgeRimAndShadowArePerPixel) {
    // The canvas is as wide as 1920 of its units.
    const float px = kReferenceSize.x / float(screen().size.x);
    const Place place = centred({0, 0}, Vec2(100 * px));
    card({0, 0, 1}, 9, kRed);
    SceneObject& canvas = addCanvas("Canvas", 0);
    // From 50 to 150 on both axes, with corners round about (90, 90) and its mirrors.
    addImage(canvas, "Box", place, {.color = kWhite, .cornerRadius = 40 * px});
    runFrames();
    // The wall; the box's solid middle, the middle as an occluder, and the frame around it.
    EXPECT_LE(triangles(), 2 + 2 + 2 + 8);

    const Bitmap box = shot();
    // This pixel is within the square but outside the curve: about 52 from the corner's centre at
    // (90, 90), with a radius of 40.
    EXPECT_EQ(pixel(box, 53, 53), kRed);
    EXPECT_EQ(pixel(box, 70, 70), Vec3(1));
    // On the straight side the box begins right at 50, with no soft seam.
    EXPECT_EQ(pixel(box, 51, 100), Vec3(1));
    // Where the curve crosses the diagonal, the pixel is only partly covered.
    EXPECT_THAT(pixel(box, 61, 61), IsNear(Vec3(1, 0.2f, 0.2f), 0.15f));

    // The canvases take turns, so each picture shows one box over the wall.
    canvas.hide();
    SceneObject& rimmed = addCanvas("Rimmed", 0);
    addImage(rimmed, "Rim", place, {.color = kWhite, .cornerRadius = 40 * px, .rimWidth = 10 * px});
    runFrames();
    const Bitmap rim = shot();
    // With a rim width the box is a ring: white from 50 to 60 and open inside, where the wall
    // shows.
    EXPECT_EQ(pixel(rim, 100, 53), Vec3(1));
    for (const int y : {65, 100}) EXPECT_EQ(pixel(rim, 100, y), kRed) << y;

    rimmed.hide();
    SceneObject& shaded = addCanvas("Shaded", 0);
    addImage(shaded, "Glass", place,
             {.color = kWhite.withAlpha(0.5f), .cornerRadius = 10 * px, .shadow = 30 * px});
    runFrames();
    const Bitmap shadow = shot();
    // Beneath the box the shadow darkens the wall, less and less, and none at its reach. It is
    // as deep as the glass is opaque.
    EXPECT_LT(pixel(shadow, 100, 160).r, 0.95f);
    EXPECT_GT(pixel(shadow, 100, 160).r, pixel(shadow, 100, 152).r);
    EXPECT_EQ(pixel(shadow, 100, 190), kRed);
    // The box itself hides the middle of its shadow, which must not show through the glass.
    EXPECT_THAT(pixel(shadow, 100, 100), IsNear(Vec3(1, 0.5f, 0.5f), 0.01f));
}

} // namespace
} // namespace od
