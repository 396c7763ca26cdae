#pragma once

#include "platform/scene/scene_object.h"

namespace od {

/// Shows puffs of smoke one after another. It starts again whenever its object is shown.
class CoffeeSmokeAnimator : public Component {
public:
    /// An empty slot is a pause.
    std::vector<Handle<SceneObject>> smokeObjects{3};
    float activeTime = 0.2f;
    float intervalTime = 0.05f;
    bool playOnStart = true;
    /// Without it, no round begins.
    bool loop = true;

    void StartSmokeAnimation();
    void StopSmokeAnimation();

private:
    void onEnable() override;
    Routine puff();
    void hideAll();

    RoutineHandle routine_;
};

} // namespace od
