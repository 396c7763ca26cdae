#pragma once

#include <memory>

#include "monetization/core/manager.h"
#include "platform/services/admob_ads.h"
#include "platform/services/max_ads.h"

namespace od {

/// Keeps an interstitial loaded on each network that the placements use, and shows one on request.
class InterestitialsManager : public Manager<InterestitialsManager> {
public:
    /// Runs once, in the update after the next interstitial of any placement has closed.
    Action InterAdClosedCallBack;

    void loadInterestitials();
    void loadAdmobInterAd();
    bool isInterestitialReadyToShow(Placeholders placeholer, bool LoadNewInter);
    /// For the facade's current placement. True if an ad was handed to a network.
    bool ShowInterestitial(Action InterestitialAdClosedEvent = {});
    /// From such a show until it has failed, or has closed and the callback has had its turn.
    bool isShowUnderWay() const { return showUnderWay_; }

private:
    void onStart() override;
    void onUpdate() override;

    bool showOnAdmob();
    bool showOnMax();
    bool failOverToAdmob();
    void beginShow();
    bool giveUpOnAdmob();
    void onClosed();
    void onShowFailed(const std::string& message);
    void retryLoad();
    void attachHandlers(AdmobAd& ad);

    void MaxOnInterstitialLoadedEvent(const MaxAdInfo& info);
    void MaxOnInterstitialLoadFailedEvent(const MaxError& error);
    void MaxOnInterstitialDisplayedEvent(const MaxAdInfo& info);
    void MaxOnInterstitialClickedEvent(const MaxAdInfo& info);
    void MaxOnInterstitialHiddenEvent(const MaxAdInfo& info);
    void MaxOnInterstitialAdFailedToDisplayEvent(const MaxError& error);
    void MaxOnAdRevenuePaidEvent(const MaxAdInfo& info);

    bool interAdClosed = false;
    int retryAttempt = 0;
    std::shared_ptr<AdmobAd> AdmobInterestitialAd;
    bool AdmobAdAvailable = false;
    bool MaxAdAvailable = false;
    bool showUnderWay_ = false;
};

} // namespace od
