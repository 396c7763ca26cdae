#pragma once

#include "platform/scene/scene_object.h"

namespace od {

/// The icons of one settings panel. The sound controller outlives every panel and knows one set of
/// icons at a time, so a panel hands over its own whenever it is shown.
class SettingsSwitches : public Component {
public:
    struct Icons {
        Handle<SceneObject> on;
        Handle<SceneObject> off;
    };

    Icons vibration;
    Icons sound;
    Icons music;

private:
    void onEnable() override;
};

} // namespace od
