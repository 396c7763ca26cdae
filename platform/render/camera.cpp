/*
 * Orders the live cameras and maps points between the world, a camera's space and the screen.
 * halfView gives the half extents of the picture at a distance of 1, and rayThrough, toScreen and
 * projection share it, so a ray through a pixel agrees with what is drawn there. A camera looks
 * along its own +Z.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/screen.h"
#include "platform/render/camera_director.h"
#include "platform/scene/scene_object.h"

namespace od {

Handle<Camera> Camera::main() {
    // Among equal orders the first in the list wins, just as the stable sort in inDrawingOrder
    // keeps it first.
    const auto first = std::ranges::min_element(live(), {}, &Camera::order);
    return first == live().end() ? nullptr : *first;
}

std::vector<Handle<Camera>> Camera::inDrawingOrder() {
    std::vector<Handle<Camera>> cameras(live().begin(), live().end());
    std::ranges::stable_sort(cameras, {}, [](Handle<Camera> camera) { return camera->order; });
    return cameras;
}

std::vector<SceneObject*> Camera::viewers() const {
    std::vector<SceneObject*> viewers{&object()};
    const auto director = object().get<CameraDirector>();
    if (const auto followed = director ? director->activeCamera() : nullptr) {
        if (&followed->object() != &object()) viewers.push_back(&followed->object());
    }
    return viewers;
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Vec2 fromCenter = screenPoint / Vec2(screen().size) * 2.0f - 1.0f;
    const Vec3 direction = glm::normalize(Vec3(fromCenter * halfView(), 1));
    return {object().position(), object().rotation() * direction};
}

std::optional<Vec2> Camera::toScreen(Vec3 worldPoint) const {
    const Vec4 seen = view() * Vec4(worldPoint, 1);
    // The division below needs a depth above 0; a point behind would come out mirrored.
    if (seen.z <= 0) return std::nullopt;
    return (Vec2(seen) / seen.z / halfView() + 1.0f) / 2.0f * Vec2(screen().size);
}

Mat4 Camera::view() const {
    return glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
}

Mat4 Camera::projection(float nearPlane) const {
    const Vec2 half = halfView() * nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farClip);
}

Vec2 Camera::halfView() const {
    const Vec2 size(screen().size);
    return Vec2(size.x / size.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

} // namespace od
