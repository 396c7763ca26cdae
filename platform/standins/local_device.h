#pragma once

#include <functional>

#include "platform/core/handle.h"
#include "platform/services/browser.h"
#include "platform/services/device.h"
#include "platform/services/notifications.h"

namespace od {

class SceneObject;

/// What the real machine says of itself. By default, a strong and charged one.
struct MachineReadings {
    int systemMemoryMb = 8192;
    int freeMemoryMb = 4096;
    Battery battery;
};

using MachineReader = std::function<MachineReadings()>;

/// The machine, passed off as an Android phone, with the settings in place of its readings.
class LocalDevice : public Device {
public:
    explicit LocalDevice(MachineReader reader) : reader_(std::move(reader)) {}

    MachineReadings readings() const;

    bool isAndroid() const override { return true; }
    bool isOnline() const override;
    Battery battery() const override { return readings().battery; }
    int systemMemoryMb() const override { return readings().systemMemoryMb; }
    std::int64_t heapBytes() const override;
    void trimHeap() override;
    void requestPermission(const std::string& permission) override;

private:
    MachineReader reader_;
};

class LocalActivity : public HostActivity {
public:
    explicit LocalActivity(const LocalDevice& device) : device_(device) {}

    void showShortToast(const std::string& message) override;
    std::int64_t freeMemoryBytes() const override;
    int batteryProperty(int id) const override;

private:
    const LocalDevice& device_;
    Handle<SceneObject> toast_;
};

/// Only notes the address in the journal.
class LocalBrowser : public Browser {
public:
    void open(const std::string& url) override;
};

class LocalPlugins : public Plugins {
public:
    void callStatic(const std::string& className, const std::string& method) override;
};

class LocalNotifications : public Notifications {
public:
    void registerChannel(const NotificationChannel& channel) override;
    void cancelAll() override;
    void send(const Notice& notice, const std::string& channelId, int id) override;
};

} // namespace od
