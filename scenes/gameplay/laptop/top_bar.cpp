/*
 * Builds the strip along the top of the laptop's desktop. One helper makes its buttons, and their
 * clicks go to the laptop controller or the HUD. The buttons are also stored in the tutorial's
 * fields, so the tutorial refers to the same buttons that the player presses. The name label
 * starts empty and is handed to the laptop controller.
 */
#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

Button& addBarButton(SceneObject& bar, std::string name, const Place& place, std::string text,
                     char32_t symbol, Color color = lighter(palette::kNavy, 0.14f)) {
    // The button is clear and fills the whole of `place`, while the coloured face inside is inset,
    // so the clickable area is larger than what is drawn.
    Button& button = addButton(bar, std::move(name), place, {kClear});
    SceneObject& face = addBox(button.object(), filling(6, 12, 6, 12), color, 18).object();
    addIcon(face, alignedTo(anchor::kLeft, {16, 0}, {40, 40}), symbol, kWhite);
    addLabel(face, filling(60, 0, 16, 0), std::move(text), bold(28, kWhite));
    return button;
}

} // namespace

void addTopBar(SceneObject& desktop, Managers& managers) {
    DesktopController& laptop = managers.laptop;
    TutorialController& tutorial = managers.tutorial;
    SceneObject& bar =
        addBox(desktop, across(anchor::kTop, 0, kTopBarHeight), palette::kNavy, 0).object();
    // Buttons are 226 wide and the left ones start at 8, 234 and 460, so they touch. The 12 units
    // seen between two faces come from their insets of 6 on either side.
    const auto at = [](Vec2 side, float x) {
        return alignedTo(side, {x, 0}, {226, kTopBarHeight});
    };

    tutorial.windowsBtn =
        addBarButton(bar, "Desktop", at(anchor::kLeft, 8), "Desktop", icon::kApps);
    tutorial.windowsBtn->onClick.add(laptop, &DesktopController::WindowsButton);
    tutorial.settingsBtn =
        addBarButton(bar, "BarSettings", at(anchor::kLeft, 234), "Settings", icon::kSettings);
    tutorial.settingsBtn->onClick.add(laptop, &DesktopController::EnableSettingsPanel);
    tutorial.homeBtn = addBarButton(bar, "BarHome", at(anchor::kLeft, 460), "Go home", icon::kHome);
    tutorial.homeBtn->onClick.add(managers.hud, &UIManager::HomeButton);

    // Ends 470 in from the right, just clear of the first icon, which is centred at 425 and 36
    // wide and so reaches 443.
    laptop.userNameTextUpperBar = addLabel(bar, alignedTo(anchor::kRight, {-470, 0}, {420, 40}), "",
                                           bold(30, kWhite, Align::Right));
    addIcon(bar, centredOn(anchor::kRight, {-425, 0}, {36, 36}), icon::kWifi, palette::kMist);
    addIcon(bar, centredOn(anchor::kRight, {-380, 0}, {36, 36}), icon::kBattery, palette::kMist);

    Button& leave = addBarButton(bar, "CloseLaptop", at(anchor::kRight, -8), "Stand up",
                                 icon::kWalk, palette::kCoral);
    leave.shortcuts = {Key::Escape};
    leave.onClick.add(laptop, &DesktopController::DisableDesktopPanel);
    laptop.desktopCloseButton = leave.object();
    tutorial.desktopCloseBtn = leave;
    tutorial.desktopCloseArrow = addPointerArrow(leave.object(), anchor::kLeft);
}

} // namespace od
