/*
 * Animates a waiting label through a repeating call named "Dots": the word "Wait" with count 2
 * shows "Wait..", then count becomes 3.
 */
#include "game/ui/waiting_dots.h"

namespace od {

void startDots(Component& owner, Handle<TextLabel> label, std::string word, int& count) {
    constexpr int kMostDots = 3;
    owner.cancelCalls("Dots");
    owner.callRepeatedly("Dots", 0, 0.5f, [label, word = std::move(word), &count] {
        if (count >= 0 && count <= kMostDots) label->setText(word + std::string(count, '.'));
        count = count == kMostDots ? 0 : count + 1;
    });
}

} // namespace od
