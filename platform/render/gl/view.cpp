/*
 * Sorts the draws that belong to one subject and meet the camera's frustum into the two lists of a
 * `View`. The members are initialised in the order of their declaration, and each builds on
 * earlier ones: the near clip shapes the projection, and that the frustum.
 */
#include "platform/render/gl/view.h"

namespace od {
namespace {

constexpr float kViewModelNearClip = 0.01f;
constexpr float kViewModelDepth = 0.02f;

} // namespace

View::View(Of subject, const Camera& camera, const std::vector<MeshDraw>& draws)
    : eye(camera.object().position()),
      nearClip(subject == Of::World ? camera.nearClip : kViewModelNearClip),
      worldToClip(camera.projection(nearClip) * camera.view()),
      frustum(worldToClip),
      depthRange(subject == Of::World ? Vec2(kViewModelDepth, 1) : Vec2(0, kViewModelDepth)) {
    std::vector<std::pair<float, const MeshDraw*>> byDistance;
    for (const MeshDraw& draw : draws) {
        const bool carried = draw.object->layer == Layer::ViewModel;
        // A draw belongs to just one of the two subjects, and one with no opacity left is dropped
        // before its bounds are worked out.
        if (carried != (subject == Of::ViewModel) || draw.tint.a <= 0) continue;
        const Bounds bounds = draw.mesh->bounds().transformed(draw.matrix);
        if (!frustum.mayContain(bounds)) continue;
        byDistance.emplace_back(squaredLength(bounds.center() - eye), &draw);
    }
    std::ranges::sort(byDistance);
    for (const auto& [distance, draw] : byDistance) {
        (isTransparent(*draw) ? transparent : opaque).push_back(draw);
    }
    // Both lists were filled from near to far; blending needs the farthest first.
    std::ranges::reverse(transparent);
}

} // namespace od
