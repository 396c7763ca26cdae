/*
 * Puts together the laptop's screen on a canvas of its own: a drawn lid, a black panel for the
 * switched-off state, and the desktop with its login, launchers, app windows and top bar. The
 * builders store what they make in the controllers, and the click handlers lead back to
 * DesktopController. The order of the calls matters, because what is added later lies on top.
 * ScreenFade then shows or hides the whole view, following isDesktop.
 */
#include "platform/core/clocks.h"
#include "scenes/gameplay/laptop/screens.h"
#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

/// Brings the screen up as the camera arrives at the desk, and takes it away when the player goes.
class ScreenFade : public Component {
public:
    explicit ScreenFade(CanvasGroup& screen) : screen_(screen) {}

private:
    static constexpr float kFadeInFrom = 0.65f;
    static constexpr float kFadeTime = 0.2f;

    void onLateUpdate() override {
        const bool seated = DesktopController::instance->isDesktop;
        // This counts unbroken time at the desk. Standing up sets it back to 0, so the wait starts
        // afresh at the next visit.
        seatedFor_ = seated ? seatedFor_ + deltaTime() : 0;
        const float step = deltaTime() / kFadeTime;
        // The screen starts to appear 0.65 s after the player sits down and is full about 0.2 s
        // later. Until then the step is negative, and the clamp holds alpha at 0. On leaving, it
        // fades out at once from whatever alpha it had reached.
        screen_->alpha = clamp01(screen_->alpha + (seatedFor_ > kFadeInFrom ? step : -step));
        // Comparing with exactly 1 works because the clamp ends on that value. Input stops as soon
        // as the player leaves, even while the picture is still fading.
        screen_->takesInput = seated && screen_->alpha == 1;
        screen_->object().setActive(screen_->alpha > 0);
    }

    Handle<CanvasGroup> screen_;
    float seatedFor_ = 0;
};

/// Returns the display inside it.
SceneObject& addLid(SceneObject& view) {
    // The shade fills the view behind the lid, so a tap beside the laptop stops here and does not
    // reach the world.
    addImage(view, "Shade", filling(), {darker(palette::kNavy, 0.3f).withAlpha(0.55f)})
        .blocksInput = true;
    SceneObject& lid =
        addBox(view, centred({0, -56}, {1660, 926}), darker(palette::kNavy, 0.5f), 36).object();
    addBox(lid, centredOn(anchor::kTop, {0, -12}, {10, 10}), palette::kSlate, kRound);
    SceneObject& base = addImage(lid, "Base", centredOn(anchor::kBottom, {0, -2}, {1820, 26}),
                                 {palette::kMist, 13, palette::kSlate})
                            .object();
    addBox(base, alignedTo(anchor::kTop, {0, 0}, {260, 10}), palette::kSlate, 5);
    return addArea(lid, "Display", filling(24));
}

void addSettingsWindow(SceneObject& desktop, DesktopController& laptop) {
    const AppWindow window = addAppWindow(desktop, apps::kSettings);
    laptop.settingsPanel = window.root;
    window.close.onClick.add(laptop, &DesktopController::DisableSettingsPanel);
    addSettingsSwitches(window.body, centred({0, 0}, {900, 400}));
}

} // namespace

void buildLaptopScreen(Managers& managers) {
    DesktopController& laptop = managers.laptop;
    SceneObject& canvas = addCanvas("Laptop", order::kStations);
    auto& view = addArea(canvas, "LaptopView", filling()).add<CanvasGroup>();
    view.alpha = 0;
    view.object().hide();
    // The fade sits on the canvas and not on the view that it switches off. On the view, it would
    // stop updating once hidden and could not bring the screen back.
    canvas.add<ScreenFade>(view);

    SceneObject& display = addLid(view.object());
    laptop.desktopOFFPanel = addBox(display, filling(), kBlack, 0).object();
    // The desktop is added after the black panel and fills the same area, so it covers that panel
    // whenever it is active.
    SceneObject& desktop = addPicture(display, filling(), "images/wallpaper.jpg").object();
    laptop.desktopONPanel = desktop;

    addLogin(desktop, managers);
    addLaunchers(desktop, managers);
    // The other apps leave the shop open, so they must open on top of it.
    addShopWindow(desktop, managers);
    addMailWindow(desktop, managers);
    addFilesWindow(desktop, laptop);
    addCalendarWindow(desktop, laptop);
    addTasksWindow(desktop, managers);
    addSettingsWindow(desktop, laptop);
    // The bar comes last so that it stays above the windows.
    addTopBar(desktop, managers);
}

} // namespace od
