#pragma once

#include "platform/text/text_label.h"

namespace od {

/// Counts the days, and opens the panels that begin and end one.
class DayEndController : public Component {
public:
    static inline Handle<DayEndController> instance;

    int dayIndex = 0;
    std::string dayIndexKey = "DayIndexKey";
    Handle<TextLabel> dayEndText;
    Handle<TextLabel> dayStartText;
    Handle<TextLabel> levelText;
    Handle<SceneObject> dayStartPanel;
    Handle<SceneObject> dayEndPanel;

    /// Counts the day up, and stores it.
    void UpdateDayStartText();
    void EnableDayStartPanel();
    void DisableDayStartPanel();
    void DayStartContinueButton() { DisableDayStartPanel(); }

    void EnableDayEndPanel();
    void DayEndContinueButton();
    void ClearGameProgressPrefs();

private:
    void onCreate() override;
};

} // namespace od
