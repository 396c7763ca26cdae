/*
 * Wraps the platform's tweens in short calls that move, turn, scale, shake and fade objects. Most
 * of them pass over a null target, build one tween and hand it to `finish`, which sets the ease
 * and attaches the callback. When a call is passed over, its `onComplete` does not run either, so
 * a caller must not count on it to go on if the target may be missing. popPanelIn and popPanelOut
 * build on these to show and hide a panel.
 */
#include "game/ui/dotween_utility.h"

#include "platform/ui/ui_tweens.h"

namespace od {
namespace {

// Turns about one axis by putting the new angle into the object's present angles and tweening to
// all three. From (10, 20, 30), a Y of 90 gives the goal (10, 90, 30). The other two are read
// once, at the call, so a turn still running on them is caught at its value of that moment.
Tween& turnAbout(SceneObject& object, Axis axis, float angle, float duration, Space space) {
    // Read in the space in which they are tweened; otherwise, under a turned parent, the other two
    // angles would change as well.
    Vec3 angles = space == Space::World ? object.euler() : object.localEuler();
    angles[static_cast<int>(axis)] = angle;
    return tweenEuler(object, angles, duration, space);
}

} // namespace

// The kill comes before the show, so a pop-out still under way can neither go on shrinking the
// panel nor hide it afterwards. The panel must be set: KillTweens passes over null, but the lines
// after it use the handle directly.
void DOTweenUtility::popPanelIn(Target panel) {
    KillTweens(panel);
    panel->show();
    // Starts from zero also when the panel was caught half shrunk.
    panel->setLocalScale(Vec3(0));
    Scale(panel, Vec3(1), 0.5f, Ease::OutBack);
}

// The panel stays active until it has shrunk, and `onHidden` runs after the hide, so a callback
// that shows the panel again is not undone. The scale is left at zero: popPanelIn brings it back
// to one, while a plain `show` would leave the panel too small to see.
void DOTweenUtility::popPanelOut(Target panel, float duration, Action onHidden) {
    Scale(panel, Vec3(0), duration, Ease::InBack, [panel, onHidden = std::move(onHidden)] {
        panel->hide();
        if (onHidden) onHidden();
    });
}

// Loops and unscaled time are set on the tween by the caller before it gets here; only the ease
// and the callback are common to all.
void DOTweenUtility::finish(Tween& tween, Ease ease, Action onComplete) {
    tween.ease(ease).onComplete(*this, std::move(onComplete));
}

// Unlike the moves below, this and AnchorMoveY do not test the target, so the caller must pass one
// that is set.
void DOTweenUtility::AnchorMoveX(Target target, float xPos, float duration, Ease ease,
                                 Action onComplete) {
    finish(tweenAnchoredPosition(*target, Axis::X, xPos, duration), ease, std::move(onComplete));
}

void DOTweenUtility::AnchorMoveY(Target target, float yPos, float duration, Ease ease,
                                 Action onComplete) {
    finish(tweenAnchoredPosition(*target, Axis::Y, yPos, duration), ease, std::move(onComplete));
}

void DOTweenUtility::Move(Target target, Vec3 to, float duration, Ease ease, Action onComplete) {
    if (target) finish(tweenPosition(*target, to, duration), ease, std::move(onComplete));
}

void DOTweenUtility::MoveX(Target target, float to, float duration, Ease ease, Action onComplete) {
    if (target) finish(tweenPosition(*target, Axis::X, to, duration), ease, std::move(onComplete));
}

void DOTweenUtility::MoveY(Target target, float to, float duration, Ease ease, Action onComplete) {
    if (target) finish(tweenPosition(*target, Axis::Y, to, duration), ease, std::move(onComplete));
}

void DOTweenUtility::MoveZ(Target target, float to, float duration, Ease ease, Action onComplete) {
    if (target) finish(tweenPosition(*target, Axis::Z, to, duration), ease, std::move(onComplete));
}

// The goal is relative to the parent, so it travels along with a parent that moves.
void DOTweenUtility::LocalMove(Target target, Vec3 to, float duration, Ease ease,
                               Action onComplete) {
    if (target)
        finish(tweenPosition(*target, to, duration, Space::Local), ease, std::move(onComplete));
}

void DOTweenUtility::LocalMoveX(Target target, float to, float duration, Ease ease,
                                Action onComplete) {
    if (target)
        finish(tweenPosition(*target, Axis::X, to, duration, Space::Local), ease,
               std::move(onComplete));
}

// With `useUnscaledTime`, the tween follows real time and goes on while the game's time scale is
// 0.
void DOTweenUtility::LocalMoveY(Target target, float to, float duration, Ease ease,
                                Action onComplete, bool useUnscaledTime) {
    if (target)
        finish(
            tweenPosition(*target, Axis::Y, to, duration, Space::Local).unscaled(useUnscaledTime),
            ease, std::move(onComplete));
}

void DOTweenUtility::LocalMoveZ(Target target, float to, float duration, Ease ease,
                                Action onComplete) {
    if (target)
        finish(tweenPosition(*target, Axis::Z, to, duration, Space::Local), ease,
               std::move(onComplete));
}

// An endless tween does not finish by itself, so `onComplete` is not reached by letting it play.
// It swings until it is killed, for instance through KillTweens.
void DOTweenUtility::LocalMoveYInfinite(Target target, float to, float duration, Ease ease,
                                        Action onComplete) {
    if (!target) return;
    Tween& move = tweenPosition(*target, Axis::Y, to, duration, Space::Local);
    finish(move.loops(Tween::kEndless, LoopType::BackAndForth), ease, std::move(onComplete));
}

// Takes all three angles from the caller, while RotateX, RotateY and RotateZ fill in two from the
// object.
void DOTweenUtility::Rotate(Target target, Vec3 to, float duration, RotateMode mode, Ease ease,
                            Action onComplete) {
    if (target)
        finish(tweenEuler(*target, to, duration, Space::World, mode), ease, std::move(onComplete));
}

void DOTweenUtility::LocalRotate(Target target, Vec3 to, float duration, RotateMode mode, Ease ease,
                                 Action onComplete) {
    if (target)
        finish(tweenEuler(*target, to, duration, Space::Local, mode), ease, std::move(onComplete));
}

void DOTweenUtility::LocalRotateRectY(Handle<UiRect> target, float yRotation, float duration,
                                      RotateMode mode, Ease ease, Action onComplete,
                                      bool useUnscaledTime) {
    if (!target) return;
    // Passes zero for X and Z, where LocalRotateY passes the object's present angles. From (10, 0,
    // 5) with 90, the tween gets (0, 90, 0) here and (10, 90, 5) there.
    Tween& turn = tweenEuler(target->object(), {0, yRotation, 0}, duration, Space::Local, mode);
    finish(turn.unscaled(useUnscaledTime), ease, std::move(onComplete));
}

// The angle replaces the present one and is not added to it: from 30, a call with 90 has 90 as its
// goal, not 120.
void DOTweenUtility::RotateX(Target target, float to, float duration, Ease ease,
                             Action onComplete) {
    if (target)
        finish(turnAbout(*target, Axis::X, to, duration, Space::World), ease,
               std::move(onComplete));
}

void DOTweenUtility::RotateY(Target target, float to, float duration, Ease ease,
                             Action onComplete) {
    if (target)
        finish(turnAbout(*target, Axis::Y, to, duration, Space::World), ease,
               std::move(onComplete));
}

void DOTweenUtility::RotateZ(Target target, float to, float duration, Ease ease,
                             Action onComplete) {
    if (target)
        finish(turnAbout(*target, Axis::Z, to, duration, Space::World), ease,
               std::move(onComplete));
}

void DOTweenUtility::LocalRotateX(Target target, float to, float duration, Ease ease,
                                  Action onComplete) {
    if (target)
        finish(turnAbout(*target, Axis::X, to, duration, Space::Local), ease,
               std::move(onComplete));
}

// Measured from the parent: under one turned by 40 about Y and otherwise level, a goal of 50 faces
// 90 in the world, while RotateY with 50 faces 50.
void DOTweenUtility::LocalRotateY(Target target, float to, float duration, Ease ease,
                                  Action onComplete) {
    if (target)
        finish(turnAbout(*target, Axis::Y, to, duration, Space::Local), ease,
               std::move(onComplete));
}

void DOTweenUtility::LocalRotateZ(Target target, float to, float duration, Ease ease,
                                  Action onComplete) {
    if (target)
        finish(turnAbout(*target, Axis::Z, to, duration, Space::Local), ease,
               std::move(onComplete));
}

// An absolute scale, not a factor: an object at 2 with a goal of 3 ends at 3, not 6.
void DOTweenUtility::Scale(Target target, Vec3 to, float duration, Ease ease, Action onComplete) {
    if (target) finish(tweenScale(*target, to, duration), ease, std::move(onComplete));
}

// Repeats as often as `loops` says: a finite count comes to an end and runs `onComplete`, while
// `Tween::kEndless` goes on until killed.
void DOTweenUtility::ScaleInifinitely(Target target, Vec3 to, float duration, Ease ease, int loops,
                                      LoopType loopType, Action onComplete) {
    if (target)
        finish(tweenScale(*target, to, duration).loops(loops, loopType), ease,
               std::move(onComplete));
}

// The same shake as ShakeLocalPosition, so a change there changes both.
void DOTweenUtility::ShakePosition(Target target, float duration, float strength, int vibrato,
                                   float randomness, bool snapping, Action onComplete) {
    ShakeLocalPosition(target, duration, strength, vibrato, randomness, snapping,
                       std::move(onComplete));
}

void DOTweenUtility::ShakeLocalPosition(Target target, float duration, float strength, int vibrato,
                                        float randomness, bool snapping, Action onComplete) {
    if (!target) return;
    // A shake takes no ease from the caller, so the callback is attached here directly and not
    // through `finish`, which would set one.
    shakePosition(*target, duration, {strength, vibrato, randomness, snapping})
        .onComplete(*this, std::move(onComplete));
}

void DOTweenUtility::ShakeRotation(Target target, float duration, float strength, int vibrato,
                                   float randomness, Action onComplete) {
    ShakeLocalRotation(target, duration, strength, vibrato, randomness, std::move(onComplete));
}

void DOTweenUtility::ShakeLocalRotation(Target target, float duration, float strength, int vibrato,
                                        float randomness, Action onComplete) {
    if (!target) return;
    shakeRotation(*target, duration, {strength, vibrato, randomness})
        .onComplete(*this, std::move(onComplete));
}

// At 0 the object is invisible but still active; a caller who wants it gone has to hide it, for
// instance in `onComplete`.
void DOTweenUtility::Fade(Handle<CanvasGroup> target, float to, float duration, Ease ease,
                          Action onComplete) {
    if (target) finish(tweenAlpha(*target, to, duration), ease, std::move(onComplete));
}

void DOTweenUtility::FadeImage(Handle<Image> target, float to, float duration, Ease ease,
                               Action onComplete, bool useUnscaledTime) {
    if (target)
        finish(tweenAlpha(*target, to, duration).unscaled(useUnscaledTime), ease,
               std::move(onComplete));
}

void DOTweenUtility::FadeText(Handle<TextLabel> target, float to, float duration, Ease ease,
                              Action onComplete) {
    if (target) finish(tweenAlpha(*target, to, duration), ease, std::move(onComplete));
}

// Goes by the object and not by this component, so tweens started on the target elsewhere are
// ended too.
void DOTweenUtility::KillTweens(Target target, bool complete) {
    if (target) tweens().kill(*target, complete);
}

// Has no target to test, so the callback is not dropped for a missing one as in the calls above.
void DOTweenUtility::Delay(float duration, Action onComplete) {
    delayedCall(*this, duration, std::move(onComplete));
}

} // namespace od
