#pragma once

#include "game/ui/dotween_utility.h"

namespace od {

/// The main menu's intro: its pieces slide in one after another, over two and a half seconds.
class MainMenuUIAnimations : public DOTweenUtility {
public:
    Handle<SceneObject> blueCurtain, brownCurtain, logo, girl, cashBar, buttonsBar;
    Handle<SceneObject> newGameBtn, storeBtn, settingBtn, freeRewardBtn, playBtn;

private:
    void onStart() override;
    void moveOffScreen();
    void slideIn();
};

} // namespace od
