/*
 * Checks the tween helpers that UIManager offers: pops, moves, turns, scales, fades, loops and
 * delays. Each test starts tweens on a panel beneath a displaced parent, lets simulated time run
 * and compares the pose with a value worked out by hand. A shared counter records how often the
 * completion callback fires, so missing, doubled and wrongly fired completions all show up.
 */
#include "game/ui/dotween_utility.h"

#include <functional>

#include "game/ui/ui_manager.h"
#include "platform/ui/elements.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using Helper = void (DOTweenUtility::*)(DOTweenUtility::Target, float, float, Ease, Action);

/// A panel at (1, 2, 3) under a parent at (10, 20, 30).
class TweenHelpers : public EngineTest {
protected:
    TweenHelpers() {
        parent.setPosition({10, 20, 30});
        panel.setLocalPosition({1, 2, 3});
    }

    UIManager& hud = createObject("Hud").add<UIManager>();
    SceneObject& parent = createObject("Parent");
    SceneObject& panel = addArea(parent, "Panel", centred({0, 0}, {100, 100}));
    int completions = 0;
    Action counted = [this] { ++completions; };
};

TEST_F(TweenHelpers, APanelPopsInFromNothingWithAnOvershootAtAnyFrameRate) {
    // The same curve must come out at 30 and at 240 frames per second. After 0.1 seconds the scale
    // stands at the fifth part of the easing, so the pop takes half a second.
    for (const double rate : {30, 240}) {
        framesPerSecond = rate;
        panel.hide();
        hud.ScaleUpAnimation(panel);
        runFor(0.1s);
        EXPECT_TRUE(panel.isShown());
        EXPECT_NEAR(panel.localScale().x, eased(Ease::OutBack, 0.2f), 1e-3);
        runFor(0.2s);
        EXPECT_GT(panel.localScale().x, 1);
        runFor(0.2s);
        EXPECT_EQ(panel.localScale(), Vec3(1));
    }
}

TEST_F(TweenHelpers, APopOutHidesThePanelAtItsEndUnlessAPopInComesFirst) {
    hud.ScaleDownAnimation(panel);
    // The pop-out is still under way here. The pop-in has to cancel its hide, or the panel would
    // vanish during the second that follows.
    runFor(0.25s);
    EXPECT_TRUE(panel.isShown());
    hud.ScaleUpAnimation(panel);
    runFor(1s);
    EXPECT_TRUE(panel.isShown());
    EXPECT_EQ(panel.localScale(), Vec3(1));

    hud.ScaleDownAnimation(panel);
    runFor(0.3s);
    EXPECT_FALSE(panel.isShown());
}

TEST_F(TweenHelpers, AMoveAlongOneAxisLeavesTheOthers) {
    using U = DOTweenUtility;
    // The world moves go to 5 in world space, so the parent's offset is taken off: 5 - 10 = -5 for
    // x, 5 - 20 = -15 for y and 5 - 30 = -25 for z. The local moves end at 5 itself.
    for (const auto& [move, local] : {std::pair<Helper, Vec3>{&U::MoveX, {-5, 2, 3}},
                                      {&U::MoveY, {1, -15, 3}},
                                      {&U::MoveZ, {1, 2, -25}},
                                      {&U::LocalMoveX, {5, 2, 3}},
                                      {&U::LocalMoveZ, {1, 2, 5}}}) {
        panel.setLocalPosition({1, 2, 3});
        std::invoke(move, hud, panel, 5, 1, Ease::Linear, counted);
        // The same call without a target must neither fail nor count, so one completion is
        // expected from the two calls.
        std::invoke(move, hud, nullptr, 5, 1, Ease::Linear, counted);
        runFor(1s);
        EXPECT_THAT(panel.localPosition(), IsNear(local));
        EXPECT_EQ(std::exchange(completions, 0), 1) << "a missing target never completes";
    }
}

TEST_F(TweenHelpers, ATurnAboutOneAxisKeepsTheOtherAngles) {
    using U = DOTweenUtility;
    // The parent's 20 degrees about y make world and local turns differ: a local y of 60 reads as
    // 80 in the world. The angle of -10 set below reads back as 350.
    parent.setEuler({0, 20, 0});
    for (const auto& [turn, angles] : {std::pair<Helper, Vec3>{&U::RotateX, {60, 30, 5}},
                                       {&U::RotateY, {350, 60, 5}},
                                       {&U::RotateZ, {350, 30, 60}},
                                       {&U::LocalRotateX, {60, 30, 5}},
                                       {&U::LocalRotateY, {350, 80, 5}},
                                       {&U::LocalRotateZ, {350, 30, 60}}}) {
        panel.setEuler({-10, 30, 5});
        std::invoke(turn, hud, panel, 60, 1, Ease::Linear, nullptr);
        runFor(1s);
        EXPECT_THAT(panel.euler(), IsNear(angles, 0.01f));
    }
}

TEST_F(TweenHelpers, RotateGoesTheLongWayUnlessToldOtherwise) {
    SceneObject& other = createObject("Other");
    // Halfway from 0 to 300 the long way is 150. The short way covers -60 degrees, and half of
    // that is -30, which reads as 330.
    hud.Rotate(panel, {0, 300, 0}, 1);
    hud.Rotate(other, {0, 300, 0}, 1, RotateMode::Shortest);
    runFor(0.5s);
    EXPECT_NEAR(panel.euler().y, 150, 0.01);
    EXPECT_NEAR(other.euler().y, 330, 0.01);
}

TEST_F(TweenHelpers, OnlyALoopWithAnEndCompletes) {
    hud.LocalMoveYInfinite(panel, 12, 1, Ease::Linear, counted);
    // Three legs of one second go from 1 to 2, back to 1 and again to 2, so the callback fires at
    // 3 seconds and the scale stays at 2.
    hud.ScaleInifinitely(panel, Vec3(2), 1, Ease::Linear, 3, LoopType::BackAndForth, counted);
    runFor(2.9s);
    EXPECT_EQ(completions, 0);
    runFor(6.35s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel.localScale(), Vec3(2));
    // The endless move has run for 9.25 seconds between 2 and 12. Its tenth leg leads back down,
    // and a quarter of the way that gives 12 - 2.5 = 9.5.
    EXPECT_NEAR(panel.localPosition().y, 9.5, 0.01);
}

TEST_F(TweenHelpers, OnlyDelaysAndWhatAsksForItRunWhileTheGameIsPaused) {
    Image& image = panel.add<Image>();
    clocks().setTimeScale(0);
    hud.Delay(1, counted);
    hud.LocalMoveY(panel, 7, 1, Ease::Linear, {}, true);
    hud.FadeImage(image, 0.5f, 1, Ease::Linear, {}, true);
    // Started without the flag for unscaled time, so it neither moves nor completes. The one
    // completion counted comes from the delay.
    hud.Scale(panel, Vec3(2), 1, Ease::Linear, counted);
    runFor(2s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel.localPosition().y, 7);
    EXPECT_EQ(image.color().a, 0.5f);
    EXPECT_EQ(panel.localScale(), Vec3(1));
}

TEST_F(TweenHelpers, KillingStopsOrCompletesThePoseButSparesFades) {
    auto& group = panel.add<CanvasGroup>();
    hud.Fade(group, 0, 1);
    hud.LocalMove(panel, {11, 2, 3}, 1, Ease::Linear, counted);
    runFor(0.5s);
    hud.KillTweens(panel);
    runFor(0.5s);
    // Stopped halfway between 1 and 11, at 6, without its callback. The fade on the same panel
    // runs on to 0.
    EXPECT_THAT(panel.localPosition(), IsNear(Vec3(6, 2, 3)));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(group.alpha, 0);

    hud.ScaleDownAnimation(panel);
    // Completing the pop-out instead of stopping it also runs its end step, which hides the panel
    // at once.
    hud.KillTweens(panel, true);
    EXPECT_FALSE(panel.isShown());
}

} // namespace
} // namespace od
