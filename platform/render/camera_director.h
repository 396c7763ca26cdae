#pragma once

#include "platform/animation/curve.h"
#include "platform/render/virtual_camera.h"

namespace od {

enum class BlendStyle { Cut, Linear, EaseInOut, Custom };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    /// Scaled seconds; 0 is a cut.
    float time = 1;
    /// For `Custom`: from 0 to 1 in both time and value.
    Curve curve;

    /// How far the view has come after `elapsed` seconds.
    float weightAt(float elapsed) const;
};

/// Moves its object, and sets the lens of that object's `Camera`, to follow the live virtual camera
/// of highest priority; among equals, the one shown last. It cuts to the first, blends to each
/// later one from wherever the view is, and leaves the view alone while there is none.
class CameraDirector : public Listed<CameraDirector> {
public:
    /// A blend under way keeps the settings that it began with.
    CameraBlend defaultBlend;

    Handle<VirtualCamera> activeCamera() const { return active_; }
    bool isBlending() const { return blending_; }

    /// For the engine's loop.
    static void directAll();

private:
    void direct();
    void beginBlend(float fieldOfView);

    Handle<VirtualCamera> active_;
    CameraBlend blend_;
    Pose fromPose_;
    float fromFieldOfView_ = 0;
    float elapsed_ = 0;
    bool blending_ = false;
    bool hasView_ = false;
};

} // namespace od
