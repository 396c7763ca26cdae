/*
 * Declares the MAX service. A unit's name is the key to its state: whether it is loading, when its
 * ad was loaded and which banner slot it has.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/services/max_ads.h"
#include "platform/standins/banner_slot.h"

namespace od {

class LocalMax : public MaxAds, Tracked {
public:
    void setHasUserConsent(bool consent) override { setUp_["hasUserConsent"] = consent; }
    void setDoNotSell(bool doNotSell) override { setUp_["doNotSell"] = doNotSell; }
    // Notes only whether there is an id, not the id itself: an empty one gives false.
    void setUserId(const std::string& id) override { setUp_["hasUserId"] = !id.empty(); }
    void initialize() override;
    void showMediationDebugger() override;
    void setCreativeDebuggerEnabled(bool enabled) override;

    void load(AdKind kind, const std::string& unit) override;
    bool isReady(const std::string& unit) const override;
    void show(AdKind kind, const std::string& unit) override;

    void createView(AdKind kind, const std::string& unit, MaxScreenPosition position) override;
    void setExtraParameter(const std::string& unit, const std::string& key,
                           const std::string& value) override;
    void showView(const std::string& unit) override;
    void hideView(const std::string& unit) override;
    void destroyView(const std::string& unit) override;

private:
    MaxAdInfo infoOf(AdKind kind, const std::string& unit) const;
    /// An action that sends one of the kind's events about the unit's ad.
    Action sender(Event<const MaxAdInfo&> MaxAdEvents::*event, AdKind kind,
                  const std::string& unit);
    void finishLoad(AdKind kind, const std::string& unit);

    AdNetwork network_{"max", "network 1", servicesSettings().max};
    // Written to the journal by `initialize`; what is set later is not in that entry.
    Json setUp_ = Json::object();
    std::set<std::string> loading_;
    // Wall time of the load for each unit whose ad was not used up by `show`; the ad may have
    // expired.
    std::map<std::string, double> loadedAt_;
    // Slots stay in place as others come and go, so references to them hold.
    std::map<std::string, BannerSlot> views_;
};

} // namespace od
