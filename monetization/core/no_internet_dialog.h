#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace od {

/// On the object that the facade's connectivity gate shows. Both layouts start hidden.
class NoInternetDialog : public Component {
public:
    Handle<SceneObject> landscape;
    Handle<SceneObject> portrait;
    std::string wifiPluginClass = "WifiSettings";

    void quite();
    void retry();
    void OpenWifiSettings() { OpenAndroidWifiSettings(); }

private:
    void onEnable() override;
    void OpenAndroidWifiSettings();

    Handle<SceneObject> shownLayout_;
};

} // namespace od
