#pragma once

#include "platform/text/text_label.h"

namespace od {

/// When no ad has shown for long enough, counts down on a small panel and asks for one.
class AdBreakHandler : public Component {
public:
    /// Seconds between checks, and before the first.
    float delay = 25;
    Handle<SceneObject> cashMoveFromCentreofScreen;
    Handle<SceneObject> adBreakPanel;
    float timerDuration = 5;
    float currentTimer = 0;
    Handle<TextLabel> countdownText;
    RoutineHandle AdbreakCo;

    void RestartAdBreak();
    void Rewards() { RestartAdBreak(); }
    void PerformTasksOnTimerCompletion() {}

private:
    void onStart() override;
    Routine awaitBreak();
    Routine countDown();
    void showAdBreak();
};

} // namespace od
