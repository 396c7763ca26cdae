#pragma once

#include <utility>

#include "platform/render/quality_settings.h"
#include "platform/scene/component.h"

namespace od {

/// Makes the camera on its object draw without shadows.
class Zelko_MinimapCam : public Component {
    void onPreRender() override {
        savedDistance_ = std::exchange(qualitySettings().shadowDistance, 0);
    }
    void onPostRender() override { qualitySettings().shadowDistance = savedDistance_; }

    float savedDistance_ = 0;
};

} // namespace od
