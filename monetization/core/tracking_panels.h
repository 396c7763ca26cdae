#pragma once

#include "platform/scene/scene_object.h"

namespace od {

// For a platform that asks the player's permission to track.

class ATTDialog : public Component {
public:
    Handle<SceneObject> portrait;
    Handle<SceneObject> landscape;

    void OKClicked();
    void AuthorizationTrackingReceived(int status);

private:
    void onStart() override;
};

class CustomATT : public Component {
public:
    Handle<SceneObject> portait;
    Handle<SceneObject> landscape;

private:
    void onStart() override;
};

} // namespace od
