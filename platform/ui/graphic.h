#pragma once

#include "platform/core/color.h"
#include "platform/ui/ui_rect.h"

namespace od {

class Painter;

/// Something drawn in the `UiRect` of its object, under its children and its later siblings.
class Graphic : public Component {
public:
    UiRect& rect() const { return *object().get<UiRect>(); }

    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
    virtual void paint(Painter& painter) = 0;
};

} // namespace od
