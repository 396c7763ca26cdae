/*
 * Declares the main menu's button handlers and the objects they act on, and opens its base's
 * protected panel pops to other classes.
 */
#pragma once

#include "game/ui/dotween_utility.h"

namespace od {

class LoadingScreen;

class MainMenuController : public DOTweenUtility {
public:
    /// The run's first.
    static inline Handle<MainMenuController> instance;

    Handle<LoadingScreen> loadingScreen;
    // Shown before the opening tweens start, and hidden after both closing ones have ended.
    Handle<SceneObject> settingsPanel;
    /// The settings panel's box, and its backdrop.
    Handle<SceneObject> panel;
    Handle<Image> blackBG;
    std::string moreGamesUrl;
    std::string privacyPolicyUrl;

    void PlayButton();
    void EnableSettingsPanel();
    void DisableSettingsPanel();
    void MoreGamesLink() { OpenLink(moreGamesUrl); }
    void PrivacyPolicyLink() { OpenLink(privacyPolicyUrl); }
    static void OpenLink(const std::string& url);

    void ScaleUpAnimation(Target target) { popPanelIn(target); }
    // The flag has no effect here; UIManager's method of the same name acts on its own.
    void ScaleDownAnimation(Target target, bool /*isPlayerConrtol*/ = false,
                            float duration = 0.3f) {
        popPanelOut(target, duration);
    }

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace od
