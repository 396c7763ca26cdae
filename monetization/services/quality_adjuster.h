#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "monetization/core/manager.h"
#include "platform/core/event.h"

namespace od {

enum class DeviceQualityLevel { Poor = 1, Low, Medium, High, UltraHigh, UnDefined };

/// Rates the device by its free memory and its frame rate, and sets the picture's quality to suit.
/// After the first check the level only goes down.
class QualityAdjuster : public Manager<QualityAdjuster> {
public:
    bool EnableQualityAdjuster = false;
    /// The periodic checks, the battery checks and the low-memory notice.
    bool KeepCheckingQuality = false;
    /// Whether the resolution may be lowered. Battery saving then also silences the game.
    bool ChangeResolution = false;

    Event<DeviceQualityLevel> QualityChaged;
    /// With true when it is lowered, and false when it is restored.
    Event<bool> ResolutionChanged;

    DeviceQualityLevel getDeviceQuality() const { return CurrentQuality; }
    void AdjustQualitySettings(std::string_view caller);
    void AdjustDynamicResolution();
    void CheckBatteryStatus();
    /// Nothing undoes this.
    void EnableBatterySavingMode();

    void SetPoorQuality() { apply(DeviceQualityLevel::Poor); }
    void SetLowQuality() { apply(DeviceQualityLevel::Low); }
    void SetMediumQuality() { apply(DeviceQualityLevel::Medium); }
    void SetHighQuality() { apply(DeviceQualityLevel::High); }
    void SetUltraQuality() { apply(DeviceQualityLevel::UltraHigh); }
    void setFirebaseEvent(const std::string& eventName, int memory);

    /// In MB. Both give -1 on failure.
    std::int64_t GetFreeRAM();
    float GetDeviceTemperature() const;

    /// Has the next update raise `QualityChaged` once more.
    void resetCustomActionCallBack() { iscalled = false; }
    void CheckQualityAgain() { DoOnce = false; }
    /// Prints only one call in five.
    void log(std::string_view msg);

private:
    void onCreate() override { keepFirst(); }
    void onStart() override;
    void onUpdate() override;

    void beginChecks();
    void onLowMemory();
    void measure(std::string_view caller);
    DeviceQualityLevel rate() const;
    void apply(DeviceQualityLevel level);

    DeviceQualityLevel CurrentQuality = DeviceQualityLevel::UnDefined;
    std::int64_t availableMemory = 0;
    double lastCheckTime = 0;
    int width = 0;
    int height = 0;
    int averageFrameRate = 31;
    bool isBatteryLow = false;
    bool DoOnce = false;
    int logCounter = 0;
    bool iscalled = false;
    bool lowResolution = false;
};

} // namespace od
