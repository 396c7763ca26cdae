#pragma once

#include "monetization/core/quorvex.h"
#include "platform/audio/audio.h"
#include "platform/standins/services_settings.h"
#include "platform/storage/prefs.h"
#include "scenes/gameplay/managers.h"
#include "tests/support/player_input.h"

namespace od {

/// Plays the real gameplay scene. The player is carried from place to place, and does everything
/// else through input. Until `allowAds`, no ad comes and each reward is paid without its panel.
/// A step that cannot be taken throws, which ends the test.
class OfficeTest : public WithInput<> {
protected:
    /// Launches the game, and stops before the gameplay scene.
    void launch();
    /// Loads the gameplay scene, and plays its first frame.
    void enterOffice();
    /// On a later day, at the objective's first task, with the last one's reward paid.
    void startAt(ObjectiveName objective);
    /// Ends the present objective, of one task, as if it were the one before `objective`.
    static void skipTo(ObjectiveName objective);
    static void allowAds() { quorvex().setadTimerInter(-1); }

    /// Puts the player on a free spot with a clear view of the thing with that tag, looking at it.
    void face(std::string_view tag);
    void standAt(Vec3 feet);
    void lookAt(SceneObject& object);

    /// Taps a control once it has come to rest and a finger can reach it.
    void press(const SceneObject& control);
    void press(std::string_view name);
    void tapAction() { press(player().ClickButton->object()); }
    void holdActionFor(Duration duration) { hold(player().holdButton->object(), duration); }
    /// Does the current task by looking and tapping or holding, and waits for the next.
    void perform();
    void waitFor(std::string_view what, const std::function<bool()>& condition,
                 Duration limit = 20s);

    static ObjectiveManager& objectives() { return *ObjectiveManager::instance; }
    static UIManager& hud() { return *UIManager::instance; }
    static PlayerController& player() { return *PlayerController::instance; }
    static TutorialController& tutorial() { return *TutorialController::instance; }
    static DesktopController& laptop() { return *DesktopController::instance; }
    static PrinterController& printer() { return *PrinterController::instance; }
    static PickDropController& items() { return *PickDropController::instnace; }

    static TaskType currentTask() { return objectives().currentTaskType; }
    static int cash() { return prefs().getInt("Coins"); }
    static bool hasControls() { return player().playerControlsCanvas->isShown(); }
    static bool actionOffered() { return player().ClickButton->object().isShown(); }
    static bool holdOffered() { return player().holdButton->object().isShown(); }
    static bool handsShown() { return player().playerAnimator->object().isShown(); }
    /// The player's box round the thing with that tag.
    static SceneObject& target(std::string_view tag);
    /// Degrees between the middle of the view and the object.
    static float angleTo(const SceneObject& object);

    ServicesSettings services;
};

inline void PrintTo(TaskType task, std::ostream* out) {
    *out << nameOf(task);
}

} // namespace od
