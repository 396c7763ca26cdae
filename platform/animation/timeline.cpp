/*
 * Clears the playing flag before announcing the end, so that a listener can call play() again.
 */
#include "platform/animation/timeline.h"

namespace od {

void Timeline::play() {
    if (!std::exchange(playing_, true)) cue(&clip);
}

void Timeline::animate() {
    if (!playing_) return;
    advanceClip();
    if (clipEnded() && std::exchange(playing_, false)) stopped.emit();
}

} // namespace od
