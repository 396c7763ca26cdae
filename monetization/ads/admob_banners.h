#pragma once

#include <memory>

#include "monetization/core/manager.h"
#include "platform/services/admob_ads.h"

namespace od {

/// The banner, the second banner and the medium rectangle on AdMob. A view that is asked for at
/// its stored size and position is shown again rather than made anew.
class AdmobBanners : public Manager<AdmobBanners> {
public:
    /// Whether banners may be collapsible.
    bool AreExpandableBanner = false;

    void setAdmobSizeAndPositionForBanners(AdmobSize adSize, AdmobScreenPosition bannerPosition);
    void setAdmobSizeAndPositionForDoubleBanners(AdmobSize adSize,
                                                 AdmobScreenPosition bannerPosition);
    void setBigBannerPosition(AdmobScreenPosition bigBannerPosition);

    void ShowBanner(AdmobSize adSize, AdmobScreenPosition bannerPosition,
                    bool CanBannerBeCollapseAble, bool CanBannerBeAdaptive);
    void showDoubleBanner(AdmobSize adSize, AdmobScreenPosition bannerPosition);
    void showBigBanner(AdmobScreenPosition bigBannerPosition);
    void hideBanner();
    void hideDoubleBanner();
    void hideBigBanner();

private:
    void SimpleHandleOnAdLoaded();
    void SimpleHandleOnAdFailedToLoad(const AdmobError& error);
    void SimpleHandleOnAdOpened();
    void SimpleHandleOnAdClosed();
    void onBannerAdPaid(const AdmobValue& value);
    void DoubleHandleOnAdFailedToLoad(const AdmobError& error);
    void BigHandleOnAdLoaded();
    void BigHandleOnAdFailedToLoad(const AdmobError& error);
    void BigHandleOnAdOpened();
    void BigHandleOnAdClosed();
    void onBigBannerAdPaid(const AdmobValue& value);

    std::shared_ptr<AdmobBannerView> SimplebannerView;
    std::shared_ptr<AdmobBannerView> DoubleBannerView;
    std::shared_ptr<AdmobBannerView> BigBannerView;
};

} // namespace od
