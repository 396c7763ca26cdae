#include "platform/animation/clip_player.h"

#include "platform/core/clocks.h"

namespace od {
namespace {

constexpr float kBeforeStart = -1;

} // namespace

void ClipPlayer::onCreate() {
    order_ = ++clipPlayers().lastMade_;
}

void ClipPlayer::onEnable() {
    clipPlayers().live_.add(order_, *this);
}

void ClipPlayer::onDisable() {
    clipPlayers().live_.remove(order_, *this);
}

void ClipPlayer::cue(const Clip* clip, float fade) {
    clip_ = clip;
    time_ = 0;
    eventsRunTo_ = kBeforeStart;
    fadeLeft_ = fade;
    ended_ = false;
    ++cueCount_;
}

void ClipPlayer::advanceClip() {
    if (!clip_ || (ended_ && fadeLeft_ <= 0)) return;
    const Clip& clip = *clip_;
    const float step = deltaTime();
    const bool reachedEnd = hasReached(time_ + step, clip.length());
    const bool wrapped = reachedEnd && clip.loops();

    ended_ = reachedEnd && !wrapped;
    time_ = ended_    ? clip.length()
            : wrapped ? wrap(std::max(time_ + step, clip.length()), clip.length())
                      : time_ + step;
    clip.sample(time_, fadeLeft_ > step ? step / fadeLeft_ : 1);
    fadeLeft_ -= step;

    // An event may hide the object or cue another clip; the rest of this one is then void.
    const auto undisturbed = [this, cue = cueCount_] { return isLive() && cue == cueCount_; };
    const float now = time_;
    const float from = std::exchange(eventsRunTo_, now);
    if (wrapped) clip.runEvents(from, clip.length(), undisturbed);
    clip.runEvents(wrapped ? kBeforeStart : from, now, undisturbed);
}

void ClipPlayers::advance() {
    // An event may show another animated object, which then plays in this step too.
    live_.visit([](ClipPlayer& player) { guarded(player, [&] { player.animate(); }); });
}

} // namespace od
