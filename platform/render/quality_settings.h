#pragma once

#include "platform/core/run.h"

namespace od {

enum class ShadowQuality { Disabled, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class AnisotropicFiltering { Disabled, ForcedOn };

/// What the picture may cost. Changes show from the next camera that draws. See also
/// `Screen::resolution`.
struct QualitySettings {
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    /// Metres from the camera, beyond which nothing casts a shadow.
    float shadowDistance = 20;
    /// Metres behind the camera's near plane within which a shadow is still kept up to date, so
    /// that it is ready when the camera turns.
    float shadowNearPlaneOffset = 1;
    /// Bands of the shadow distance, each with half the resolution of the one before.
    int shadowCascades = 2;

    /// How many times the world's textures are halved. Light maps and the UI are spared.
    int textureMipmapLimit = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Disabled;
    /// Samples a pixel; 0 for none.
    int antiAliasing = 0;

    /// Refreshes of the display to a frame. At 0, `targetFrameRate` sets the pace instead.
    int vSyncCount = 1;
    /// At 0 or below, the display's rate.
    int targetFrameRate = 0;
};

inline QualitySettings& qualitySettings() {
    return perRun<QualitySettings>();
}

} // namespace od
