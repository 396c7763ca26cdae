#pragma once

#include "monetization/core/layer_log.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace od {

/// A component of which a run has one.
template <class Self>
class Manager : public Component {
public:
    static constexpr LayerLog log{};

    /// Empty while no shown object has one.
    static Handle<Self> Instance() {
        if (!_Instance) _Instance = world().findComponent<Self>();
        return _Instance;
    }

protected:
    /// For the creation call: keeps the first component for the run, and destroys the object of
    /// any later one. True for the first.
    bool keepFirst() {
        if (!_Instance) _Instance = static_cast<Self*>(this);
        const bool first = _Instance.get() == this;
        first ? object().keepAcrossScenes() : object().destroy();
        return first;
    }

    static inline Handle<Self> _Instance;
};

} // namespace od
