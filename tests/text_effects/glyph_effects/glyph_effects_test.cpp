/*
 * Compares the glyphs an effect shows with the same text laid out afresh, so that the tests can
 * speak of the offset, scale and alpha of single characters. `play` leaves an effect on its first
 * step, which has counted one frame, and `runTo` then moves on to a given elapsed time. Where the
 * motion is predictable, tests rebuild it with the same frame length; where it varies, they check
 * ranges.
 */
#include <set>

#include "tests/text_effects/effect_test.h"

namespace od::Scrivane {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;

auto isBetween(float low, float high) {
    return AllOf(Ge(low), Le(high));
}

/// Reads what is drawn of "ab c", by the characters' places in it.
class GlyphEffects : public EffectTest {
protected:
    static constexpr std::array kVisible{0, 1, 3};

    TextInfo laidOut() const {
        return layOutText(label->text(), label->style(), label->rect().bounds());
    }
    std::size_t firstVertex(int k) const { return laidOut().characters.at(k).vertexIndex; }
    Vec3 centreIn(const TextMesh& mesh, int k) const {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle; `heightIn` takes
        // corner 1 to be above corner 0.
        return (mesh.vertices.at(firstVertex(k)) + mesh.vertices.at(firstVertex(k) + 2)) / 2.0f;
    }
    float heightIn(const TextMesh& mesh, int k) const {
        return mesh.vertices.at(firstVertex(k) + 1).y - mesh.vertices.at(firstVertex(k)).y;
    }

    Vec3 home(int k) const { return centreIn(laidOut().mesh, k); }
    Vec3 centre(int k) const { return centreIn(label->shownMesh(), k); }
    Vec3 offset(int k) const { return centre(k) - home(k); }
    float scale(int k) const {
        return heightIn(label->shownMesh(), k) / heightIn(laidOut().mesh, k);
    }
    int alpha(int k) const { return label->shownMesh().colors.at(firstVertex(k)).a; }

    void expectAtRest() const {
        EXPECT_EQ(label->text(), "ab c");
        for (const int k : kVisible) {
            EXPECT_THAT(centre(k), IsNear(home(k)));
            EXPECT_NEAR(scale(k), 1, 1e-3);
            EXPECT_EQ(alpha(k), 255);
        }
    }
};

TEST_F(GlyphEffects, RippleAndHurricaneAddUpTheirOffsetsAndReturn) {
    struct Case {
        EffectType type;
        float duration;
        float returnDuration;
        Vec3 (*step)(float e, float k);
    };
    display->returnCharsDuration = 1;
    display->hurricaneRadius = 3;
    for (const Case& test : std::initializer_list<Case>{
             {Ripple, 2, 1, [](float e, float k) { return kUp * 10.0f * std::sin(2 * e + k); }},
             {Hurricane, 5, 5, [](float e, float k) {
                  return Vec3(std::cos(e + k), std::sin(e + k), 0) * (3 + 0.1f * std::sin(e + k));
              }}}) {
        play(test.type);
        runTo(test.duration + 2 * kFrame);
        // Each return frame multiplies what is left of the offset by 1 minus the elapsed share of
        // the return. For Ripple `r` is 1/16, so after two frames 15/16 * 14/16, about 0.82, of
        // the sum remains.
        const float r = kFrame / test.returnDuration;
        for (const int k : kVisible) {
            Vec3 sum(0);
            for (float e = kFrame; e <= test.duration; e += kFrame) sum += test.step(e, float(k));
            EXPECT_THAT(offset(k), IsNear(sum * (1 - r) * (1 - 2 * r), 0.01f));
        }
        runTo(test.duration + test.returnDuration + kFrame);
        expectAtRest();
    }
}

TEST_F(GlyphEffects, JitterWandersByBoundedStepsAndReturns) {
    display->jitterAmount = 3;
    play(Jitter);
    EXPECT_NE(offset(0), offset(1));
    Vec3 longestStep(0);
    for (int frame = 1; frame < 32; ++frame) {
        const Vec3 before = offset(3);
        runFrames();
        longestStep = glm::max(longestStep, glm::abs(offset(3) - before));
    }
    // No step may pass `jitterAmount` on either axis, save for rounding, and the longest of the 31
    // must reach at least 2.
    EXPECT_THAT((std::array{longestStep.x, longestStep.y}), Each(isBetween(2, 3.001f)));

    const Vec3 wandered = offset(3);
    runFrames();
    EXPECT_THAT(offset(3), IsNear(wandered * (1 - kFrame / 2)));
    runTo(4 + kFrame);
    expectAtRest();
}

TEST_F(GlyphEffects, MeteorsFallStraightHomeAtTheirOwnSpeeds) {
    for (const int k : kVisible) {
        play(MeteorShower);
        const Vec3 first = centre(k);
        runFrames();
        const Vec3 step = centre(k) - first;
        // The fall keeps a constant speed, so one step back from the first position gives the
        // start.
        const Vec3 start = first - step;
        EXPECT_THAT(start.x, isBetween(-1280, 1280));
        EXPECT_THAT(start.y, isBetween(108, 720));
        // The share of the way covered in a frame, scaled so that 1 means arriving in just 3 s. A
        // share of 1/32 gives 1.5, and so half the way after 1 s.
        const float speed = glm::length(step) / glm::distance(start, home(k)) * 3 / kFrame;
        EXPECT_THAT(speed, isBetween(1, 2.5f));

        runTo(1);
        EXPECT_THAT(centre(k), IsNear(blend(start, home(k), speed / 3), 0.1f));
        runTo(3 + kFrame);
        expectAtRest();
    }
}

TEST_F(GlyphEffects, MeteorsBlinkToTheirAlphaKeptWithinAByte) {
    // Fractions are cut off and values outside 0 to 255 are clamped. For 300 both alphas are 255,
    // so the set holds one number.
    for (const auto& [setting, dimmed] : {std::pair{80.9f, 80}, {-5, 0}, {300, 255}}) {
        display->alphaIntensity = setting;
        play(MeteorShower);
        std::set<int> seen;
        for (int frame = 0; frame < 40; ++frame, runFrames()) seen.insert(alpha(0));
        EXPECT_EQ(seen, (std::set{dimmed, 255}));
    }
}

TEST_F(GlyphEffects, AStormGlyphWaitsAtHomeThenFliesInAndSnapsBackAtTheEnd) {
    display->speedControl = 0.25f;
    play(Storm);
    EXPECT_TRUE(std::ranges::any_of(kVisible, [&](int k) { return offset(k) == Vec3(0); }));

    runTo(1);
    const Vec3 before = offset(3);
    // With the whole way left at 1 s, 3/4 of it remains at 2 s; with 3/4 left, 1/2 remains, a
    // ratio of 2/3.
    runTo(2);
    // A second covers a quarter of a way of which between three quarters and all was left.
    EXPECT_THAT(offset(3).y / before.y, isBetween(2.0f / 3, 0.75f));
    EXPECT_NEAR(offset(3).x / before.x, offset(3).y / before.y, 1e-3);
    // At least half the way is still left here, so only a snap can bring the glyph home in one
    // frame.
    runFrames();
    expectAtRest();
}

TEST_F(GlyphEffects, AZoomPulseCompoundsItsScaleFadesOutAndLeavesNothingInSight) {
    display->minScaleCinematic = display->maxScaleCinematic = 1.8f;
    for (const auto& [type, initialScale] :
         {std::pair{CinematicDistortion, 0.9f}, {BlurNFall, 1}}) {
        play(type);
        float growth = 1;
        for (float e = kFrame; e <= 1; e += kFrame) {
            // The factor falls to 1 - 7/16 = 0.5625 just before 0.5 s, then climbs from that value
            // by 0.1 a second.
            const float speedFactor = e < 0.5f ? 1 - e : 0.5625f + 0.1f * (e - 0.5f + kFrame);
            growth *= initialScale + (1.2f - initialScale) * e * speedFactor / 2;
        }
        runTo(1);
        // Glyphs grow about their origin, not their middle, so the distance from origin to centre
        // grows by the same factor.
        const float origin = laidOut().characters[3].origin;
        EXPECT_NEAR(scale(3), growth, 1e-3);
        EXPECT_NEAR(centre(3).x, origin + (home(3).x - origin) * growth, 1e-2);
        EXPECT_EQ(alpha(3), 127);

        runTo(2 + kFrame);
        for (const int k : kVisible) {
            EXPECT_EQ(scale(k), 0);
            EXPECT_EQ(centre(k).y, -920);
        }
    }
}

TEST_F(GlyphEffects, APulsingGlyphFadesToAndFroAndBlinksForOneFrame) {
    display->typingDuration = 10;
    display->zoomScale = 1;
    display->fadeInDuration = 0;
    play(BlurNFall);
    std::vector<float> blinks;
    // With no fade time a blink lasts one frame, and the two come 2.5 s apart; each range below is
    // one frame wide.
    for (float e = kFrame; e < 5; e += kFrame, runFrames()) {
        if (alpha(0) != 255) blinks.push_back(e);
    }
    EXPECT_THAT(blinks, ElementsAre(isBetween(1.125f, 1.1875f), isBetween(3.625f, 3.6875f)));

    display->fadeInDuration = 0.5f;
    play(BlurNFall);
    const int first = alpha(0);
    runFor(0.5s);
    // Half a second is one whole fade, so the alpha is mirrored: 200 turns into 55.
    EXPECT_NEAR(alpha(0), 255 - first, 1);
}

TEST_F(GlyphEffects, GlyphsThatOutgrowTheScreenVanishDownToTheLast) {
    display->zoomScale = 20;
    play(BlurNFall);
    runTo(1);
    for (const int k : kVisible) {
        EXPECT_EQ(alpha(k), 0);
        EXPECT_GT(scale(k), 1);
    }
}

TEST_F(GlyphEffects, TypingEntriesBouncesTheNewestGlyphOnly) {
    display->delayPerCharacter = 0.25f;
    display->bounceDuration = 0.5f;
    play(TypingEntries);
    runFrames(2);
    EXPECT_EQ(label->text(), "a");
    EXPECT_NEAR(scale(0), 1.5, 1e-3);
    EXPECT_THAT(centre(0), IsNear(home(0)));

    runFrames(3);
    EXPECT_EQ(label->text(), "ab");
    // The bounce of "a" would last 8 frames, but "b" arrives after 4 and ends it at once.
    EXPECT_NEAR(scale(0), 1, 1e-3);
    EXPECT_NEAR(scale(1), 1.25, 1e-3);
    runFor(1s);
    expectAtRest();
}

} // namespace
} // namespace od::Scrivane
