#pragma once

#include "monetization/core/manager.h"
#include "platform/services/max_ads.h"

namespace od {

/// The banner, the second banner and the medium rectangle on MAX. When the banner or the rectangle
/// fails to load, its AdMob counterpart takes over in the next update, if the document allows.
class MaxBanners : public Manager<MaxBanners> {
public:
    void ShowBanner(MaxScreenPosition bannerPosition, bool canBannerBeAdaptive);
    void ShowDoubleBanner(MaxScreenPosition bannerPosition);
    void showBigBanner(MaxScreenPosition bigBannerPosition);
    void hideBanner();
    void hideDoubleBanner();
    void hideBigBanner();

private:
    void onStart() override;
    void onUpdate() override;

    /// These four serve both banner units.
    void SimpleHandleOnAdLoaded(const MaxAdInfo& info);
    void SimpleHandleOnAdFailedToLoad(const MaxError& error);
    void OnAdRevenuePaidEventBanner(const MaxAdInfo& info);
    void onBannerClicked(const MaxAdInfo& info);

    void BigHandleOnAdLoaded(const MaxAdInfo& info);
    void BigHandleOnAdFailedToLoad(const MaxError& error);
    void OnAdRevenuePaidEventBigBanner(const MaxAdInfo& info);
    void onBigBannerClicked(const MaxAdInfo& info);

    bool isBannerLoaded = false;
    bool isDoubleBannerLoaded = false;
    bool showAdmobBannerOnMaxFailed = false;
    bool showAdmobBigBannerOnMaxFailed = false;
};

} // namespace od
