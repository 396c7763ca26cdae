#pragma once

#include <map>
#include <string>

#include "platform/core/event.h"
#include "platform/services/service.h"

namespace od {

enum class MaxScreenPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct MaxAdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    /// In dollars.
    double revenue = 0;
};

struct MaxError {
    std::string adUnitId;
    std::string message;
    std::string loadFailureDetails;
};

/// What befalls the ads of one kind, of any unit.
struct MaxAdEvents {
    Event<const MaxAdInfo&> loaded;
    Event<const MaxError&> loadFailed;
    Event<const MaxAdInfo&> displayed;
    Event<const MaxError&> displayFailed;
    Event<const MaxAdInfo&> revenuePaid;
    Event<const MaxAdInfo&> clicked;
    Event<const MaxAdInfo&> rewardReceived;
    Event<const MaxAdInfo&> hidden;
};

/// Ad network 1. It keeps its ads itself, one for each unit id.
class MaxAds : public Service {
public:
    /// Once for each call of `initialize`.
    Event<> initialized;

    MaxAdEvents& events(AdKind kind) { return events_[kind]; }

    virtual void setHasUserConsent(bool consent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void initialize() = 0;
    virtual void showMediationDebugger() = 0;
    virtual void setCreativeDebuggerEnabled(bool enabled) = 0;

    /// Full-screen ads. Loads of one unit that overlap get one answer.
    virtual void load(AdKind kind, const std::string& unit) = 0;
    virtual bool isReady(const std::string& unit) const = 0;
    virtual void show(AdKind kind, const std::string& unit) = 0;

    /// Banners and rectangles load by themselves, and start hidden. An unknown unit is ignored.
    virtual void createView(AdKind kind, const std::string& unit, MaxScreenPosition position) = 0;
    virtual void setExtraParameter(const std::string& unit, const std::string& key,
                                   const std::string& value) = 0;
    virtual void showView(const std::string& unit) = 0;
    virtual void hideView(const std::string& unit) = 0;
    virtual void destroyView(const std::string& unit) = 0;

private:
    std::map<AdKind, MaxAdEvents> events_;
};

} // namespace od
