#pragma once

#include "platform/scene/scene_object.h"

namespace od {

/// Points of a rectangle, as shares of its size from the bottom left.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
} // namespace anchor

/// Where a rectangle sits in its parent's, in canvas units with y up.
struct Place {
    Vec2 anchorMin = anchor::kCentre;
    Vec2 anchorMax = anchor::kCentre;
    /// The point of the rectangle that is the object's position, which it turns and scales about.
    Vec2 pivot = anchor::kCentre;
    /// From the anchors to the pivot.
    Vec2 position{0};
    /// Added to the span between the anchors.
    Vec2 size{0};
};

/// With its centre `offset` from a point of the parent.
Place centredOn(Vec2 anchor, Vec2 offset, Vec2 size);
/// With its centre `offset` from the parent's.
Place centred(Vec2 offset, Vec2 size);
/// With its own corner or edge `offset` from the same one of the parent.
Place alignedTo(Vec2 anchor, Vec2 offset, Vec2 size);
/// Across the parent's whole width, less a margin, at its top, middle or bottom.
Place across(Vec2 anchor, float offsetY, float height, float margin = 0);
/// Over the whole parent, less margins.
Place filling(float margin = 0);
Place filling(float left, float top, float right, float bottom);

/// The rectangle of a UI object. The object's local position is its pivot, so whatever moves,
/// turns or scales an object works on the UI too.
class UiRect : public Component {
public:
    void setPlace(const Place& place);

    Vec2 size() const { return size_; }
    /// In the object's own space.
    Rect bounds() const { return {-size_ * place_.pivot, size_ * (1.0f - place_.pivot)}; }
    /// In canvas units from the middle of the screen, leaving any rotation aside.
    Rect worldBounds() const;

    Vec2 anchoredPosition() const { return Vec2(object().localPosition()) - anchorPoint_; }
    void setAnchoredPosition(Vec2 position);

    std::unique_ptr<Component> copy() const override { return std::make_unique<UiRect>(*this); }

private:
    /// Follows the parent's rectangle, and has the children follow this one.
    void layOut(Vec2 position);

    Place place_;
    Vec2 size_{0};
    Vec2 anchorPoint_{0};
};

} // namespace od
