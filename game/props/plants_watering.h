#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace od {

class PlantsWatering : public Component {
public:
    static inline Handle<PlantsWatering> instance;

    /// By plant, 0 to 3.
    std::vector<Handle<SpriteRenderer>> drySoil;
    std::vector<Handle<SceneObject>> wateringCompEffect;

    void EnableDrySoil() { showDrySoil(true); }
    void DisableDrySoil() { showDrySoil(false); }
    /// Reports the current task after the plant's effect. The last plant also puts the can away.
    void WateringCompleted(int index);

private:
    void onCreate() override;
    void onStart() override { DisableDrySoil(); }
    void showDrySoil(bool shown);
};

} // namespace od
