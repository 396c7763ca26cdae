/*
 * Finds the virtual camera of highest priority in each pass and gives its pose and lens to the
 * director's object, mixed with the old view while a blend runs. The start of a blend is stored
 * once, but the target is read anew in each pass, so a blend follows a camera that moves. A change
 * of camera is settled before the mixing, so a new blend starts from the view as the last pass
 * left it.
 */
#include "platform/render/camera_director.h"

#include "platform/core/clocks.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace od {
namespace {

VirtualCamera* foremostVirtualCamera() {
    VirtualCamera* foremost = nullptr;
    for (VirtualCamera* camera : VirtualCamera::live()) {
        if (!foremost || camera->priority >= foremost->priority) foremost = camera;
    }
    return foremost;
}

} // namespace

float CameraBlend::weightAt(float elapsed) const {
    if (hasReached(elapsed, time)) return 1;
    switch (style) {
        case BlendStyle::Cut: return 1;
        case BlendStyle::Linear: return elapsed / time;
        case BlendStyle::EaseInOut: return eased(Ease::InOutSine, elapsed / time);
        case BlendStyle::Custom: return curve.at(elapsed / time);
    }
    return 1;
}

void CameraDirector::directAll() {
    for (CameraDirector* director : live()) guarded(*director, [&] { director->direct(); });
}

void CameraDirector::direct() {
    Camera& camera = *object().get<Camera>();
    VirtualCamera* next = foremostVirtualCamera();
    if (next != active_.get()) {
        active_ = next;
        blending_ = false;
        // The first camera only sets hasView_, and so cuts. A blend must take the lens here,
        // before the next camera's overwrites it.
        if (next && std::exchange(hasView_, true)) beginBlend(camera.fieldOfView);
    }
    if (!next) return;

    Pose pose = next->object().pose();
    camera.fieldOfView = next->fieldOfView;
    if (blending_) {
        elapsed_ += deltaTime();
        const float weight = blend_.weightAt(elapsed_);
        pose = {extrapolate(fromPose_.position, pose.position, weight),
                extrapolate(fromPose_.rotation, pose.rotation, weight)};
        camera.fieldOfView = extrapolate(fromFieldOfView_, camera.fieldOfView, weight);
        // A Cut has a weight of 1 at once, so it ends in the pass that began it.
        blending_ = blend_.style != BlendStyle::Cut && !hasReached(elapsed_, blend_.time);
    }
    object().setPose(pose);
}

void CameraDirector::beginBlend(float fieldOfView) {
    blend_ = defaultBlend;
    fromPose_ = object().pose();
    fromFieldOfView_ = fieldOfView;
    elapsed_ = 0;
    blending_ = true;
}

} // namespace od
