#include "platform/ui/column.h"

#include "platform/ui/ui_rect.h"

namespace od {

namespace {

/// The first rectangle of `object`, looked for only when the one known is gone or another's.
const UiRect& rectOf(const SceneObject& object, Handle<UiRect>& known) {
    if (!known || &known->object() != &object) known = object.get<UiRect>();
    return *known;
}

} // namespace

void Column::onLateUpdate() {
    const Rect bounds = rectOf(object(), rect_).bounds();
    const auto& rows = object().children();
    rowRects_.resize(rows.size());
    float top = bounds.max.y;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SceneObject* row = rows[i];
        if (!row->isActive()) continue;
        const Rect own = rectOf(*row, rowRects_[i]).bounds();
        row->setLocalPosition({bounds.centre().x - own.centre().x, top - own.max.y, 0});
        top -= own.size().y + gap_;
    }
}

} // namespace od
