/*
 * Registers the local services with the run, in an order that follows their dependencies. Settings
 * and journal come first, then the device and host services, then consent and analytics, and the
 * ad networks last. Callers then reach each service through its interface.
 */
#include "platform/standins/stand_ins.h"

#include "platform/scene/scene_loader.h"
#include "platform/standins/journal.h"
#include "platform/standins/local_admob.h"
#include "platform/standins/local_analytics.h"
#include "platform/standins/local_consent.h"
#include "platform/standins/local_max.h"
#include "platform/standins/local_remote_config.h"
#include "platform/standins/local_store.h"

namespace od {

void provideStandIns(ServicesSettings settings, const std::filesystem::path& dataFolder,
                     MachineReader readMachine) {
    Run::provide<ServicesSettings>(std::move(settings));
    Run::provide<Journal>(dataFolder);
    // The journal has to be provided by now, as it is both passed in here and written to by the
    // handler.
    sceneLoader().sceneLoaded.add(journal(), [](const std::string& scene) {
        journal().record("engine", "sceneLoaded", scene);
    });

    // The inner call runs first: the activity is constructed with the device that it returns.
    Run::provide<HostActivity, LocalActivity>(
        Run::provide<Device, LocalDevice>(std::move(readMachine)));
    // A browser that the run already has is kept, so a caller can provide its own beforehand.
    if (!Run::find<Browser>()) Run::provide<Browser, LocalBrowser>();
    Run::provide<Plugins, LocalPlugins>();
    Run::provide<Notifications, LocalNotifications>();
    Run::provide<StoreReview, LocalStoreReview>();
    Run::provide<StoreUpdate, LocalStoreUpdate>();

    Run::provide<Consent, LocalConsent>();
    Run::provide<Attribution, LocalAttribution>();
    Run::provide<SecondAnalytics, LocalSecondAnalytics>();
    // The remote configuration's worker uses the analytics, so it comes later and goes first.
    LocalAnalytics& analytics = Run::provide<Analytics, LocalAnalytics>();
    analytics.remoteConfig = &Run::provide<RemoteConfig, LocalRemoteConfig>();

    Run::provide<MaxAds, LocalMax>();
    Run::provide<AdmobAds, LocalAdmob>();
    Run::provide<NativeAds, LocalNativeAds>();
}

} // namespace od
