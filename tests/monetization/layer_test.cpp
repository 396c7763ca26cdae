#include "tests/monetization/layer_test.h"

#include "monetization/core/assembly.h"
#include "platform/core/application.h"
#include "platform/core/assets.h"
#include "platform/standins/stand_ins.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"

namespace od {
namespace {

void buildSplash(const std::function<void(Quorvex&)>& configure) {
    Quorvex& facade = assembleQuorvex();
    facade.SplashSceneName = "Splash";
    facade.MainMenuSceneName = "MainMenu";
    facade.EnableByteBrew = true;
    facade.AppsFlyerID = "secret-key";
    facade.MaxOpenAdID = "open";
    facade.MaxBannerUnitID = "banner";
    facade.MaxDoubleBannerUnitID = "second";
    facade.MaxMrectUnitID = "rectangle";
    facade.MaxInterestitialUnitID = "inter";
    facade.MaxRewardedVideoUnitID = "video";
    // All three children share one name, so the facade reaches them through its handles and not by
    // a lookup.
    for (Handle<SceneObject>* view :
         {&facade.OpenAdBG, &facade.NoInternetDialog, &facade.RateUsDialog}) {
        *view = facade.object().addChild("View");
        (*view)->hide();
    }
    // Comes last, so that a test's own settings win over the values above.
    if (configure) configure(facade);
}

} // namespace

void LayerTest::launch(std::string_view patch, std::string_view services) {
    relaunch();
    Json document = Json::parse(readAsset("AdsConfig.json"));
    // In a JSON merge patch a null removes a member and an array is replaced whole.
    document.merge_patch(Json::parse(patch));
    ServicesSettings behaviour = parseServicesSettings(services);
    behaviour.remote.values.try_emplace("AdsConfig", document.dump());
    provideStandIns(behaviour);
    book.follow();
    // Session 3 stores 2. For a first session the key is not written at all.
    if (session > 1) prefs().setInt("SDKsessionNumber", session - 1);

    sceneLoader().add("Splash", [this] { buildSplash(configure); });
    sceneLoader().add("MainMenu", [] {});
    // The signal comes for the splash as well, hence the check for the menu.
    sceneLoader().sceneLoaded.add(tester, [this](const std::string& /*scene*/) {
        if (onMenu())
            quorvex().initQuorvex(AdmobScreenPosition::TopRight, MaxScreenPosition::TopRight,
                                  false);
    });
    sceneLoader().load(0);
    runFrames();
}

void LayerTest::start(std::string_view patch, std::string_view services) {
    launch(patch, services);
    ASSERT_TRUE(runUntil([this] { return onMenu(); }));
    // Long enough for the update check to have lifted its pause of the app-open ads.
    runFor(9s);
}

bool LayerTest::onMenu() const {
    return sceneLoader().activeName() == "MainMenu";
}

bool LayerTest::onScreen(std::string_view name) const {
    return bool(world().find(name));
}

void LayerTest::press(std::string_view button) {
    // A failed assertion leaves this helper alone, and the calling test carries on.
    ASSERT_TRUE(runUntil([&] { return onScreen(button); }, 10s)) << button << " never appeared";
    world().find(button)->get<Button>()->onClick.emit();
    runFrames();
}

void LayerTest::leaveFor(Duration duration) {
    application().setWindowFocused(false);
    runFor(duration);
    application().setWindowFocused(true);
}

} // namespace od
