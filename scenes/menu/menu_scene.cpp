/*
 * Builds the main menu: a slowly turning view of the office, the music, and over them a canvas of
 * curtains, character, logo and buttons. Two components on that canvas share the pieces: the
 * controller receives the clicks, and the intro holds the objects it slides into place. The
 * controller is made before the buttons and the settings panel, since their clicks are bound to
 * it.
 */
#include "game/progress/currency_manager.h"
#include "game/ui/loading_screen.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/main_menu_ui_animations.h"
#include "game/ui/scene_load_handler.h"
#include "monetization/ads/quorvex_native_ads_handler.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/ui_tweens.h"
#include "scenes/scenes.h"
#include "scenes/style/loading_view.h"
#include "scenes/style/widgets.h"

// The intro slides each piece to its place along one axis; here they have the other coordinate.
namespace od {
namespace {

// The distance of the column's centre from the right edge, shared by the logo and the privacy
// button so that they line up.
constexpr float kMenuColumn = -351;

void addOfficeView() {
    Model::load("models/office.glb").instantiateAll();
    SceneObject& camera = createObject("Camera");
    camera.setPose(Model::load("models/layout.glb").node("view.Menu").pose);
    camera.add<Camera>();
    // The yaw goes from -3 to 5 degrees in 12 seconds and back in another 12. The first and last
    // keys are equal, so the loop has no jump.
    camera.add<Animator>()
        .addState("Drift", Clip::looping(24))
        .turn(camera, {{0, {0, -3, 0}}, {12, {0, 5, 0}}, {24, {0, -3, 0}}});
}

void addMenuMusic() {
    SceneObject& music = createObject(kMenuMusicName);
    // Keeps the music alive through a change of scene, so leaving the menu does not by itself end
    // it.
    music.add<DontDestroyOnLoad>();
    auto& source = music.add<AudioSource>();
    source.clip = loadSound("MenuMusic");
    source.loop = true;
    source.playAtStart = true;
}

/// A slanted band whose left edge is `edge` from its object. It runs past the top and the bottom of
/// a window of any shape, so that what stands on it stays on it in a tall window too.
SceneObject& addCurtain(SceneObject& canvas, float x, float edge, float width,
                        const ImageStyle& style) {
    constexpr float kLength = 5000;
    SceneObject& curtain = addArea(canvas, "Curtain", centredOn(anchor::kRight, {x, 0}, {0, 0}));
    // The slant is on the parent and the offset on the band, so the curtain can be moved without
    // working out the angle again.
    curtain.setLocalEuler({0, 0, -7});
    // The band is placed by its centre: an edge of -350 and a width of 1400 give 350, so it spans
    // -350 to 1050.
    addImage(curtain, "Band", centred({edge + width / 2, 0}, {width, kLength}), style);
    return curtain;
}

SceneObject& addCharacter(SceneObject& canvas) {
    SceneObject& girl =
        addPicture(canvas, centredOn({0.24f, 0}, {0, 350}, {840, 1200}), "images/girl.png")
            .object();
    // She is wider than her slide is long, so she also fades in.
    girl.add<CanvasGroup>().alpha = 0;
    // With the delay, she is fully visible 0.85 seconds after the tween starts.
    girl.add<TweenAnimation>().recipes = {[](SceneObject& self) -> Tween& {
        return tweenAlpha(*self.get<CanvasGroup>(), 1, 0.15f).delay(0.7f);
    }};
    return girl;
}

void addMenuButtons(SceneObject& canvas, MainMenuController& menu, MainMenuUIAnimations& intro) {
    // Binds the click and returns the button's object, so that one expression can also fill the
    // intro's field.
    const auto bound = [&](Button& button, void (MainMenuController::*action)()) -> SceneObject& {
        button.onClick.add(menu, action);
        return button.object();
    };
    const auto inBar = [&](const char* name, const char* text, Color color,
                           char32_t symbol) -> Button& {
        // Each button of the bar gets the same place, since the intro supplies the sideways
        // position. The button's own text is empty because the caption is a separate label, 32
        // below the centre, with the icon 26 above it.
        Button& button = addRaisedButton(
            canvas, name, centredOn(anchor::kBottomLeft, {0, 110}, {250, 140}), color, "");
        addIcon(button.object(), centred({0, 26}, {60, 60}), symbol, kWhite);
        addLabel(button.object(), centred({0, -32}, {230, 40}), text, bold(32, kWhite));
        return button;
    };

    intro.buttonsBar =
        addBox(canvas, centredOn(anchor::kBottomLeft, {0, 110}, {970, 188}), palette::kCream, 44)
            .object();
    intro.newGameBtn = bound(inBar("NewGame", "New day", palette::kTeal, icon::kSun),
                             &MainMenuController::PlayButton);
    intro.settingBtn = bound(inBar("Settings", "Settings", palette::kSlate, icon::kSettings),
                             &MainMenuController::EnableSettingsPanel);
    intro.storeBtn = bound(inBar("MoreGames", "More games", palette::kCoral, icon::kGames),
                           &MainMenuController::MoreGamesLink);
    // The intro's freeRewardBtn field holds the privacy button here. It stands in the right-hand
    // column and not in the bar, so its height is what the intro supplies.
    intro.freeRewardBtn =
        bound(addRaisedButton(canvas, "Privacy",
                              centredOn(anchor::kBottomRight, {kMenuColumn, 0}, {380, 92}),
                              palette::kSlate, "Privacy policy", icon::kShield),
              &MainMenuController::PrivacyPolicyLink);

    Button& play = addRaisedButton(canvas, "Play", centredOn({1, 0.46f}, {0, -115}, {500, 160}),
                                   palette::kMustard, "PLAY", icon::kPlay);
    play.shortcuts = {Key::Enter, Key::Space};
    // Starts the game through the same action as "New day" in the bar.
    intro.playBtn = bound(play, &MainMenuController::PlayButton);
}

/// The placement document decides whether it shows.
void addNativeAd(SceneObject& canvas) {
    SceneObject& holder =
        addArea(canvas, "NativeAd", alignedTo(anchor::kTopLeft, {24, -24}, {420, 130}));
    holder.hide();
    // The handler sits on the canvas and not on the holder, so it stays active while the holder is
    // hidden.
    canvas.add<Quorvex_NativeAdsHandler>().nativeAdHolder = holder.add<NativeAdHolder>();
}

void addMenuSettings(MainMenuController& menu) {
    // The panel has a canvas of its own, in the order meant for panels, apart from the menu's
    // controls.
    SceneObject& panel = addArea(addCanvas("Panels", order::kPanels), "SettingsPanel", filling());
    panel.hide();
    menu.settingsPanel = panel;
    // Fills the whole canvas and takes the input, so the menu's buttons cannot be pressed behind
    // the open settings.
    menu.blackBG = addImage(panel, "Backdrop", filling(), {darker(palette::kNavy, 0.5f)});
    menu.blackBG->blocksInput = true;
    // The controller gets the card apart from settingsPanel, which holds both the card and the
    // backdrop.
    menu.panel = addSettingsCard(panel);
    addCloseButton(*menu.panel, "CloseSettings")
        .onClick.add(menu, &MainMenuController::DisableSettingsPanel);
}

} // namespace

void buildMenuScene() {
    addOfficeView();
    addMenuMusic();

    SceneObject& canvas = addCanvas("Menu", order::kControls);
    auto& menu = canvas.add<MainMenuController>();
    menu.loadingScreen = addLoadingScreen("Follow the yellow arrow to your next task.");
    menu.moreGamesUrl = "https://example.com/more-games";
    menu.privacyPolicyUrl = "https://example.com/privacy";

    auto& intro = canvas.add<MainMenuUIAnimations>();
    // The 0 for x is only a placeholder along the axis that the intro slides; the edge and the
    // width give the curtain its shape.
    intro.blueCurtain =
        addCurtain(canvas, 0, -350, 1400, {lighter(palette::kTeal, 0.05f), 4, palette::kNavy});
    intro.brownCurtain = addCurtain(canvas, -749, -26, 44, {palette::kMustard, 4, palette::kWood});
    intro.logo = addLogo(canvas, {1, 0.46f}, {kMenuColumn, 1100}, 560).object();
    intro.girl = addCharacter(canvas);

    // The bar goes to the intro, which moves it, and the amount goes to the currency manager,
    // which has an object of its own.
    const CashBar cash = addCashBar(canvas, {-160, 0});
    intro.cashBar = cash.bar;
    createObject("CashLabel").add<CurrencyManager>().CashTextMainMenu = cash.amount;

    addMenuButtons(canvas, menu, intro);
    addNativeAd(canvas);
    addMenuSettings(menu);
}

} // namespace od
