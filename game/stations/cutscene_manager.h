#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"

namespace od {

class CutsceneManager : public Component {
public:
    enum class CutsceneType { Biometric, Intro, CoffeeBreak };

    static inline Handle<CutsceneManager> instance;

    Handle<Timeline> biometricCutscene;
    Handle<Timeline> introCutscene;
    Handle<SceneObject> player;
    /// The player's double and the set, shown only during the scan.
    Handle<SceneObject> propPlayer;
    Handle<SceneObject> biometricCutsceneObject;
    /// Switched off during the scan, whose timeline moves the door itself.
    Handle<Animator> doorAnimator;

    /// `CoffeeBreak` has no timeline, and plays nothing.
    void PlayCutscene(CutsceneType type);

private:
    void onCreate() override;
    void onStart() override;
    void beginScan();
    void endScan();
};

} // namespace od
