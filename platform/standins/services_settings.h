#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/run.h"
#include "platform/services/consent.h"
#include "platform/services/store.h"

namespace od {

/// Seconds until an answer; none if it never comes.
using Delay = std::optional<double>;

struct AdNetworkSettings {
    Delay initDelay = 0.3;
    Delay loadDelay = 0.5;
    /// These three are probabilities; `click` is that of a full-screen ad clicking itself.
    double fill = 1;
    double showFailure = 0;
    double click = 0;
    /// Dollars an impression.
    double revenue = 0.003;
    /// Seconds after which a loaded ad can no longer be shown.
    Delay expiry;
    /// AdMob only: its initialisation ends without a status.
    bool initFailure = false;
};

/// How the stand-ins behave: the services file. They read it afresh for each request.
struct ServicesSettings {
    bool online = true;
    /// Spans of seconds since launch, in which the device is offline whatever `online` says.
    std::vector<std::pair<double, double>> offline;

    struct {
        Delay delay = 0.2;
        ConsentStatus status = ConsentStatus::NotRequired;
        bool formRequired = false;
        bool canRequestAds = true;
        std::optional<std::string> error;
        std::optional<std::string> formError;
    } consent;

    struct {
        Delay delay = 0.3;
        bool available = true;
        std::map<std::string, std::string> values;
    } remote;

    struct {
        Delay delay = 0.5;
        /// As text, so that it can be malformed.
        std::string conversion = R"({"af_status":"Organic"})";
        std::optional<std::string> error;
    } attribution;

    AdNetworkSettings max{.revenue = 0.004};
    /// Also serves the native ads.
    AdNetworkSettings admob;

    struct {
        Delay initDelay = 0.2;
    } secondAnalytics;

    struct {
        Delay delay = 0.2;
        StoreError loadError;
        StoreError showError;
    } review;

    struct {
        Delay delay = 0.2;
        StoreError checkError;
        std::string completeError = "ErrorUpdateUnavailable";
    } update;

    /// In place of the machine's readings.
    struct {
        std::optional<int> freeMemoryMb;
        std::optional<double> battery;
        std::optional<bool> discharging;
    } device;
};

/// The message is one line, and names the file or the key at fault.
class ServicesFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Both throw `ServicesFileError`, also for a key that they do not know.
ServicesSettings parseServicesSettings(std::string_view json);
ServicesSettings readServicesFile(const std::filesystem::path& file);

inline ServicesSettings& servicesSettings() {
    return Run::get<ServicesSettings>();
}

} // namespace od
