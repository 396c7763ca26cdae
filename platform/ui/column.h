#pragma once

#include "platform/scene/component.h"

namespace od {

/// Stacks its object's shown children from the top of its rectangle down.
class Column : public Component {
public:
    explicit Column(float gap) : gap_(gap) {}

private:
    void onEnable() override { onLateUpdate(); }
    void onLateUpdate() override;

    float gap_;
};

} // namespace od
