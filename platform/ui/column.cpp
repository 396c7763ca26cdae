#include "platform/ui/column.h"

#include "platform/ui/ui_rect.h"

namespace od {

void Column::onLateUpdate() {
    const Rect bounds = object().get<UiRect>()->bounds();
    float top = bounds.max.y;
    for (SceneObject* row : object().children()) {
        if (!row->isActive()) continue;
        const Rect own = row->get<UiRect>()->bounds();
        row->setLocalPosition({bounds.centre().x - own.centre().x, top - own.max.y, 0});
        top -= own.size().y + gap_;
    }
}

} // namespace od
