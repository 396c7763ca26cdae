#pragma once

#include "platform/render/listed.h"

namespace od {

/// A point of view that a `CameraDirector` may take. It draws nothing itself.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    int priority = 10;
    float fieldOfView = 60;
};

} // namespace od
