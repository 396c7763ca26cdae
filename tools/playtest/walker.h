#pragma once

#include <string>

#include "platform/core/random.h"
#include "tools/playtest/floor_plan.h"
#include "tools/playtest/thumb.h"

namespace od {

class Collider;

/// Gets about the office with two thumbs. Each errand ends early when the controls are taken away,
/// and may fall short: the caller looks again and asks again.
class Walker {
public:
    explicit Walker(Random& random) : random_(random) {}

    /// Walks until the thing with that tag is in reach, and turns to it.
    Routine approach(std::string tag);
    /// Walks into the volume, or out of it if the player is in it already.
    Routine cross(Handle<Collider> volume);
    Routine wander(double seconds);
    void stop();

private:
    Routine walkUpTo(const std::vector<Vec3>& points, const std::string& tag);
    Routine follow(std::vector<Spot> route, std::function<bool()> isThere);
    Routine face(Vec3 point);
    /// One frame of turning. Gives the degrees that are left.
    float turnTowards(Vec3 point);
    void stepTowards(Spot spot);

    Random& random_;
    FloorPlan plan_;
    Thumb left_{1};
    Thumb right_{2};
};

} // namespace od
