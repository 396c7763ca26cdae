/*
 * Declares a component that blinks a text label.
 */
#pragma once

#include "platform/text/text_label.h"

namespace od {

class TextBlinker : public Component {
public:
    Handle<TextLabel> textToBlink;
    // Seconds per state, so a full on-and-off cycle takes 1 second by default.
    float blinkInterval = 0.5f;
    bool startOnAwake = true;

    void StartBlinking();
    /// Leaves the label showing.
    void StopBlinking();

private:
    void onCreate() override;
    Routine blink();

    RoutineHandle blinking_;
};

} // namespace od
