#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace od {

class UiRect;

/// Stacks its object's shown children from the top of its rectangle down.
class Column : public Component {
public:
    explicit Column(float gap) : gap_(gap) {}

private:
    void onEnable() override { onLateUpdate(); }
    void onLateUpdate() override;

    float gap_;
    // The rectangles of the column and of its rows, as last found; the rows' in their order.
    Handle<UiRect> rect_;
    std::vector<Handle<UiRect>> rowRects_;
};

} // namespace od
