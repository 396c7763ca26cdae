#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/services/service.h"

namespace od {

enum class AdmobScreenPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// By default, the standard banner.
struct AdmobSize {
    enum class Kind { Standard, SmartBanner, AnchoredAdaptive };
    enum class Orientation { Current, Landscape, Portrait };

    Kind kind = Kind::Standard;
    Orientation orientation = Orientation::Current;
    int width = 320;
    int height = 50;

    bool operator==(const AdmobSize&) const = default;
};

inline constexpr AdmobSize kStandardBanner;
inline constexpr AdmobSize kMediumRectangle{.width = 300, .height = 250};

struct AdmobRequest {
    TextMap extras;
};

struct AdmobValue {
    std::int64_t micros = 0;
    /// May be empty.
    std::string currencyCode;
};

struct AdmobError {
    std::string message;
    std::string fullText;
};

/// A loaded full-screen ad, good for one show. It is safe to ask after `destroy`.
class AdmobAd : public Service {
public:
    Event<> opened;
    Event<> impressionRecorded;
    Event<const AdmobValue&> paid;
    Event<> clicked;
    Event<> closed;
    Event<const AdmobError&> failedToShow;

    virtual bool canShow() const = 0;
    /// `onReward` may be empty.
    virtual void show(Action onReward) = 0;
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;
};

/// A banner or a rectangle. It appears when it has loaded, unless hidden, and stays until it is
/// destroyed; after that it is silent.
class AdmobBannerView : public Service {
public:
    Event<> loaded;
    Event<const AdmobError&> loadFailed;
    Event<const AdmobValue&> paid;
    /// A click has opened the advertiser's page.
    Event<> opened;
    Event<> closed;

    virtual void load(const AdmobRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

/// Ad network 2. It hands its ads over, one for each load.
class AdmobAds : public Service {
public:
    /// The error counts only when the ad is null.
    using LoadCallback = std::function<void(std::shared_ptr<AdmobAd>, const AdmobError&)>;

    virtual void raiseEventsOnMainThread() = 0;
    virtual void initialize(std::function<void(bool hasStatus)> done) = 0;
    virtual void load(AdKind kind, const std::string& unit, const AdmobRequest& request,
                      LoadCallback done) = 0;
    virtual std::shared_ptr<AdmobBannerView> createView(const std::string& unit, AdmobSize size,
                                                        AdmobScreenPosition position) = 0;

    /// For the current orientation, at the screen's full width.
    virtual AdmobSize anchoredAdaptiveSize() const = 0;
    /// The unit that serves the network's test ads of that kind.
    virtual std::string sampleUnit(AdKind kind) const = 0;
};

} // namespace od
