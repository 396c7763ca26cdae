#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/standins/journal.h"
#include "platform/standins/services_settings.h"

namespace od {

/// What the two ad networks' stand-ins do alike.
struct AdNetwork {
    /// In the journal.
    std::string_view service;
    /// On the screen.
    std::string_view title;
    const AdNetworkSettings& settings;

    void record(std::string_view call, AdKind kind, Json params = Json::object()) const;
    void recordPaid(AdKind kind) const;
    std::string caption(AdKind kind) const;

    /// Why a load that is answered now brings no ad; none if it brings one.
    std::optional<std::string> loadFailure() const;
    bool hasExpired(double loadedAt) const;
};

} // namespace od
