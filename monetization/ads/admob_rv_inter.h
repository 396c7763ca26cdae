#pragma once

#include <memory>

#include "monetization/core/manager.h"
#include "platform/services/admob_ads.h"

namespace od {

/// The rewarded interstitial, which only AdMob has. Its object stays hidden, and `Instance` empty,
/// unless the document enables the format.
class AdmobRVInter : public Manager<AdmobRVInter> {
public:
    /// Does nothing while a load is under way or an ad is waiting to be shown.
    void loadAdmobRVInter();
    void invokeLoadAd();
    bool isRewardedIntertitialAvailable() const;
    /// One of the callbacks runs in a later update, also when this returns false.
    bool showAdmobRVInter(Placeholders placeHolderName, Action rewardedAdCompleted,
                          Action rewardedFailedCallback);

private:
    void onUpdate() override;
    void attachHandlers(AdmobAd& ad);
    void onClosed();
    void onFailedToShow(const AdmobError& error);

    std::shared_ptr<AdmobAd> _rewardedInterstitialAd;
    bool CurrentlyTheAdIsBeingLoaded = false;
    bool adRewarded = false;
    bool adCompleted = false;
    bool adFailed = false;
    bool invokeLoadCall = false;
    int retryAttempt = 0;
    Action rvCompletedCallBack;
    Action rvFailedCallBack;
};

} // namespace od
