/*
 * Toggles a label from one looping routine, whose handle keeps a second from starting beside it.
 */
#include "game/ui/text_blinker.h"

namespace od {

void TextBlinker::onCreate() {
    if (startOnAwake) StartBlinking();
}

void TextBlinker::StartBlinking() {
    if (!blinking_ && textToBlink) blinking_ = startRoutine(blink());
}

void TextBlinker::StopBlinking() {
    stopRoutine(blinking_);
    if (textToBlink) textToBlink->setEnabled(true);
}

Routine TextBlinker::blink() {
    while (true) {
        // Toggles before the first wait, so a label that is showing vanishes at once.
        textToBlink->setEnabled(!textToBlink->enabled());
        co_await seconds(blinkInterval);
    }
}

} // namespace od
