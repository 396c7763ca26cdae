/*
 * Plays effects on the fixture's label, runs the clock to chosen moments and compares what the
 * label, its font material and the painted glyphs then hold with values worked out by hand. Small
 * readers pack a colour, a scale or the ink settings into a Vec4, so one table can check unlike
 * effects with one matcher. Some tests also paint the screen into a draw list and measure the
 * glyph quads, which shows that the settings reach the drawing. Settings are written before play,
 * and the moments given to runTo count from that play.
 */
#include <array>
#include <set>

#include "platform/ui/draw_list.h"
#include "platform/ui/ui.h"
#include "tests/text_effects/effect_test.h"

namespace od::Scrivane {
namespace {

using ::testing::MatchesRegex;
using ::testing::SizeIs;
using LabelEffects = EffectTest;

Vec4 colorOf(const TextLabel& label) {
    const Color color = label.color();
    return {color.r, color.g, color.b, color.a};
}

Vec4 scaleOf(const TextLabel& label) {
    return {label.object().localScale(), 0};
}

// Both flags become 0 or 1, the last one telling whether the underlay is white, so that four
// unlike settings fit one Vec4.
Vec4 inkOf(const TextLabel& label) {
    const FontMaterial& ink = *label.material;
    return {ink.faceDilate, ink.underlayOn, ink.underlayOffset.x, ink.underlayColor == kWhite};
}

using Quad = std::array<UiVertex, 4>;

/// The glyphs of the screen as they are drawn, underlays first.
std::vector<Quad> drawnGlyphs() {
    DrawList list;
    ui().paint(list);
    std::vector<Quad> quads;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.shading != UiShading::Glyph) continue;
        // A glyph takes six indices for its two triangles, and the first of them points at the
        // first of its four consecutive vertices.
        for (std::size_t i = 0; i < batch.indices.size(); i += 6) {
            const std::size_t first = batch.indices[i];
            quads.push_back({list.vertices[first], list.vertices[first + 1],
                             list.vertices[first + 2], list.vertices[first + 3]});
        }
    }
    return quads;
}

/// Where the edge of the ink is drawn, in the glyph field: lower is bolder.
float inkEdge(const Quad& quad) {
    // Solves field * edge.x + edge.y = 0.5 for the field.
    return (0.5f - quad[0].edge.y) / quad[0].edge.x;
}

Vec4 colorOf(const Quad& quad) {
    const Color32 color = quad[0].color;
    return Vec4(color.r, color.g, color.b, color.a) / 255.0f;
}

TEST_F(LabelEffects, TimedEffectsFollowTheirCurvesToTheirEndStates) {
    struct Case {
        EffectType type;
        Vec4 (*read)(const TextLabel&);
        double moment;
        Vec4 midway;
        double duration;
        Vec4 end;
    };
    // At 0.5 of 2 seconds a quarter has passed, so BlurIn still has 0.75 * 0.8 = 0.6. Shimmer is
    // expected 0.625 of the way from white to its colour: green 1 - 0.625 * 0.5 = 0.6875, blue 1 -
    // 0.625 = 0.375.
    for (const Case& test : std::initializer_list<Case>{
             {FadeIn, colorOf, 0.5, {1, 1, 1, 0.25}, 2, {1, 1, 1, 1}},
             {FadeOut, colorOf, 0.5, {1, 1, 1, 0.75}, 2, {1, 1, 1, 0}},
             {ZoomIn, scaleOf, 0.5, {0.325, 0.325, 1, 0}, 2, {1, 1, 1, 0}},
             {ZoomOut, scaleOf, 0.5, {0.75, 0.75, 1, 0}, 2, {0, 0, 0, 0}},
             {BlurIn, inkOf, 0.5, {0.6, 0, 0, 0}, 2, {0, 0, 0, 0}},
             {LightSweep, inkOf, 0.625, {0, 1, 7.5, 1}, 3, {0, 0, 0, 1}},
             {FlashReveal, colorOf, 0.125, {0.75, 0.75, 0.75, 0.75}, 2, {1, 1, 1, 1}},
             {Shimmer, colorOf, 0.375, {1, 0.6875, 0.375, 1}, 2, {1, 1, 1, 1}}}) {
        SCOPED_TRACE(int(test.type));
        setStage();
        display->startBlurAmount = 0.8f;
        display->shimmerColor = {1, 0.5f, 0, 1};
        display->shimmerSpeed = 7;
        play(test.type);
        EXPECT_EQ(label->text(), "ab c");
        runTo(test.moment);
        EXPECT_THAT(test.read(*label), IsNear(test.midway));
        // overTime ends on the frame after the one that reaches the duration, so whatever an
        // effect writes after it needs one more frame.
        runTo(test.duration + kFrame);
        EXPECT_THAT(test.read(*label), IsNear(test.end));
    }
}

TEST_F(LabelEffects, WhatTheEffectsWriteIsWhatTheGlyphsAreDrawnWith) {
    display->startBlurAmount = 0.8f;
    play(BlurIn);
    std::array<float, 3> edges{};
    for (std::size_t i = 0; const double moment : {0.5, 1.0, 2.0 + kFrame}) {
        runTo(moment);
        edges[i++] = inkEdge(drawnGlyphs().at(0));
    }
    // Bolder than plain by 0.6, then by 0.4, then plain.
    EXPECT_LT(edges[0], edges[2]);
    // Of the 0.6 that is lost in all, 0.2 is gone at the second reading, hence a third. The ratio
    // cancels the factor between dilation and field units.
    EXPECT_NEAR((edges[1] - edges[0]) / (edges[2] - edges[0]), 1 / 3.0, 1e-3);

    play(LightSweep);
    std::array<float, 2> shifts{};
    for (std::size_t i = 0; const double moment : {0.25, 0.625}) {
        runTo(moment);
        const std::vector<Quad> quads = drawnGlyphs();
        ASSERT_THAT(quads, SizeIs(6)) << "each of the three glyphs over its underlay";
        EXPECT_THAT(colorOf(quads[0]), IsNear(Vec4(1)));
        // Quad 3 is the face of the glyph whose underlay is quad 0, since the three underlays come
        // first. Equal heights mean that the shift is purely sideways.
        EXPECT_EQ(quads[0][0].position.y, quads[3][0].position.y);
        shifts[i++] = quads[0][0].position.x - quads[3][0].position.x;
    }
    EXPECT_GT(shifts[0], 0);
    // The underlay offset is 5 at 0.25 seconds and 7.5 at 0.625, so the drawn shift must grow by
    // the same 1.5, whatever a unit of offset is on the screen.
    EXPECT_NEAR(shifts[1] / shifts[0], 1.5, 1e-3);
    runTo(3 + kFrame);
    EXPECT_THAT(drawnGlyphs(), SizeIs(3));

    for (const auto& [type, moment, color] :
         {std::tuple{FadeIn, 0.5, Vec4(1, 1, 1, 0.25)}, {Shimmer, 0.375, {1, 0.6875, 0.375, 1}}}) {
        SCOPED_TRACE(int(type));
        display->shimmerColor = {1, 0.5f, 0, 1};
        display->shimmerSpeed = 7;
        play(type);
        runTo(moment);
        // Drawn colours are bytes, in steps of about 0.0039, so they can't match the exact
        // fractions as closely as the label's own colour does.
        for (const Quad& quad : drawnGlyphs()) EXPECT_THAT(colorOf(quad), IsNear(color, 0.003f));
    }
}

TEST_F(LabelEffects, NoDurationGivesTheEndStateAtOnce) {
    display->fadeOutDuration = 0;
    play(FadeOut);
    // No time passes between play and this check, so the first step alone has to bring the end
    // state.
    EXPECT_EQ(label->color().a, 0);

    display->colorDuration = 0;
    play(GradientFade);
    runFor(1s);
    EXPECT_EQ(label->color(), kWhite);
}

TEST_F(LabelEffects, SlideInComesFromAScreensLengthAway) {
    using enum TextDisplay::SlideDirection;
    const Vec3 home(40, 30, 0);
    // A quarter of the way from the top, y is 720 * 0.75 + 30 * 0.25 = 547.5, while x stays at 40.
    // The value 4 lies past the last named direction and is expected to start from the origin.
    for (const auto& [direction, start] : {std::pair{FromTop, Vec3(40, 720, 0)},
                                           {FromLeft, {-1280, 30, 0}},
                                           {FromRight, {1280, 30, 0}},
                                           {FromBottom, {40, -720, 0}},
                                           {SlideDirection(4), {0, 0, 0}}}) {
        display->slideDirection = direction;
        play(SlideIn);
        runTo(0.5);
        EXPECT_THAT(label->object().localPosition(), IsNear(start * 0.75f + home * 0.25f));
        runTo(2 + kFrame);
        EXPECT_EQ(label->object().localPosition(), home);
    }
}

TEST_F(LabelEffects, AStoppedEffectLeavesTheSharedMaterialAsItWas) {
    // This label never plays anything; it only shows what the material shared with the playing
    // label holds.
    const TextLabel other;
    play(LightSweep);
    runTo(0.25);
    play(Typewriter);
    runFor(5s);
    // The offset of 5 is where the sweep stood when Typewriter replaced it. Resetting a label
    // leaves its material alone, so the value is still there five seconds later.
    EXPECT_THAT(inkOf(other), IsNear(Vec4(0, 1, 5, 1)));
}

TEST_F(LabelEffects, GlitchTogglesByChanceAndEndsEnabled) {
    display->glitchDuration = 5 * kFrame;
    for (const bool always : {true, false}) {
        display->glitchIntensity = always ? 1 : 0;
        play(Glitch);
        // With a chance of 1 the label flips in each of the five frames, the first time within
        // play itself, which is why the list begins with off. The last two entries fall after the
        // end and must both be on. With a chance of 0 it stays on throughout.
        for (const bool on : {false, true, false, true, false, true, true}) {
            EXPECT_EQ(label->enabled(), on || !always);
            runFrames();
        }
    }
}

TEST_F(LabelEffects, GradientFadeGoesOnFromColorToColor) {
    play(GradientFade);
    Vec4 from(1);
    for (int pass = 0; pass < 4; ++pass) {
        runTo(3 * pass + 0.75);
        const Vec4 quarterWay = colorOf(*label);
        runTo(3 * pass + 3);
        const Vec4 to = colorOf(*label);
        EXPECT_THAT(quarterWay, IsNear(from * 0.75f + to * 0.25f));
        // exchange hands back the colour this pass began with and makes the new one the start of
        // the next pass, so this also checks that neighbouring colours differ.
        EXPECT_NE(std::exchange(from, to), to);
        EXPECT_EQ(to.a, 1);
    }
}

TEST_F(LabelEffects, RainbowTypesEachWholeCharacterInItsOwnColor) {
    // The emoji is one character of two 16-bit units. Halfway through the two seconds only the a
    // may show, with no broken half behind it.
    const std::string tag = "<color=#[0-9A-F]{6}>";
    display->fullText = "a😀b";
    play(Rainbow);
    runTo(1);
    EXPECT_THAT(label->text(), MatchesRegex(tag + "a</color>"));
    runTo(2);
    EXPECT_THAT(label->text(),
                MatchesRegex(tag + "a</color>" + tag + "😀</color>" + tag + "b</color>"));

    std::set<std::tuple<int, int, int>> inks;
    for (const Quad& quad : drawnGlyphs())
        inks.emplace(quad[0].color.r, quad[0].color.g, quad[0].color.b);
    EXPECT_EQ(inks.size(), 3);
}

} // namespace
} // namespace od::Scrivane
