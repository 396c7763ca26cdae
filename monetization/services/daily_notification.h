#pragma once

#include <string>

#include "platform/scene/component.h"

namespace od {

/// Once in a run, moves three repeating notices to one, three and seven days from now.
class DailyNotification : public Component {
public:
    std::string channelID = "DailyNotification";
    std::string channelName = "DailyNotificationCH";
    int Day1NotificationID = 1234;
    int Day3NotificationID = 4567;
    int Day7NotificationID = 8910;
    std::string D1NotificationText;
    std::string D3NotificationText;
    std::string D7NotificationText;

private:
    void onStart() override;
    void ScheduleCustom();
    void ScheduleNotification(const std::string& text, int hours, int id);
    void ScheduleAndroidNotification(const std::string& text, int hours, int id);
};

} // namespace od
