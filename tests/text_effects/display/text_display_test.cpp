/*
 * Checks when a text effect starts, how it reveals its text and how it copes with odd settings or
 * a lost label. The tests set fields on the display, trigger an effect and step frames, then read
 * the label's text, its mesh or the painted glyphs. A second group runs once for each effect type
 * up to Rainbow. Logged errors count as failures too, since the base fixture looks for them at the
 * end.
 */
#include <limits>

#include "platform/core/screen.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui.h"
#include "tests/text_effects/effect_test.h"

namespace od::Scrivane {
namespace {

using Setting = float TextDisplay::*;
using Display = EffectTest;

/// The glyphs of the screen, as they are drawn.
int drawnGlyphs() {
    // Paints the UI afresh and counts two triangles, so six indices, for each glyph; batches with
    // other shading are left out.
    DrawList list;
    ui().paint(list);
    std::size_t corners = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.shading == UiShading::Glyph) corners += batch.indices.size();
    }
    return int(corners / 6);
}

TEST_F(Display, TypesOnceAtCreationAfterTheStartDelay) {
    runFor(1s - Duration(kFrame));
    EXPECT_EQ(label->text(), "");
    runFrames();
    // Each of the four characters takes 0.5 s, or 8 frames, and is checked on the first and last
    // of them. The repeated "ab c" shows that typing does not begin again.
    for (const char* typed : {"a", "ab", "ab ", "ab c", "ab c"}) {
        EXPECT_EQ(label->text(), typed);
        runFor(0.5s - Duration(kFrame));
        EXPECT_EQ(label->text(), typed);
        runFrames();
    }
}

TEST_F(Display, TypingKeepsToItsDurationAtAnyFrameRateButTakesAFrameForEachCharacter) {
    // The count includes the glyph that ends the wait below, hence 1 + floor(30 / 60 * 40) = 21 in
    // the first case. In the fourth, 40 characters have only 30 frames in their second, so one
    // comes per frame and 20 frames give 21.
    const struct {
        int framesPerSecond;
        int length;
        float duration;
        int frames;
        int glyphs;
    } cases[] = {
        {60, 40, 1, 30, 21},  {60, 40, 1, 58, 39},   {60, 40, 1, 59, 40},    {30, 40, 1, 20, 21},
        {30, 101, 5, 75, 51}, {60, 101, 5, 150, 51}, {30, 101, 5, 148, 100}, {16, 4, 0, 2, 3},
    };
    for (const auto& claim : cases) {
        SCOPED_TRACE(fmt::format("{} characters in {} s at {} fps, after {} frames", claim.length,
                                 claim.duration, claim.framesPerSecond, claim.frames));
        setStage();
        framesPerSecond = claim.framesPerSecond;
        display->startDelay = 0;
        display->fullText = std::string(std::size_t(claim.length), 'x');
        display->typingDuration = claim.duration;
        display->TriggerSelectedEffect();
        ASSERT_TRUE(runUntil([] { return drawnGlyphs() > 0; }, 1s));
        runFrames(claim.frames);
        EXPECT_EQ(drawnGlyphs(), claim.glyphs);
    }
}

TEST_F(Display, AWideCharacterTakesTwoStepsAndComesWhole) {
    display->fullText = "é😀!";
    display->typingDuration = 0;
    play(Typewriter);
    // With no duration a step takes one frame. The emoji uses two, and the first shows no change
    // instead of half a character.
    for (const char* typed : {"é", "é", "é😀", "é😀!"}) {
        EXPECT_EQ(label->text(), typed);
        runFrames();
    }
}

TEST_F(Display, ATriggerRestartsTheDelayAndTheOldEffectRunsUntilItIsOver) {
    display->fullText = "abcdefgh";
    display->typingDuration = 4;
    play(Typewriter);

    display->fullText = "never";
    display->TriggerSelectedEffect();
    // The trigger has emptied the label, but the old effect types on at 0.5 s a character, so "b"
    // stands alone.
    runFor(0.75s);
    EXPECT_EQ(label->text(), "b");

    display->fullText = "new";
    display->TriggerSelectedEffect();
    // The second trigger cancels the wait for "never", which would have ended 0.25 s into this
    // stretch. The old effect meanwhile adds "c" and "d", 1 s and 1.5 s after its start.
    runFor(0.875s);
    EXPECT_EQ(label->text(), "cd");
    runFor(10s);
    EXPECT_EQ(label->text(), "new");
}

TEST_F(Display, AnUnknownTypeOnlyResetsTheLabelAndStopsTheOldEffect) {
    for (const int unknown : {21, -1}) {
        play(GradientFade);
        label->object().setLocalScale(Vec3(3));
        label->setEnabled(false);
        play(EffectType(unknown));
        runFor(1s);
        EXPECT_EQ(label->text(), "");
        EXPECT_EQ(label->color(), kWhite);
        EXPECT_EQ(label->object().localScale(), Vec3(1));
        EXPECT_TRUE(label->enabled());
    }
}

TEST_F(Display, EachEffectIsTimedByItsOwnSettings) {
    using D = TextDisplay;
    struct Case {
        EffectType type;
        Setting duration;
        Setting delay = &D::startDelay;
    };
    for (const auto& [type, duration, delay] :
         std::initializer_list<Case>{{FadeIn, &D::fadeInDuration},
                                     {FadeOut, &D::fadeOutDuration},
                                     {ZoomIn, &D::zoomInDuration, &D::zoomInStartDelay},
                                     {ZoomOut, &D::zoomOutDuration, &D::zoomOutStartDelay},
                                     {SlideIn, &D::slideInDuration, &D::slideInStartDelay},
                                     {Jitter, &D::jitterDuration},
                                     {Glitch, &D::glitchDuration},
                                     {BlurIn, &D::blurInDuration},
                                     {Ripple, &D::rippleDuration},
                                     {GradientFade, &D::colorDuration, &D::colorStartDelay},
                                     {LightSweep, &D::sweepDuration, &D::sweepStartDelay},
                                     {FlashReveal, &D::flashDuration, &D::flashStartDelay},
                                     {Shimmer, nullptr, &D::shimmerStartDelay},
                                     {Hurricane, &D::hurricaneDuration, &D::hurricaneStartDelay},
                                     {MeteorShower, &D::fallDuration},
                                     {Storm, &D::typingDuration}}) {
        SCOPED_TRACE(int(type));
        TextDisplay settings;
        settings.effectType = type;
        // Two unlike numbers, so that a delay read as a duration would show. Shimmer has no
        // duration setting here and must report 2.
        settings.*delay = 7;
        if (duration) settings.*duration = 9;
        EXPECT_EQ(settings.GetStartDelay(), 7);
        EXPECT_EQ(settings.GetEffectDuration(), duration ? 9 : 2);
    }
}

/// The fixture fails a test that logs an error, and the sanitizers one that reads out of bounds.
class EveryEffect : public EffectTest, public ::testing::WithParamInterface<int> {
protected:
    void start() { play(EffectType(GetParam())); }

    void expectFiniteFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            runFrames();
            for (const Vec3& vertex : label->shownMesh().vertices) {
                // One infinite or NaN term leaves the sum infinite or NaN, so a single test covers
                // all three.
                ASSERT_TRUE(std::isfinite(vertex.x + vertex.y + vertex.z));
            }
            DrawList list;
            ui().paint(list);
            for (const UiVertex& vertex : list.vertices) {
                ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y + vertex.edge.y));
            }
        }
    }
};

TEST_P(EveryEffect, SurvivesItsTextBeingReplacedAndItsLabelDestroyed) {
    start();
    for (const char* text : {"", " ", "a far longer text than it began with", "x"}) {
        label->setText(text);
        expectFiniteFrames(1);
    }
    display->TriggerSelectedEffect();
    label->object().destroy();
    runFor(2s);
}

TEST_P(EveryEffect, StaysFiniteWhateverItsSettings) {
    using D = TextDisplay;
    using Limits = std::numeric_limits<float>;
    // Start delays must stay out of these lists: `play` turns the delay into a number of frames to
    // run, which infinity or NaN cannot give.
    const std::vector<Setting> strengths{
        &D::jitterAmount, &D::startBlurAmount,   &D::shimmerSpeed,      &D::hurricaneRadius,
        &D::zoomScale,    &D::blinkIntensity,    &D::speedControl,      &D::alphaIntensity,
        &D::bounceScale,  &D::maxScaleCinematic, &D::minScaleBlurNFade, &D::fadeInDuration};
    const std::vector<Setting> durations{
        &D::typingDuration,    &D::fadeOutDuration, &D::zoomInDuration, &D::slideInDuration,
        &D::blurInDuration,    &D::rippleDuration,  &D::colorDuration,  &D::returnCharsDuration,
        &D::hurricaneDuration, &D::fallDuration,    &D::bounceDuration};

    for (const float value : {0.0f, -300.0f, 1e30f, Limits::infinity(), Limits::quiet_NaN()}) {
        for (const auto& group : {strengths, durations}) {
            SCOPED_TRACE(value);
            // One group is spoilt at a time, while the other holds its defaults at first and 2
            // later on.
            for (const Setting setting : group) (*display).*setting = value;
            start();
            expectFiniteFrames(6);
            for (const Setting setting : group) (*display).*setting = 2;
        }
    }

    // A screen with no area tries whatever is worked out from its size. The 40 frames make 2.5 s,
    // past the 2 s that the listed durations were left at.
    screen().size = {0, 0};
    for (const char* text : {"ab", ""}) {
        display->fullText = text;
        start();
        expectFiniteFrames(40);
    }
}

// `Range` leaves out its end, so the 1 brings in Rainbow; a type numbered above it would go
// untested.
INSTANTIATE_TEST_SUITE_P(Type, EveryEffect, ::testing::Range(0, int(Rainbow) + 1));

} // namespace
} // namespace od::Scrivane
