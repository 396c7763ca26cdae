/*
 * Plays a timeline on request and wraps the biometric one in a change of scene. beginScan takes
 * away the player's controls, the objective panel and the door's animator and shows the double;
 * endScan, bound to that timeline's `stopped` event, undoes this and reports the task. The intro
 * only logs its start and end.
 */
#include "game/stations/cutscene_manager.h"

#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/stations/door_controller.h"
#include "game/ui/ui_manager.h"

namespace od {

void CutsceneManager::onCreate() {
    // A second manager removes its own object, so `instance` stays with the first.
    if (instance) return object().destroy();
    instance = *this;
}

void CutsceneManager::onStart() {
    biometricCutscene->stopped.add(*this, &CutsceneManager::endScan);
    introCutscene->stopped.add(*this, [] { logInfo("[Cutscene Ended] Intro"); });
}

void CutsceneManager::PlayCutscene(CutsceneType type) {
    if (type == CutsceneType::Biometric) {
        beginScan();
        biometricCutscene->play();
    } else if (type == CutsceneType::Intro) {
        logInfo("[Cutscene Started] Intro");
        introCutscene->play();
    }
}

void CutsceneManager::beginScan() {
    logInfo("[Cutscene Started] Biometric");
    biometricCutsceneObject->show();
    propPlayer->show();
    PlayerController::instance->DisablePlayerControls(true);
    UIManager::instance->EnableDisableObjectivePanel(false);
    doorAnimator->setEnabled(false);
}

void CutsceneManager::endScan() {
    logInfo("[Cutscene Ended] Biometric");
    biometricCutsceneObject->hide();
    propPlayer->hide();

    PlayerController& controls = *PlayerController::instance;
    controls.MoveToBiometricFinalPos();
    controls.CameraTransitionTime(0);
    controls.EnablePlayerControls();

    UIManager::instance->EnableDisableObjectivePanel(true);
    doorAnimator->setEnabled(true);
    DoorController::instance->CloseGlassDoor();
    // Completes whichever task is current, so play the biometric cutscene only while its own task
    // is.
    ObjectiveManager::instance->CompleteCurrentTask();
}

} // namespace od
