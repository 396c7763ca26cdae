/*
 * Draws the filled share of a rectangle, as an arc or as a box over its shadow, and has the `Ui`
 * track images.
 */
#include "platform/ui/image.h"

#include "platform/ui/painter.h"
#include "platform/ui/ui.h"

namespace od {

Image::Image(const ImageStyle& imageStyle) : style(imageStyle) {
    Ui::track(*this);
}

std::unique_ptr<Component> Image::copy() const {
    auto made = std::make_unique<Image>(*this);
    // The implicit copy constructor skips the tracking done above.
    Ui::track(*made);
    return made;
}

void Image::paint(Painter& painter) {
    const float share = clamp01(fillAmount);
    if (share == 0 || (style.color.a <= 0 && !style.bottomColor)) return;

    const Rect whole = rect().bounds();
    if (fillMethod == FillMethod::Radial) return painter.arc(whole, style, share);

    const Rect filled{whole.min, {blend(whole.min.x, whole.max.x, share), whole.max.y}};
    if (style.shadow > 0) painter.shadow(filled, style);
    // Laid over `whole`, a quarter fill shows the picture's left quarter, unsqueezed.
    painter.box(filled, style, texture.get(), whole);
}

} // namespace od
