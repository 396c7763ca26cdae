#pragma once

#include <vector>

#include "platform/core/run.h"
#include "platform/scene/component.h"

namespace od {

/// A kind of component whose live instances can be listed without a search of the scene.
template <class Kind>
class Listed : public Component {
public:
    /// In the order they were enabled. Showing or hiding one changes the list.
    static const std::vector<Kind*>& live() { return perRun<List>().members; }

protected:
    void onEnable() override { perRun<List>().members.push_back(static_cast<Kind*>(this)); }
    void onDisable() override { std::erase(perRun<List>().members, static_cast<Kind*>(this)); }

private:
    struct List {
        std::vector<Kind*> members;
    };
};

} // namespace od
