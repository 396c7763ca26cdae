/*
 * Gives the screens derived from it one-call tweens for moving, turning, scaling, shaking and
 * fading, plus pops for whole panels. The helpers return nothing, so a caller cannot hold or chain
 * the tween: what follows goes into onComplete, as when MainMenuController fades its backdrop and
 * then grows the box. Steps that need one shared timeline are built from the platform's own tweens
 * with Sequence, as MainMenuUIAnimations does. Durations are in seconds.
 */
#pragma once

#include "platform/text/text_label.h"
#include "platform/tween/object_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace od {

/// The base of the animated screens. Each helper starts one tween in scaled game time; with a
/// target that is missing it does nothing, and its completion never runs.
class DOTweenUtility : public Component {
public:
    using Target = Handle<SceneObject>;

    /// These two need a live target.
    void AnchorMoveX(Target target, float xPos, float duration, Ease ease, Action onComplete = {});
    // Moves a UI piece relative to its anchors. Ease has no default in this pair, so the caller
    // names one.
    void AnchorMoveY(Target target, float yPos, float duration, Ease ease, Action onComplete = {});

    // Move and its single-axis forms work in world space, the LocalMove forms relative to the
    // parent.
    void Move(Target target, Vec3 to, float duration, Ease ease = Ease::Linear,
              Action onComplete = {});
    void MoveX(Target target, float to, float duration, Ease ease = Ease::Linear,
               Action onComplete = {});
    void MoveY(Target target, float to, float duration, Ease ease = Ease::Linear,
               Action onComplete = {});
    void MoveZ(Target target, float to, float duration, Ease ease = Ease::Linear,
               Action onComplete = {});
    void LocalMove(Target target, Vec3 to, float duration, Ease ease = Ease::Linear,
                   Action onComplete = {});
    void LocalMoveX(Target target, float to, float duration, Ease ease = Ease::Linear,
                    Action onComplete = {});
    // With useUnscaledTime set, it still plays while the game's time scale is zero.
    void LocalMoveY(Target target, float to, float duration, Ease ease = Ease::Linear,
                    Action onComplete = {}, bool useUnscaledTime = false);
    void LocalMoveZ(Target target, float to, float duration, Ease ease = Ease::Linear,
                    Action onComplete = {});
    void LocalMoveYInfinite(Target target, float to, float duration, Ease ease = Ease::Linear,
                            Action onComplete = {});

    // The mode comes before the ease here, unlike in the moves. Beyond360 takes the angles as
    // given, so 360 on one axis is a full turn rather than none.
    void Rotate(Target target, Vec3 to, float duration, RotateMode mode = RotateMode::Beyond360,
                Ease ease = Ease::Linear, Action onComplete = {});
    void LocalRotate(Target target, Vec3 to, float duration,
                     RotateMode mode = RotateMode::Beyond360, Ease ease = Ease::Linear,
                     Action onComplete = {});
    // The defaults make one full turn in a quarter of a second.
    void LocalRotateRectY(Handle<UiRect> target, float yRotation = 360, float duration = 0.25f,
                          RotateMode mode = RotateMode::Beyond360, Ease ease = Ease::Linear,
                          Action onComplete = {}, bool useUnscaledTime = false);

    /// These change one Euler angle, the shortest way.
    void RotateX(Target target, float to, float duration, Ease ease = Ease::Linear,
                 Action onComplete = {});
    // From 350 to 10 degrees this turns 20 forward, not 340 back. Going from 0 to 360 is therefore
    // no turn at all; Rotate can make one.
    void RotateY(Target target, float to, float duration, Ease ease = Ease::Linear,
                 Action onComplete = {});
    void RotateZ(Target target, float to, float duration, Ease ease = Ease::Linear,
                 Action onComplete = {});
    void LocalRotateX(Target target, float to, float duration, Ease ease = Ease::Linear,
                      Action onComplete = {});
    void LocalRotateY(Target target, float to, float duration, Ease ease = Ease::Linear,
                      Action onComplete = {});
    void LocalRotateZ(Target target, float to, float duration, Ease ease = Ease::Linear,
                      Action onComplete = {});

    void Scale(Target target, Vec3 to, float duration, Ease ease = Ease::Linear,
               Action onComplete = {});
    // With the default endless loops there is no end for onComplete to wait for, so pass a finite
    // count if it has to run.
    void ScaleInifinitely(Target target, Vec3 to, float duration, Ease ease = Ease::Linear,
                          int loops = Tween::kEndless, LoopType loopType = LoopType::BackAndForth,
                          Action onComplete = {});

    /// Every shake is local, whatever its name.
    void ShakePosition(Target target, float duration, float strength = 1, int vibrato = 10,
                       float randomness = 90, bool snapping = false, Action onComplete = {});
    void ShakeLocalPosition(Target target, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool snapping = false, Action onComplete = {});
    // Strength is an angle here, not a distance, and there is no snapping.
    void ShakeRotation(Target target, float duration, float strength = 1, int vibrato = 10,
                       float randomness = 90, Action onComplete = {});
    void ShakeLocalRotation(Target target, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, Action onComplete = {});

    void Fade(Handle<CanvasGroup> target, float to, float duration, Ease ease = Ease::Linear,
              Action onComplete = {});
    // The value is an opacity, from 0 for clear to 1 for solid. KillTweens does not reach it, so a
    // screen that can reopen in mid-fade has to kill the image's tweens itself.
    void FadeImage(Handle<Image> target, float to, float duration, Ease ease = Ease::Linear,
                   Action onComplete = {}, bool useUnscaledTime = false);
    void FadeText(Handle<TextLabel> target, float to, float duration, Ease ease = Ease::Linear,
                  Action onComplete = {});

    /// Stops moves, turns, scales and shakes, but not fades.
    void KillTweens(Target target, bool complete = false);

    /// Counts unscaled time.
    void Delay(float duration, Action onComplete = {});

protected:
    /// Shows a panel, growing from nothing with an overshoot. A pop-out under way is dropped.
    void popPanelIn(Target panel);
    /// Shrinks a panel to nothing, hides it, and runs `onHidden`.
    void popPanelOut(Target panel, float duration, Action onHidden = {});

private:
    void finish(Tween& tween, Ease ease, Action onComplete);
};

} // namespace od
