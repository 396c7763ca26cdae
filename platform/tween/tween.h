#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/math.h"
#include "platform/core/run.h"
#include "platform/tween/ease.h"

namespace od {

enum class LoopType { Restart, BackAndForth };

/// A change over time. It reads its start value when it begins to move, runs on hidden objects,
/// and dies with its target. Set it up by chaining; keep a `Handle<Tween>` to reach it later.
class Tween final : public Tracked {
public:
    /// Writes the value for a progress, which is 0 at the start and 1 at the end.
    using Apply = std::function<void(float)>;
    /// Reads the start value, and returns what moves it.
    using Begin = std::function<Apply()>;

    static constexpr int kEndless = -1;

    Tween(Tracked& target, float duration, Begin begin);

    /// `OutQuad` unless set.
    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    Tween& loops(int count, LoopType type = LoopType::Restart);
    /// Scaled game time unless set.
    Tween& unscaled(bool unscaled = true);
    /// Runs `action`, which may be empty, at the end, unless `owner` is destroyed first.
    Tween& onComplete(Tracked& owner, Action action);

    void pause() { paused_ = true; }
    /// With `complete`, a tween that has an end first jumps to it and runs its completion.
    void kill(bool complete = false);

    /// The delay and all the rounds.
    float length() const { return delay_ + duration_ * static_cast<float>(loops_); }

private:
    friend class Sequence;
    friend class Tweens;

    bool isOver() const { return killed_ || !target_; }
    void advance(float seconds);
    void applyRound(int round, float fraction);

    Handle<Tracked> target_;
    Begin begin_;
    Apply apply_;
    Action completion_;
    double elapsed_ = 0;
    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool paused_ = false;
    bool killed_ = false;
};

/// Lines up tweens that have just been made, one after another or side by side.
class Sequence {
public:
    /// Starts `tween` when everything before it has ended.
    Sequence& append(Tween& tween);
    /// Starts `tween` together with the last one appended.
    Sequence& join(Tween& tween);

private:
    float stepStart_ = 0;
    float end_ = 0;
};

/// Runs the tweens, in the order they were made, and then the delayed calls.
class Tweens {
public:
    Tween& add(Tracked& target, float duration, Tween::Begin begin);
    void addCall(Tracked& owner, float delay, Action action);
    void kill(const Tracked& target, bool complete = false);
    void pause(const Tracked& target);

    void advance();

private:
    struct DelayedCall {
        double due;
        std::uint64_t frame;
        Action action;
    };

    void advanceFrom(std::size_t first);
    void makeDueCalls();

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<DelayedCall> calls_;
};

inline Tweens& tweens() {
    return Run::get<Tweens>();
}

/// Runs `action` once after `delay` seconds of unscaled time, unless `owner` is destroyed first.
inline void delayedCall(Tracked& owner, float delay, Action action) {
    tweens().addCall(owner, delay, std::move(action));
}

/// Tweens whatever `get` reads and `set` writes. Neither is called once `target` is gone.
template <class Value, class Get, class Set>
Tween& tweenValue(Tracked& target, Get get, Set set, Value to, float duration) {
    return tweens().add(target, duration, [=]() -> Tween::Apply {
        return [set, to, from = Value(get())](float t) { set(extrapolate(from, to, t)); };
    });
}

} // namespace od
