#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace od {

/// Tweens that the scene sets up on an object, started when the object is first shown.
class TweenAnimation : public Component {
public:
    /// Each makes one tween on the object.
    std::vector<std::function<Tween&(SceneObject&)>> recipes;

    /// Stops them where they are, for good.
    void kill();

private:
    void onCreate() override;

    std::vector<Handle<Tween>> running_;
};

} // namespace od
