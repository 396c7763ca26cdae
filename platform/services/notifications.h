/*
 * Interface for scheduling notifications: a notice goes out through a channel, named by the
 * channel's string id, under an integer id of its own.
 */
#pragma once

#include <chrono>
#include <string>

#include "platform/core/clocks.h"
#include "platform/services/service.h"

namespace od {

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

struct Notice {
    std::string title;
    std::string text;
    LocalTime fireTime;
    // Whole hours only: a period such as 90 minutes does not convert to this type implicitly.
    std::chrono::hours repeatInterval;
};

class Notifications : public Service {
public:
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void cancelAll() = 0;
    /// Replaces any notice with the same id.
    virtual void send(const Notice& notice, const std::string& channelId, int id) = 0;
};

} // namespace od
