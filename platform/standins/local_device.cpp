/*
 * Answers questions about the device from the machine's readings and the settings, and notes in
 * the journal what a phone would be asked to do. Free memory and battery figures go through
 * `readings`, so the device and the activity agree on them. Toasts also appear on the screen;
 * notifications, permissions and web addresses go no further than the journal.
 */
#include "platform/standins/local_device.h"

#include <stdexcept>

#include <malloc.h>

#include "platform/standins/answers.h"
#include "platform/standins/journal.h"
#include "platform/standins/views.h"

namespace od {
namespace {

constexpr double kShortToastSeconds = 2;
constexpr int kBatteryCapacityProperty = 4;

} // namespace

// Each setting replaces one reading on its own: with just a battery of 0.15 set, free memory stays
// as read. The machine's total memory is not overridden here.
MachineReadings LocalDevice::readings() const {
    MachineReadings machine = reader_ ? reader_() : MachineReadings();
    const auto& settings = servicesSettings().device;
    machine.freeMemoryMb = settings.freeMemoryMb.value_or(machine.freeMemoryMb);
    machine.battery.level = float(settings.battery.value_or(machine.battery.level));
    machine.battery.discharging = settings.discharging.value_or(machine.battery.discharging);
    return machine;
}

bool LocalDevice::isOnline() const {
    return networkIsUp();
}

std::int64_t LocalDevice::heapBytes() const {
    // Counts blocks in use; glibc counts large blocks that it maps separately elsewhere.
    return static_cast<std::int64_t>(mallinfo2().uordblks);
}

void LocalDevice::trimHeap() {
    malloc_trim(0);
}

void LocalDevice::requestPermission(const std::string& permission) {
    journal().record("device", "requestPermission", permission);
}

void LocalActivity::showShortToast(const std::string& message) {
    journal().record("activity", "toast", {}, {{"text", message}});
    if (toast_) toast_->destroy();
    SceneObject& toast = openToastView(message);
    toast_ = toast;
    // The timer is tied to the toast, which it refers to, so one that was replaced early is not
    // destroyed twice.
    answerAfter(toast, kShortToastSeconds, [&toast] { toast.destroy(); });
}

std::int64_t LocalActivity::freeMemoryBytes() const {
    // Widened before the shift: 4096 MB is 4294967296 bytes, too many for 32 bits.
    return std::int64_t{device_.readings().freeMemoryMb} << 20;
}

int LocalActivity::batteryProperty(int id) const {
    if (id != kBatteryCapacityProperty)
        throw std::invalid_argument("there is no such battery property");
    // A level of 0.85 gives 85.
    return roundToInt(device_.battery().level * 100);
}

void LocalBrowser::open(const std::string& url) {
    journal().record("browser", "open", url);
}

void LocalPlugins::callStatic(const std::string& className, const std::string& method) {
    journal().record("plugins", method, className);
    if (method == "openWifiSettings")
        Run::get<HostActivity>().showShortToast("A phone would open its Wi-Fi settings here.");
}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    journal().record("notifications", "channel", channel.id,
                     {{"name", channel.name},
                      {"description", channel.description},
                      {"importance", channel.importance}});
}

void LocalNotifications::cancelAll() {
    journal().record("notifications", "cancelAll");
}

void LocalNotifications::send(const Notice& notice, const std::string& channelId, int id) {
    // Whole hours from now, to the nearest: 25 h 40 min gives 26, and a time well in the past
    // gives a negative number.
    const auto wait = std::chrono::round<std::chrono::hours>(notice.fireTime - clocks().localNow());
    journal().record("notifications", "schedule", {},
                     {{"id", id},
                      {"hours", wait.count()},
                      {"repeatHours", notice.repeatInterval.count()},
                      {"channel", channelId},
                      {"title", notice.title},
                      {"text", notice.text}});
}

} // namespace od
