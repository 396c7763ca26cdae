/*
 * Runs tweens and delayed calls once a frame. `Tweens::advance` hands the frame's time to the
 * tweens, which turn it into a round and a fraction, ease that and write the value. Ended tweens
 * are only marked, and are erased at the end of the frame's pass, so callbacks may add or kill
 * tweens while the list is being walked. `Sequence` has no part in this: it just lengthens delays
 * beforehand.
 */
#include "platform/tween/tween.h"

#include "platform/core/clocks.h"

namespace od {

Tween::Tween(Tracked& target, float duration, Begin begin)
    : target_(target), begin_(std::move(begin)), duration_(std::max(0.0f, duration)) {}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Replaces the delay, including what a sequence added, so call it before `append` or `join`.
    delay_ = seconds;
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    loops_ = count < 0 ? kEndless : std::max(count, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::unscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::onComplete(Tracked& owner, Action action) {
    // An empty action stays null instead of being wrapped, so that the test in `kill` can tell.
    completion_ = action ? Action(ownedBy(owner, std::move(action))) : nullptr;
    return *this;
}

void Tween::kill(bool complete) {
    if (isOver()) return;
    // Marked first, so that a kill from within the last value or the completion returns at once.
    killed_ = true;
    retire();
    if (!complete || loops_ == kEndless) return;
    // The last round decides where the tween ends: two rounds back and forth finish at the start
    // value.
    applyRound(loops_ - 1, 1);
    if (completion_) completion_();
}

void Tween::advance(float seconds) {
    if (isOver() || paused_ || seconds <= 0) return;
    elapsed_ += seconds;
    if (loops_ != kEndless && hasReached(elapsed_, length())) return kill(true);
    // Until the delay has passed nothing is applied, so the start value is not read either. A zero
    // duration must not reach the division.
    if (elapsed_ <= delay_ || duration_ == 0) return;

    const double rounds = (elapsed_ - delay_) / duration_;
    const double whole = std::floor(rounds);
    // With delay 1, duration 2 and 6 seconds elapsed, there are 2.5 rounds: parity 0, fraction
    // 0.5. Passing just the parity keeps the cast in range however long an endless tween runs.
    applyRound(static_cast<int>(std::fmod(whole, 2)), static_cast<float>(rounds - whole));
}

void Tween::applyRound(int round, float fraction) {
    const bool returning = loopType_ == LoopType::BackAndForth && round % 2 == 1;
    bool applied = false;
    guarded(*target_, [&] {
        // Begins on first use, also when a tween is completed before it has moved. Later rounds
        // reuse the same start value.
        if (!apply_) apply_ = begin_();
        apply_(eased(ease_, returning ? 1 - fraction : fraction));
        applied = true;
    });
    if (!applied) kill(); // Or it would fail again on every frame.
}

Sequence& Sequence::append(Tween& tween) {
    stepStart_ = end_;
    return join(tween);
}

Sequence& Sequence::join(Tween& tween) {
    // Adds to the tween's own delay, which thus counts from the start of the step. Its length is
    // read next, so loops must be set by now. After a 1 second tween joined by one of 2 seconds,
    // the next appended starts at 2.
    tween.delay_ += stepStart_;
    end_ = std::max(end_, tween.length());
    return *this;
}

Tween& Tweens::add(Tracked& target, float duration, Tween::Begin begin) {
    // Held by pointer, so the returned reference survives growth of the list, until the tween is
    // over and erased.
    return *tweens_.emplace_back(std::make_unique<Tween>(target, duration, std::move(begin)));
}

void Tweens::addCall(Tracked& owner, float delay, Action action) {
    if (!action) return;
    // The frame number keeps a call, even one with no delay, from being made in the frame that
    // asked for it.
    calls_.push_back({clocks().unscaledTime() + delay, clocks().frameCount(),
                      ownedBy(owner, std::move(action))});
}

void Tweens::kill(const Tracked& target, bool complete) {
    // By index, and only those there now: a completion may make more.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (tweens_[i]->target_.get() == &target) tweens_[i]->kill(complete);
    }
}

void Tweens::pause(const Tracked& target) {
    for (const auto& tween : tweens_) {
        if (tween->target_.get() == &target) tween->pause();
    }
}

void Tweens::advance() {
    const std::size_t madeBefore = tweens_.size();
    advanceFrom(0);
    makeDueCalls();
    // What those callbacks started must move before it is drawn, or it would show unmoved.
    advanceFrom(madeBefore);
    std::erase_if(tweens_, [](const auto& tween) { return tween->isOver(); });
}

void Tweens::advanceFrom(std::size_t first) {
    // The count is fixed up front: tweens made during the first pass are left to the second, and
    // those made during the second to the next frame.
    for (std::size_t i = first, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        tween.advance(tween.unscaled_ ? clocks().unscaledDeltaTime() : deltaTime());
    }
}

void Tweens::makeDueCalls() {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        DelayedCall& call = calls_[i];
        if (call.frame != clocks().frameCount() && hasReached(clocks().unscaledTime(), call.due)) {
            // Takes the action out before running it, since it may add calls and so move the list
            // from under `call`. The emptied entry is erased below.
            std::exchange(call.action, nullptr)();
        }
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.action; });
}

} // namespace od
