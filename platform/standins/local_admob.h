/*
 * Declares the AdMob service, which hands out full-screen ads and banner views, and the native
 * ads, which are drawn into a holder that the caller passes.
 */
#pragma once

#include "platform/services/admob_ads.h"
#include "platform/services/native_ads.h"
#include "platform/standins/ad_network.h"

namespace od {

// `Tracked` ties the delayed answers of `initialize` and `load` to this object.
class LocalAdmob : public AdmobAds, Tracked {
public:
    /// It has no other thread to raise them on.
    void raiseEventsOnMainThread() override {}
    void initialize(std::function<void(bool hasStatus)> done) override;
    void load(AdKind kind, const std::string& unit, const AdmobRequest& request,
              LoadCallback done) override;
    std::shared_ptr<AdmobBannerView> createView(const std::string& unit, AdmobSize size,
                                                AdmobScreenPosition position) override;
    AdmobSize anchoredAdaptiveSize() const override;
    std::string sampleUnit(AdKind kind) const override;
};

// Not `Tracked`, as its answers are tied to the holder.
class LocalNativeAds : public NativeAds {
public:
    void fill(NativeAdHolder& holder) override;
};

} // namespace od
