/*
 * Assembles the monetization facade and fills in what it needs: scene names, service ids, dialogs
 * and notification texts. The facade must be assembled first, because the views and the
 * notifications are attached to its object. It is returned by reference and remains part of the
 * scene.
 */
#include "scenes/splash/quorvex_root.h"

#include "monetization/core/assembly.h"
#include "monetization/services/daily_notification.h"
#include "scenes/splash/dialogs.h"

namespace od {
namespace {

/// Placeholders: a store build takes its own from each service's dashboard.
void setServiceIds(QuorvexSettings& settings) {
    // The ids are written straight into the facade, which the caller passes as the settings
    // object.
    settings.AppsFlyerID = "attribution-key";
    settings.ItunesID = "app-id";
    settings.AdmobOpenAdID = "admob-open";
    settings.AdmobBannerID = "admob-banner";
    settings.AdmobDoubleBannerID = "admob-second-banner";
    settings.AdmobMrectID = "admob-rectangle";
    settings.AdmobInterID = "admob-interstitial";
    settings.AdmobRVideoID = "admob-rewarded";
    settings.AdmobRVInterID = "admob-rewarded-interstitial";
    settings.MaxOpenAdID = "max-open";
    settings.MaxBannerUnitID = "max-banner";
    settings.MaxDoubleBannerUnitID = "max-second-banner";
    settings.MaxMrectUnitID = "max-rectangle";
    settings.MaxInterestitialUnitID = "max-interstitial";
    settings.MaxRewardedVideoUnitID = "max-rewarded";
}

} // namespace

Quorvex& addQuorvexRoot() {
    Quorvex& facade = assembleQuorvex();
    SceneObject& root = facade.object();
    // These names are literals, whereas addScenes registers the menu through kMainMenuSceneName.
    // Renaming a scene means changing both places, or the facade will hold a name that no scene
    // bears.
    facade.SplashSceneName = "Splash";
    facade.MainMenuSceneName = "MainMenu";
    facade.EnableByteBrew = true;
    setServiceIds(facade);
    addQuorvexViews(facade);

    // The notifications get a child object of their own beneath the facade's root.
    auto& notices = root.addChild("Notifications").add<DailyNotification>();
    notices.D1NotificationText = "Your desk is waiting. Come and start a new day!";
    notices.D3NotificationText = "The manager is asking for you, and for his coffee.";
    notices.D7NotificationText = "The office plants miss you. Drop by and water them!";
    return facade;
}

} // namespace od
