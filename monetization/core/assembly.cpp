/*
 * Builds the layer's object tree: a root that carries the facade, and a child for each manager,
 * made by one helper. The facade gets handles to the three children that start hidden, so that
 * they can be shown later.
 */
#include "monetization/core/assembly.h"

#include "monetization/ads/admob_banners.h"
#include "monetization/ads/admob_rv_inter.h"
#include "monetization/ads/interestitials_manager.h"
#include "monetization/ads/max_banners.h"
#include "monetization/ads/open_ads_manager.h"
#include "monetization/ads/rv_manager.h"
#include "monetization/analytics/byte_brew_helper.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/services/google_play_review_manager.h"
#include "monetization/services/quality_adjuster.h"

namespace od {
namespace {

template <class T>
SceneObject& addManager(SceneObject& root, std::string name, bool shown = true) {
    SceneObject& object = root.addChild(std::move(name));
    // Set before the component is added, so the manager of a hidden child is attached to an object
    // that is already inactive.
    object.setActive(shown);
    object.add<T>();
    return object;
}

} // namespace

Quorvex& assembleQuorvex() {
    SceneObject& root = createObject("Quorvex");
    Quorvex& facade = root.add<Quorvex>();
    addManager<OpenAdsManager>(root, "OpenAds");
    addManager<AdmobBanners>(root, "AdmobBanners");
    addManager<MaxBanners>(root, "MaxBanners");
    addManager<InterestitialsManager>(root, "Interstitials");
    addManager<RVManager>(root, "RewardedVideos");
    addManager<GooglePlayReviewManager>(root, "Review");
    addManager<QualityAdjuster>(root, "QualityAdjuster");
    // The handle is the way to this child while it is hidden, as `Instance()` looks for shown
    // objects.
    facade.RVInterObj = addManager<AdmobRVInter>(root, "RewardedInterstitials", false);
    facade.AppsFlyerObj = addManager<Quorvex_AppsFlyer>(root, "AppsFlyer", false);
    facade.ByteBrewHelperObj = addManager<ByteBrewHelper>(root, "ByteBrew", false);
    return facade;
}

} // namespace od
