/*
 * Holds the values that the facade inherits as fields of its own. They have to be filled in before
 * its `onStart`, which reads the scene names and several switches. `assembleQuorvex` sets three of
 * the object handles, and the other three are left to its caller.
 */
#pragma once

#include <string>

#include "platform/core/handle.h"
#include "platform/services/admob_ads.h"
#include "platform/services/max_ads.h"

namespace od {

class SceneObject;

/// What the splash scene tells the facade.
struct QuorvexSettings {
    std::string SplashSceneName;
    // Used both to load the scene and to compare with the loader's active name, so it must be
    // spelled as the loader reports it.
    std::string MainMenuSceneName;
    bool EnableLogs = true;
    // `onStart` copies this and the next switch to the Firebase manager, and does not repeat that
    // after a later change.
    bool logBannersDataToAnalytics = true;
    bool logRequestsToAnalytics = true;
    bool EnableByteBrew = false;
    bool EnableAppsflyer = true;
    std::string AppsFlyerID;
    std::string ItunesID;
    bool isChildDirected = false;

    bool EnableBannerOnInit = false;
    /// Later requests overwrite the sizes and the positions.
    AdmobSize AdmobBannerSize;
    AdmobScreenPosition AdmobBannerPosition = AdmobScreenPosition::Top;
    AdmobSize AdmobDoubleBannerSize;
    AdmobScreenPosition AdmobDoubleBannerPosition = AdmobScreenPosition::BottomLeft;
    AdmobScreenPosition AdmobMRECPosition = AdmobScreenPosition::BottomLeft;
    MaxScreenPosition MaxBannerPosition = MaxScreenPosition::TopCenter;
    MaxScreenPosition MaxDoubleBannerPosition = MaxScreenPosition::TopRight;
    MaxScreenPosition MaxMRECPosition = MaxScreenPosition::BottomLeft;

    std::string AdmobOpenAdID;
    std::string AdmobBannerID;
    std::string AdmobDoubleBannerID;
    std::string AdmobMrectID;
    std::string AdmobInterID;
    std::string AdmobRVideoID;
    std::string AdmobRVInterID;
    std::string MaxOpenAdID;
    std::string MaxBannerUnitID;
    std::string MaxDoubleBannerUnitID;
    std::string MaxMrectUnitID;
    std::string MaxInterestitialUnitID;
    std::string MaxRewardedVideoUnitID;

    /// These all start hidden.
    Handle<SceneObject> ByteBrewHelperObj;
    // Needed while `EnableAppsflyer` is on, as `InitializeAppsFlyer` asks it at once whether it is
    // shown.
    Handle<SceneObject> AppsFlyerObj;
    Handle<SceneObject> RVInterObj;
    Handle<SceneObject> OpenAdBG;
    Handle<SceneObject> RateUsDialog;
    Handle<SceneObject> NoInternetDialog;
};

} // namespace od
