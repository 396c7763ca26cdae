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

    /// A modal panel takes the controls at once. Its pop-out gives them back as it ends, unless
    /// another modal panel is still open, or a station or a cutscene has taken the player.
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

    // Whichever way it goes, a finished objective pays once and asks for a review once, in the
    // order in which they ended, and the next task is set up once. `finishedLevel` is the
    // number of the objective that has ended; a reward that ends behind one being claimed waits
    // for it, and is paid plainly after it.
    void EnableObjectiveCompletePanel(int finishedLevel);
    void ClaimButtonObjectiveCompletePanel();
    void Claim2xButtonObjectiveCompletePanel();
    void ClaimWithoutObjectiveCompletePanel(int finishedLevel);

private:
    static constexpr bool kModal = true;
    static constexpr float kAtOnce = 0.01f;

    void onCreate() override;
    void PanelEnabled(Target panel);
    void PanelDisabled();
    void closeAndShowObjective(Target panel);

    /// Notes a reward as owed; true if it must wait behind one that is being claimed.
    bool owe(int finishedLevel);
    /// False if the reward has been claimed already.
    bool closeRewardPanel();
    void payPlainReward();
    void payDoubleReward();
    Routine claimByVideo();
    /// After the first owed reward has been paid: pays the others, sets up the task and asks for
    /// the reviews.
    void moveOn();
    static void ShowRateUSDialogue(int finishedLevel);

    /// The panels that have taken the controls; those since hidden no longer hold them.
    std::vector<Target> modalPanels_;
    /// The numbers of the objectives whose reward is being claimed or waits, oldest first.
    std::vector<int> owedRewards_;
};

/// The HUD's pop-in and pop-out, for what is not modal.
inline void popIn(Handle<SceneObject> target) {
    UIManager::instance->ScaleUpAnimation(target);
}

inline void popOut(Handle<SceneObject> target) {
    UIManager::instance->ScaleDownAnimation(target);
}

} // namespace od
