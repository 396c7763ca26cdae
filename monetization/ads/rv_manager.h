#pragma once

#include <memory>

#include "monetization/core/manager.h"
#include "platform/services/admob_ads.h"
#include "platform/services/max_ads.h"

namespace od {

/// Keeps a rewarded video loaded on each network that the placements use, and shows one on request.
class RVManager : public Manager<RVManager> {
public:
    void loadRewardedVideoAds();
    void loadAdmobRewardedAds();
    bool isRewardedVideoAdAvailable(Placeholders placeholer, bool loadNewRV);

    /// For the facade's current placement. True if an ad was handed to a network. The completion
    /// runs in the update after the close: on MAX after any close, on AdMob only after the reward.
    /// The failure runs inside this call, and only when there is no ad to show.
    bool showRewardedVideoAds(Action rewardedAdCompleted,
                              const Action& rewardedFailedCallback = {});
    /// From such a show until it has failed, or has closed and the completion has had its turn.
    bool isShowUnderWay() const { return showUnderWay_; }

private:
    void onStart() override;
    void onUpdate() override;

    bool showOnAdmob(Action completed, const Action& failed);
    bool showOnMax(Action completed, const Action& failed);
    bool failOverToAdmob(Action completed, const Action& failed);
    void beginShow(Action completed);
    void playAdmobAd();
    void onClosed();
    void attachHandlers(AdmobAd& ad);

    void OnRewardedAdLoadedEvent(const MaxAdInfo& info);
    void OnRewardedAdLoadFailedEvent(const MaxError& error);
    void OnRewardedAdDisplayedEvent(const MaxAdInfo& /*info*/) {}
    void OnRewardedAdHiddenEvent(const MaxAdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const MaxError& error);
    void OnRewardedAdReceivedRewardEvent(const MaxAdInfo& info);
    void OnAdRevenuePaidEvent(const MaxAdInfo& info);
    void onAdClickedEvent(const MaxAdInfo& info);

    Action rewardedVideoAdCallbackAction;
    bool rewardedVideoAdisCompleted = false;
    bool rewardedVideoAdClosed = false;
    int retryAttempt = 0;
    std::shared_ptr<AdmobAd> rewardedVideoAd;
    bool isAdmobRVAvailable = false;
    bool showUnderWay_ = false;
};

} // namespace od
