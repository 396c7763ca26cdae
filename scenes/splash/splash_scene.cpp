/*
 * Builds the first scene: the monetization root, the sound and cash objects that outlive it, and
 * then the splash canvas itself. The splash reuses the shared loading view and passes its parts to
 * the controller that drives them.
 */
#include "game/audio/sound_controller.h"
#include "game/progress/currency_manager.h"
#include "game/ui/scene_load_handler.h"
#include "game/ui/splash_screen_controller.h"
#include "platform/audio/audio_manager.h"
#include "platform/core/assets.h"
#include "platform/scene/world.h"
#include "scenes/scenes.h"
#include "scenes/splash/quorvex_root.h"
#include "scenes/style/loading_view.h"
#include "scenes/style/theme.h"

namespace od {
namespace {

void addSound() {
    auto& manager = createObject("AudioManager").add<AudioManager>();
    // Each entry in the folder becomes a clip named after the file without its extension, so two
    // files that differ only in extension would share a name. The iterator throws if the folder is
    // missing, and its order is unspecified. Only "Typing" loops.
    for (const auto& file : std::filesystem::directory_iterator(assetPath("sounds"))) {
        const std::string name = file.path().stem();
        manager.library.push_back({name, /*loop*/ name == "Typing"});
    }

    SceneObject& sound = createObject("SoundController");
    sound.add<SoundController>();
    sound.add<SceneLoadHandler>();
}

void addCash() {
    auto& currency = createObject("CurrencyManager").add<CurrencyManager>();
    currency.currentCash = 100;
    currency.levelCash = 50;
}

void addSplashScreen() {
    SceneObject& canvas = addCanvas("Splash", order::kLoading);
    const LoadingView view = addLoadingView(canvas);
    auto& splash = canvas.add<SplashScreenController>();
    splash.loadingText = view.caption;
    splash.FillBar = view.bar;
    splash.movingImage = addPicture(view.root, centred({0, 0}, {84, 84}), "images/coin.png");
    splash.Logo = view.logo;
    splash.LogoRect = view.logo.get<UiRect>();
    // Comes last, after the logo and its rectangle have been handed over.
    splash.LogoAnimation();
}

} // namespace

void buildSplashScene() {
    // These last for the whole run.
    addQuorvexRoot();
    addSound();
    addCash();

    addSplashScreen();
}

} // namespace od
