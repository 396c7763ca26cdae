/*
 * Copies settings out of the current placement document into the facade and the managers that act
 * on them. Both entry points share copyCommonSettings and differ in the group that supplies the
 * expandable-banner flag; the remote one then adds further settings from the Config record.
 * Everything is read through placements(), so a document must be stored there before either is
 * called. Values are copied, so a newly read document has no effect on these fields until a copy
 * is made again.
 */
#include "monetization/placements/settings_copy.h"

#include "monetization/ads/admob_banners.h"
#include "monetization/ads/open_ads_manager.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/remote_config/firebase_manager.h"
#include "monetization/services/google_play_review_manager.h"
#include "monetization/services/quality_adjuster.h"

namespace od {
namespace {

// Overwrites every field listed, including those whose keys the document leaves out: they get the
// default from AdType, not their earlier value.
void copyCommonConfig(const AdType& config) {
    Quorvex& facade = quorvex();
    facade.EnableQualityControl = config.SDKEnableQualityControl;
    facade.adTimerInter = config.SDK_adTimerInter;
    // The document holds a whole number and the facade takes a float, so the default 7 becomes
    // 7.0.
    facade.maxWaitToShowOpenAd = static_cast<float>(config.SDKmaxWaitToShowOpenAd);
    facade.UserReviewLevelNo = config.UserReviewLevelNo;
    facade.isTestModeEnabled = config.SDKTestMode;
    facade.ShowAdmobOnMaxFailOver = config.ShowAdmobOnMaxFailOver;
    facade.ResetAdTimerOnRV = config.ResetAdTimerOnRV;
    facade.LogAFExtraEvents = config.LogAFExtraEvents;
    facade.EnableAdBreak = config.SDKEnableAdBreak;
    facade.AdBreakTimer = config.SDKAdBreakTimer;
    facade.byPassCutomRateUsDialog = config.byPassCutomRateUsDialog;
    facade.EnableForceUpdate = config.SDKEnableForceUpdate;

    GooglePlayReviewManager& review = *GooglePlayReviewManager::Instance();
    review.EnableInAppReview = config.SDKEnableInAppReview;
    review.ReviewDialogType = config.ReviewDialogType;

    firebase().EnableNativeAds = config.EnableNativeAds;
    firebase().DisableSDKOnLowMemory = config.DisableSDKOnLowMemory;
    firebase().SendRevDataToBB = config.SendRevDataToBB;
    firebase().EnableNativeAdsRevenuePostBack = config.EnableNativeAdsRevenuePostBack;
}

// The three parts are independent: a missing Config record does not stop the banner and open-ad
// settings from being copied. The record pointers are used at once and not kept, since they die
// with the document.
void copyCommonSettings(std::string_view groupOfExpandableBanner) {
    if (const AdType* config = placements().config()) copyCommonConfig(*config);
    // The caller names the group, and its SimpleBanner record is read: BannerAds for the local
    // copy, Configs for the remote one.
    if (const AdType* banner =
            placements().recordOf(groupOfExpandableBanner, &Placeholder::SimpleBanner)) {
        AdmobBanners::Instance()->AreExpandableBanner = banner->ExpandableBanner;
    }
    if (const AdType* openAd = placements().openAd()) {
        OpenAdsManager::Instance()->preLoadOpenAd = openAd->PreLoadOpenAd;
        OpenAdsManager::Instance()->ShowInterestitialOnResume = openAd->ShowInterestitialOnResume;
    }
}

} // namespace

void copyLocalSettings() {
    copyCommonSettings(PlaceholderReader::SimpleBannerPlaceHolder);
}

void copyRemoteSettings() {
    copyCommonSettings(PlaceholderReader::ConfigName);
    const AdType* config = placements().config();
    // By now the common part is done, so a missing Config record skips just the additional
    // settings.
    if (!config) return;

    Quorvex& facade = quorvex();
    facade.setEnableNoInternetCheck(config->SDKEnableNoInternetCheck);
    facade.RevenueSamplingEnabled = config->RevenueSamplingEnabled;
    facade.RevenueSamplingRate = config->RevenueSamplingRate;
    facade.LogBannerDataToMMP = config->LogBannerDataToMMP;
    facade.ShowInterInsteadOfRV = config->ShowInterInsteadOfRV;

    // The adjuster may be absent, in which case its three settings are passed over.
    if (const auto adjuster = QualityAdjuster::Instance()) {
        adjuster->EnableQualityAdjuster = config->EnableQualityAdjuster;
        adjuster->KeepCheckingQuality = config->KeepCheckingQuality;
        adjuster->ChangeResolution = config->ChangeResolution;
    }
}

} // namespace od
