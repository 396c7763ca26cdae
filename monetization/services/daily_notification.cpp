/*
 * Cancels the app's notices and schedules a new set of three, so that their delays count from the
 * latest run. `onStart` asks for the permission and registers the channel first, because the
 * notices are sent on that channel.
 */
#include "monetization/services/daily_notification.h"

#include "platform/core/application.h"
#include "platform/services/device.h"
#include "platform/services/notifications.h"

namespace od {
namespace {

// Kept for the run and not in the component, so a second component does not schedule again.
struct NoticesOfThisRun {
    bool isOnceDone = false;
};

} // namespace

void DailyNotification::onStart() {
    if (std::exchange(perRun<NoticesOfThisRun>().isOnceDone, true)) return;
    Run::get<Device>().requestPermission("android.permission.POST_NOTIFICATIONS");
    Run::get<Notifications>().registerChannel({channelID, channelName, "Generic notifications"});
    // A failed cancel is only logged, and the scheduling goes ahead.
    try {
        Run::get<Notifications>().cancelAll();
        logInfo("Notification: Daily Notification Canceled.");
    } catch (const std::exception& error) {
        logInfo("Notification: Exception in Scheduling...{}", error.what());
    }
    ScheduleCustom();
}

void DailyNotification::ScheduleCustom() {
    ScheduleNotification(D1NotificationText, 24, Day1NotificationID);
    ScheduleNotification(D3NotificationText, 72, Day3NotificationID);
    ScheduleNotification(D7NotificationText, 168, Day7NotificationID);
}

void DailyNotification::ScheduleNotification(const std::string& text, int hours, int id) {
    ScheduleAndroidNotification(text, hours, id);
    logInfo("Notifications Scheduled for Android with Text {} and Delay {}Hours", text, hours);
}

void DailyNotification::ScheduleAndroidNotification(const std::string& text, int hours, int id) {
    // Serves twice: 24 hours puts the first notice a day from now and repeats it every 24 hours.
    const std::chrono::hours delay(hours);
    Run::get<Notifications>().send(
        {application().productName, text, clocks().localNow() + delay, delay}, channelID, id);
}

} // namespace od
