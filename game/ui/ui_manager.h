#pragma once

#include "game/ui/dotween_utility.h"

namespace od {

class LoadingScreen;
class SoundController;
namespace Scrivane {
class TextDisplay;
}

/// The HUD of the gameplay scene. A modal panel takes the player's controls while it is open.
class UIManager : public DOTweenUtility {
public:
    static inline Handle<UIManager> instance;

    Handle<Scrivane::TextDisplay> textDisplay;
    Handle<TextLabel> cashText;

    /// The objective strip, and its places in the walking view and in a station's.
    Handle<SceneObject> objectivePanel;
    Handle<TextLabel> objectiveText;
    Handle<SceneObject> mainObjectivePanelPos, desktopObjectivePanelPos;

    Handle<SceneObject> objectiveCompletePanel;
    Handle<TextLabel> objectiveCompleteText;
    /// From the panel's opening until a claim.
    bool isObjectiveCompletePanel = false;

    Handle<SceneObject> welcomePanel, continueButton;
    std::string welcomePanelString;
    Handle<TextLabel> welcomePanelText;

    Handle<SceneObject> nameInputPanel, settingsPanel, taskPanel, dayEndPanel;
    Handle<SoundController> soundController;
    Handle<LoadingScreen> loadingScreen;
    RoutineHandle autohHideTaskPanelCororutine;

    /// Whether the laptop or the printer has the player.
    static bool isStationViewOpen();

    void ScaleUpAnimation(Target target, bool isPlayerCotrol = false);
    void ScaleDownAnimation(Target target, bool isPlayerConrtol = false, float duration = 0.3f);

    void UpdateObjectiveText(const std::string& objectiveString);
    /// `targetSpeed` is the seconds that the whole text takes.
    void TypeWriterEffect(Handle<TextLabel> targetText, std::string targetString,
                          float targetSpeed = 5);
    void EnableDisableObjectivePanel(bool enable);
    void ObjectivePanelDesktop() {
        objectivePanel->setPosition(desktopObjectivePanelPos->position());
    }
    void ObjectivePanelMain() { objectivePanel->setPosition(mainObjectivePanelPos->position()); }

    void ShowWelcomePanel();
    void HideWelcomePanel();
    void ShowNameInputPanel();
    void HideNameInputPanel();
    void ShowTaskPanel();
    void HideTaskPanel();
    Routine AutoHideTaskPanel();
    void ShowSettingInputPanel();
    void HideSettingInputPanel();
    void UpdateSoundController();
    void ShowDayEndPanel();
    void DayEndButton();
    void HomeButton();

    void ShowPrinterUI();
    void ShowLoginUI() {}
    void DownloadPDF() {}

    // Whichever way it goes, a finished objective pays once and the next task is set up once.
    void EnableObjectiveCompletePanel();
    void ClaimButtonObjectiveCompletePanel();
    void Claim2xButtonObjectiveCompletePanel();
    void ClaimWithoutObjectiveCompletePanel();

private:
    static constexpr bool kModal = true;
    static constexpr float kAtOnce = 0.01f;

    void onCreate() override;
    static void PanelEnabled();
    static void PanelDisabled();
    void closeAndShowObjective(Target panel);

    /// False if the reward has been claimed already.
    bool closeRewardPanel();
    void payPlainReward();
    void payDoubleReward();
    Routine claimByVideo();
    static void moveOn();
    static void ShowRateUSDialogue();
};

/// The HUD's pop-in and pop-out, for what is not modal.
inline void popIn(Handle<SceneObject> target) {
    UIManager::instance->ScaleUpAnimation(target);
}

inline void popOut(Handle<SceneObject> target) {
    UIManager::instance->ScaleDownAnimation(target);
}

} // namespace od
