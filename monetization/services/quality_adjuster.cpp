/*
 * Lowers the graphics quality when memory or frame rate runs short, and saves power when the
 * battery is low. Checks come from a timer in `onUpdate`, from a repeating battery call and from
 * outside callers; they meet in `AdjustQualitySettings`, which measures, rates and applies a level
 * only if it is below the current one. `isBatteryLow` suspends that path until a later battery
 * check clears it. `FirebaseManager::isQualityPoor` is defined here too, as it depends on the
 * adjuster's rating.
 */
#include "monetization/services/quality_adjuster.h"

#include <array>
#include <optional>

#include "monetization/remote_config/firebase_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/core/screen.h"
#include "platform/render/quality_settings.h"
#include "platform/services/device.h"

namespace od {
namespace {

constexpr double checkInterval = 45;
constexpr float kBatteryCheckInterval = 70;
constexpr float kLowBattery = 0.2f;
constexpr int kBatterySavingFrameRate = 30;
constexpr int minTargetFrameRate = 30;
// This is 25, below the 30 at which the resolution is restored. The gap keeps a frame rate that
// hovers around one limit from switching the resolution back and forth.
constexpr int kFrameRateToHalveResolution = minTargetFrameRate - 5;
constexpr int kMegabyte = 1 << 20;

// Free memory, in MB, below which each level is the most that a device gets.
constexpr int PoorMemoryThreshold = 500;
constexpr int lowMemoryThreshold = 1000;
constexpr int mediumMemoryThreshold = 2000;
constexpr int highMemoryThreshold = 3000;

/// A setting that is absent is left as it is.
struct QualityLevel {
    // The three texts serve different readers: `name` the status logs, `event` analytics, and
    // `adjective` the message about a change.
    const char* name;
    const char* event;
    const char* adjective;
    std::optional<ShadowResolution> shadowResolution;
    float shadowDistance;
    float shadowNearPlaneOffset;
    int shadowCascades;
    std::optional<int> textureMipmapLimit;
    int antiAliasing;
    int targetFrameRate;
};

// The rows follow the order of `DeviceQualityLevel` from Poor upwards, which `rowOf` relies on.
constexpr std::array kLevels{
    QualityLevel{"Poor", "PoorQuality", "poor", {}, 0, 0, 0, 3, 0, 30},
    QualityLevel{"Low", "LowQuality", "low", {}, 0, 0, 0, {}, 0, 30},
    QualityLevel{"Medium", "MedQuality", "medium", ShadowResolution::Medium, 10, 1, 2, {}, 0, 45},
    QualityLevel{"High", "HighQuality", "high", ShadowResolution::High, 20, 0.5f, 2, 1, 2, 60},
    QualityLevel{
        "UltraHigh", "UltraQuality", "ultra", ShadowResolution::VeryHigh, 30, 0.1f, 4, {}, 2, 60},
};

// The 1 is taken off because the table begins at Poor. `UnDefined` has no row, which is why
// `levelName` handles it first.
const QualityLevel& rowOf(DeviceQualityLevel level) {
    return kLevels.at(static_cast<std::size_t>(level) - 1);
}

const char* levelName(DeviceQualityLevel level) {
    return level == DeviceQualityLevel::UnDefined ? "UnDefined" : rowOf(level).name;
}

} // namespace

bool FirebaseManager::isQualityPoor(const LayerLog& callersLog) const {
    if (!DisableSDKOnLowMemory) return false;
    const auto adjuster = QualityAdjuster::Instance();
    // A run without an adjuster, or with one that is switched off, never counts as poor.
    if (!adjuster || !adjuster->EnableQualityAdjuster ||
        adjuster->getDeviceQuality() != DeviceQualityLevel::Poor)
        return false;
    callersLog("Device Quality Poor : SDK Working Stopped.");
    return true;
}

void QualityAdjuster::log(std::string_view msg) {
    // Lets one message in five through, counted over all callers of this method, so a line can be
    // absent from the log although its code ran.
    if (logCounter++ % 5 == 0) Manager::log("Quality Adjuster:: {}", msg);
}

void QualityAdjuster::onStart() {
    // Taken once at the start, so halving works from the first size: 1080 by 1920 gives 540 by 960
    // however often it is asked for.
    width = screen().size.x;
    height = screen().size.y;
}

void QualityAdjuster::onUpdate() {
    if (!EnableQualityAdjuster || !KeepCheckingQuality) return;
    if (clocks().gameTime() - lastCheckTime > checkInterval) {
        // A smoothed frame time of 0.04 seconds gives 25. The other callers of
        // `AdjustQualitySettings` use this stored figure and do not measure their own.
        averageFrameRate = roundToInt(1 / clocks().smoothDeltaTime());
        log(fmt::format("Average FPS: {}", averageFrameRate));
        AdjustQualitySettings("IntervalCheckUpdated");
        lastCheckTime = clocks().gameTime();
    }
    // Waits for the first update with both switches on, because they can be turned on after
    // `onStart`.
    if (!std::exchange(DoOnce, true)) beginChecks();
    // Tells the level once to listeners that may have subscribed after it was applied.
    if (!QualityChaged.empty() && !std::exchange(iscalled, true))
        QualityChaged.emit(CurrentQuality);
}

void QualityAdjuster::beginChecks() {
    AdjustQualitySettings("DoOnceUpdate");
    // Cancelling before starting, and removing before adding below, leaves one repeating call and
    // one handler even if this method runs again.
    cancelCalls("CheckBatteryStatus");
    callRepeatedly("CheckBatteryStatus", 0, kBatteryCheckInterval,
                   [this] { CheckBatteryStatus(); });
    application().lowMemory.remove(*this);
    application().lowMemory.add(*this, &QualityAdjuster::onLowMemory);
}

void QualityAdjuster::onLowMemory() {
    logInfo("Low memory warning received.");
    SetLowQuality();
    Run::get<Device>().trimHeap();
    // The handler takes itself off, so it answers one warning and no later ones.
    application().lowMemory.remove(*this);
}

void QualityAdjuster::AdjustQualitySettings(std::string_view caller) {
    // Battery saving has set its own frame rate of 30, which a row applied here could raise to 45
    // or 60.
    if (isBatteryLow) return;
    measure(caller);
    const DeviceQualityLevel target = rate();
    // This path only goes down. With High in force, a rating of High or UltraHigh changes nothing,
    // while Medium is applied; a short recovery therefore does not make the quality swing.
    if (target >= CurrentQuality) {
        return log(
            fmt::format("Quality Settings Remains Unchanged to {} with Change Resolution Value {}",
                        levelName(CurrentQuality), nameOf(ChangeResolution)));
    }

    const QualityLevel& row = rowOf(target);
    apply(target);
    setFirebaseEvent(row.event, static_cast<int>(availableMemory));
    // Medium and better stop here; only Low and Poor go on to the resolution.
    if (target > DeviceQualityLevel::Low)
        return log(fmt::format("Applying {}-quality settings.", row.adjective));
    log(fmt::format("Applying {}-quality settings due to low memory {} or FPS drop {}.",
                    row.adjective, availableMemory, averageFrameRate));
    AdjustDynamicResolution();
}

void QualityAdjuster::measure(std::string_view caller) {
    const int totalMemory = Run::get<Device>().systemMemoryMb();
    const std::int64_t usedMemory = Run::get<Device>().heapBytes() / kMegabyte;
    // A first estimate from the device's total and the app's heap: 4096 less 512 gives 3584. The
    // host's own figure replaces it below, unless that call fails with -1.
    availableMemory = totalMemory - usedMemory;
    log(fmt::format("Total Memory is {} and used memory is {} and Available Memory is {} from {}",
                    totalMemory, usedMemory, availableMemory, caller));

    if (const std::int64_t free = GetFreeRAM(); free != -1) availableMemory = free;
    // Only logged; `rate` does not take it into account.
    const float deviceTemp = GetDeviceTemperature();
    log(fmt::format(
        "Device Actual Total Memory is {} and used memory is {} and Available Memory is {} "
        "Temprature is {} and Current Quality is {} and ChangeResolution value {}",
        totalMemory, usedMemory, availableMemory, deviceTemp, levelName(CurrentQuality),
        nameOf(ChangeResolution)));
}

// Memory sets the ceiling, and a frame rate under 30 brings it down to Low. At 60 frames 1500 MB
// gives Medium, at 29 frames it gives Low, and 400 MB gives Poor at whatever rate. A value equal
// to a limit belongs to the better level, so 1000 MB at 60 frames is Medium.
DeviceQualityLevel QualityAdjuster::rate() const {
    using enum DeviceQualityLevel;
    if (availableMemory < PoorMemoryThreshold) return Poor;
    if (availableMemory < lowMemoryThreshold || averageFrameRate < minTargetFrameRate) return Low;
    if (availableMemory < mediumMemoryThreshold) return Medium;
    return availableMemory < highMemoryThreshold ? High : UltraHigh;
}

void QualityAdjuster::apply(DeviceQualityLevel level) {
    const QualityLevel& row = rowOf(level);
    const bool modest = level <= DeviceQualityLevel::Low;
    QualitySettings& settings = qualitySettings();
    settings.shadows = modest ? ShadowQuality::Disabled : ShadowQuality::All;
    settings.shadowResolution = row.shadowResolution.value_or(settings.shadowResolution);
    settings.shadowDistance = row.shadowDistance;
    settings.shadowNearPlaneOffset = row.shadowNearPlaneOffset;
    settings.shadowCascades = row.shadowCascades;
    settings.textureMipmapLimit = row.textureMipmapLimit.value_or(settings.textureMipmapLimit);
    settings.anisotropicFiltering =
        modest ? AnisotropicFiltering::Disabled : AnisotropicFiltering::ForcedOn;
    settings.antiAliasing = row.antiAliasing;
    // Vertical sync is turned off so that `targetFrameRate` sets the pace.
    settings.vSyncCount = 0;
    settings.targetFrameRate = row.targetFrameRate;

    if (level == DeviceQualityLevel::Poor) log("Setting POOR QUALITY...");
    // Stored before the signal, so a listener that asks the adjuster already finds the new level.
    CurrentQuality = level;
    QualityChaged.emit(level);
}

// A failed report ends as a log line and does not interrupt the adjustment. An event that comes
// before the service is ready is dropped, not kept for later.
void QualityAdjuster::setFirebaseEvent(const std::string& eventName, int memory) try {
    if (firebase()._FirebaseOkToUse)
        Run::get<Analytics>().logEvent(eventName, {{"AvaileableMemory", memory}});
} catch (const std::exception& error) {
    log(fmt::format("Exeption Logging Quality event {}", error.what()));
}

void QualityAdjuster::AdjustDynamicResolution() {
    if (!ChangeResolution || isBatteryLow) return;
    // At 24 frames the size is halved, at 27 nothing happens, and at 31 the native size returns.
    // `lowResolution` keeps the same switch from being made twice in a row.
    if (averageFrameRate < kFrameRateToHalveResolution && !lowResolution) {
        screen().resolution = {width / 2, height / 2};
        log(fmt::format("Lowering resolution for SRP to {}x{}", width / 2, height / 2));
    } else if (averageFrameRate > minTargetFrameRate && lowResolution) {
        screen().resolution.reset();
        log("Restoring resolution for SRP to native resolution.");
    } else {
        return;
    }
    // Reached only when one of the two branches above has acted, so listeners hear of real
    // switches only.
    lowResolution = !lowResolution;
    ResolutionChanged.emit(lowResolution);
}

void QualityAdjuster::CheckBatteryStatus() {
    if (!KeepCheckingQuality) return;
    const Battery battery = Run::get<Device>().battery();
    // A device on charge is not low, even at 0.1.
    isBatteryLow = battery.discharging && battery.level < kLowBattery;
    // The flag has to be updated first, because `AdjustQualitySettings` returns at once while it
    // is set.
    if (!isBatteryLow) return AdjustQualitySettings("CheckBattery");
    EnableBatterySavingMode();
    log("Battery level is low. Enabling battery-saving mode.");
}

void QualityAdjuster::EnableBatterySavingMode() {
    qualitySettings().vSyncCount = 0;
    qualitySettings().targetFrameRate = kBatterySavingFrameRate;
    // This switch covers the sound as well: with it on, saving power also pauses and mutes the
    // listener.
    if (ChangeResolution) {
        screen().resolution = {width / 2, height / 2};
        audio().listener.paused = true;
        audio().listener.volume = 0;
    }
    log("Battery-saving mode enabled.");
}

std::int64_t QualityAdjuster::GetFreeRAM() try {
    return Run::get<HostActivity>().freeMemoryBytes() / kMegabyte;
} catch (const std::exception& error) {
    log(fmt::format("Failed to get available RAM: {}", error.what()));
    // Tells `measure` to keep its estimate. A real 0 is different: it is used, and rates as Poor.
    return -1;
}

float QualityAdjuster::GetDeviceTemperature() const try {
    constexpr int kProperty = 4;
    return static_cast<float>(Run::get<HostActivity>().batteryProperty(kProperty)) / 10;
} catch (const std::exception& error) {
    logError("Failed to get device temperature: {}", error.what());
    return -1;
}

} // namespace od
