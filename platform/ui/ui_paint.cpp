/*
 * Rebuilds the whole draw list on each call, walking the canvases from the bottom up and each tree
 * with parents before children, then adding this frame's labels. View and tint are passed by
 * value, so a change reaches an object's subtree but not its siblings.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/button.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui.h"

namespace od {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.88f, 0.88f, 0.88f, 1};
constexpr Color kLockedTint{0.85f, 0.85f, 0.85f, 0.45f};

void paintTree(const SceneObject& object, Painter& painter, Mat4 view, Color tint) {
    // The negated test also drops a NaN scale, and the return skips the children as well.
    if (!object.isShown() || !(std::abs(object.scale().y) > 1e-3f)) return;

    if (const auto group = object.get<CanvasGroup>()) tint.a *= group->alpha;
    if (const auto button = object.get<Button>(); button && !button->interactable) {
        tint = tint * kLockedTint;
    } else if (button && button->isPressed()) {
        const Vec3 centre = object.position();
        // Scales about the button's own position: a point p becomes centre + 0.94 * (p - centre),
        // so the button shrinks in place.
        view =
            glm::translate(glm::scale(glm::translate(view, centre), Vec3(kPressedScale)), -centre);
        tint = tint * kPressedTint;
    }
    if (tint.a <= 0) return;

    object.forEach<Graphic>([&](Graphic& graphic) {
        painter.transform = view * object.matrix();
        painter.tint = tint;
        if (graphic.isLive()) guarded(graphic, [&] { graphic.paint(painter); });
    });
    for (const SceneObject* child : object.children()) paintTree(*child, painter, view, tint);
}

} // namespace

void Ui::paint(DrawList& list) const {
    list.clear();
    Painter painter(list);

    const Vec2 middle = canvasToPixels(Vec2(0));
    const Mat4 view = glm::scale(glm::translate(Mat4(1), Vec3(middle, 0)),
                                 Vec3(canvasToPixels(Vec2(1)) - middle, 1));
    for (const Handle<Canvas> canvas : canvases_) {
        if (canvas) paintTree(canvas->object(), painter, view, kWhite);
    }

    // Text is laid out with y up: an area from y 10 to 50 goes in as -50 to -10, and this flip
    // puts it back.
    painter.transform = glm::scale(Mat4(1), Vec3(1, -1, 1));
    painter.tint = kWhite;
    for (const auto& [area, text, style] : labels_) {
        const TextInfo info =
            layOutText(text, style, {{area.min.x, -area.max.y}, {area.max.x, -area.min.y}});
        painter.text(info.characters, info.mesh, {});
    }
}

} // namespace od
