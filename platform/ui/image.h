#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace od {

/// As a corner radius: as round as the rectangle allows.
inline constexpr float kRound = 1e6f;

struct ImageStyle {
    Color color = kWhite;
    float cornerRadius = 0;
    /// When set, the colour fades to this at the bottom edge.
    std::optional<Color> bottomColor;
    /// When not 0, only a rim this wide is drawn.
    float rimWidth = 0;
    /// When not 0, a soft shadow reaches this far around and below.
    float shadow = 0;
};

enum class FillMethod { Horizontal, Radial };

/// A rounded rectangle, plain or with a picture that the colour tints.
class Image : public Graphic {
public:
    ImageStyle style;
    std::shared_ptr<Texture> texture;
    /// The share that is drawn: from the left, or clockwise from the top of a circle.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Whether presses stop here, instead of reaching what lies beneath.
    bool blocksInput = false;

    explicit Image(const ImageStyle& imageStyle = {});

    Color color() const override { return style.color; }
    void setColor(Color color) override { style.color = color; }
    void paint(Painter& painter) override;
    std::unique_ptr<Component> copy() const override;
};

} // namespace od
