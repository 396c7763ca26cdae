/*
 * Builds the login view on the desktop: a round portrait, a name, a presence chip and the button
 * that calls DesktopLogin. The parts that change are stored in DesktopController, and the name is
 * blank until something fills it in.
 */
#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

// The text serves both as the object's name and as the label. It is moved only in the last call,
// because nothing may read it after that.
SceneObject& addPresence(SceneObject& desktop, std::string text, Color color) {
    SceneObject& chip =
        addImage(desktop, text, centred({0, -10}, {190, 52}), {palette::kNavy, kRound}).object();
    addBox(chip, alignedTo(anchor::kLeft, {20, 0}, {20, 20}), color, kRound);
    addLabel(chip, filling(46, 0, 16, 0), std::move(text), bold(28, kWhite));
    return chip;
}

} // namespace

void addLogin(SceneObject& desktop, Managers& managers) {
    DesktopController& laptop = managers.laptop;
    SceneObject& rim = addImage(desktop, "Avatar", centred({0, 215}, {200, 200}),
                                {.color = kWhite, .cornerRadius = kRound, .shadow = 14})
                           .object();
    // The inset of 7 leaves a white ring of the rim showing round the picture.
    addBox(rim, filling(7), lighter(palette::kTeal, 0.6f), kRound);
    addPicture(rim, filling(7), "images/portrait.png").style.cornerRadius = kRound;
    laptop.userNameText = addLabel(desktop, centred({0, 66}, {1000, 70}), "", bold(56));

    laptop.userOffline = addPresence(desktop, "Offline", palette::kMist);
    laptop.userOnline = addPresence(desktop, "Online", palette::kLeaf);
    // Both chips lie in the same place, so only one of them should be active at a time.
    laptop.userOnline->hide();

    Button& logIn = addRaisedButton(desktop, "LogIn", centred({0, -170}, {420, 128}),
                                    palette::kCoral, "Log in", icon::kLogIn);
    logIn.shortcuts = {Key::Enter};
    logIn.onClick.add(laptop, &DesktopController::DesktopLogin);
    laptop.logInButton = logIn.object();
    managers.tutorial.loginArrow = addPointerArrow(logIn.object(), anchor::kRight);
}

} // namespace od
